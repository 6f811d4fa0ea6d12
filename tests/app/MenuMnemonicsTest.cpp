#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <map>
#include <set>

#include "ProgramRun.h"
#include "shell/ToolBands.h"

namespace ovanta {
namespace {

// The letter that Alt (or the open menu) answers for an action's caption; none for "&&" or no "&".
QChar Mnemonic(const QString& caption) {
    for (qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(QLatin1Char('&'), at + 2)) {
        if (caption[at + 1] != QLatin1Char('&')) return caption[at + 1].toLower();
    }
    return {};
}

// "window/band: A and B share x" for every two shown actions of one band (a menu bar, a menu or a
// tool bar of `window`) that answer the same letter.
QStringList SharedLetters(const QWidget& window) {
    QStringList found;
    const auto band = [&](const QString& name, const QList<QAction*>& actions) {
        std::map<QChar, QString> taken;
        for (const QAction* action : actions) {
            if (!action->isVisible() || action->isSeparator()) continue;
            const QChar letter = Mnemonic(action->text());
            if (letter.isNull()) continue;
            const auto [at, fresh] = taken.emplace(letter, action->text());
            if (!fresh)
                found << QStringLiteral("%1/%2: %3 and %4 share %5")
                             .arg(window.objectName(), name, at->second, action->text(), letter);
        }
    };
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        band(bar->objectName().isEmpty() ? QStringLiteral("menu bar") : bar->objectName(), bar->actions());
    for (const QToolBar* bar : window.findChildren<QToolBar*>())
        band(bar->objectName().isEmpty() ? QStringLiteral("tool bar") : bar->objectName(), bar->actions());
    for (const QMenu* menu : window.findChildren<QMenu*>())
        band(menu->title().isEmpty() ? menu->objectName() : menu->title(), menu->actions());
    return found;
}

TEST(MenuMnemonics, TwoActionsOfABandSharingALetterAreFound) {
    QWidget window;
    window.setObjectName(QStringLiteral("w"));
    auto* bar = new QMenuBar(&window);
    bar->addMenu(QStringLiteral("His&tory"));
    bar->addMenu(QStringLiteral("&Tools"));
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Pause"));
    file->addAction(QStringLiteral("&Print Setup..."))->setVisible(false);
    file->addAction(QStringLiteral("Tips && &Tricks"));
    EXPECT_EQ(SharedLetters(window), QStringList{QStringLiteral("w/menu bar: His&tory and &Tools share t")});
}

using MenuMnemonicsRun = test::ProgramTest;

// The table's bands and those of every window its menus open: each band's letters are its own, so
// Alt with a letter reaches one entry (History and Tools both took T once).
TEST_F(MenuMnemonicsRun, EveryBandOfEveryWindowHasDistinctLetters) {
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Letters"));
    ASSERT_TRUE(run.StartTable());
    frmtable& table = run.table;
    for (QMenu* menu : table.findChildren<QMenu*>())
        emit menu->aboutToShow();
    QStringList shared = SharedLetters(table);

    // Tools that act on the table rather than open a window.
    const std::set<QString> commands = {
        QStringLiteral("pause"),        QStringLiteral("shuffle"),       QStringLiteral("last hand"),
        QStringLiteral("reset stats"),  QStringLiteral("exit"),          QStringLiteral("suggestion play"),
        QStringLiteral("show numbers"), QStringLiteral("ov what's new"), QStringLiteral("ov latest update"),
        QStringLiteral("ov statistics")};
    std::set<QString> looked;
    for (QAction* tool : table.Tools().MenuTools()) {
        if (!tool->isEnabled() || tool->menu() != nullptr) continue;
        if (commands.count(ToolBands::NameOf(*tool).toLower()) > 0) continue;
        QSet<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) before.insert(w);
        const auto lookAndClose = [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || before.contains(w)) continue;
                for (QMenu* menu : w->findChildren<QMenu*>())
                    emit menu->aboutToShow();
                shared << SharedLetters(*w);
                looked.insert(w->objectName());
                w->close();
            }
        };
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, lookAndClose);
        closer.start(20);
        tool->trigger();
        QTest::qWait(40);
        closer.stop();
        lookAndClose();
    }
    EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
    // The windows with bands of their own were among those looked at.
    for (const char* window : {"frmgraphs", "frmstats", "frmJournal", "frmDS16", "frmtabhn", "frmstrip"})
        EXPECT_EQ(looked.count(QString::fromLatin1(window)), 1u) << window;
}

}  // namespace
}  // namespace ovanta
