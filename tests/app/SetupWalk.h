#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSize>
#include <QStackedWidget>
#include <QString>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

#include "platform/ProgramFolder.h"
#include "shell/Startup.h"
#include "shell/frmwho.h"
#include "support/WidgetClicks.h"

namespace ovanta::test {

// The set-up pages a new or reset player walks: the format (the table picture `picture`), expertise
// (1 Novice .. 3 Maven) and casino pages, taking the first game of the city or casino `casino`
// (the first casino offered when empty); `look` looks at each of the three pages as it comes up.
inline void WalkSetupPages(frmwho& who, int picture, const QString& casino, const std::function<void()>& look,
                           int expertise) {
    // The picture's tab first, as a person turns to it.
    const QByteArray pictureName = QStringLiteral("tab1pic(%1)").arg(picture).toLatin1();
    if (auto* button = Child<QAbstractButton>(who, pictureName.constData()))
        for (QWidget* page = button; page != nullptr; page = page->parentWidget())
            if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget()))
                if (auto* tabs = qobject_cast<QTabWidget*>(pages->parentWidget())) {
                    tabs->setCurrentWidget(page);
                    // The page is laid out before its picture can take a click.
                    QApplication::processEvents();
                }
    Click(who, pictureName.constData());
    // A refused picture leaves the page open with its message; the start then ends.
    if (!QTest::qWaitFor([&who] { return who.CurrentPage() == 3; }, 2000)) {
        ADD_FAILURE() << "User Setup refused table picture " << picture;
        who.reject();
        return;
    }
    look();
    Click(who, QStringLiteral("Command3D1_%1").arg(expertise).toLatin1().constData());
    look();
    // The first game of the tree: a leaf keyed by its record number (a place may be an empty folder).
    auto* tree = Child<QTreeWidget>(who, "SST4");
    QTreeWidgetItem* game = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr && game == nullptr; ++it)
        if ((*it)->childCount() == 0 && (*it)->data(0, Qt::UserRole).toString().toInt() > 0 &&
            (casino.isEmpty() || (*it)->parent()->text(0) == casino || (*it)->text(0) == casino))
            game = *it;
    if (game == nullptr) {
        ADD_FAILURE() << "no casino game in User Setup's tree";
        who.reject();  // the start then ends instead of waiting for a choice
        return;
    }
    tree->setCurrentItem(game);
    Click(who, "Command1");
}

// New User `name` walks the set-up pages (WalkSetupPages); `atEachPage` looks at each of the four
// pages as it comes up.
inline void WalkNewUser(frmwho& who, const QString& name, int picture = 9, const QString& casino = {},
                        const std::function<void(frmwho&)>& atEachPage = {}, int expertise = 3) {
    const auto look = [&] {
        if (atEachPage) atEachPage(who);
    };
    look();
    auto* names = Child<QLineEdit>(who, "optNames");
    names->selectAll();
    QTest::keyClicks(names, name);
    Click(who, "cmdNew");
    look();
    WalkSetupPages(who, picture, casino, look, expertise);
}

// The window tests' screen: every size class fits, no small-screen maximising.
inline const QSize kTestScreen(1600, 1100);

// The computer the window tests run on: silent unless a test gives it a sound device.
struct TestMachine {
    QSize Screen = kTestScreen;
    bool SoundDevice = false;
};

// Start-up settings of the window tests: no waiting, the computer `machine`.
inline void UseTestScreen(Startup::Settings& settings, const TestMachine& machine = {}) {
    settings.Setup.Timing.Factor = 0;
    settings.Setup.ScreenHeight = machine.Screen.height();
    settings.Setup.ScreenWidth = machine.Screen.width();
    settings.Setup.SoundDevice = machine.SoundDevice;
    settings.Setup.FullColor = true;
    settings.Setup.ProgramFolder = ProgramFolder::Locate();
}

}  // namespace ovanta::test
