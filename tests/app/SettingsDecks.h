#pragma once

#include <QApplication>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include "ExitDriver.h"
#include "settings/frmenvopt.h"
#include "support/SystemInput.h"

namespace ovanta::test {

// The Settings dialog while it is the active modal window.
inline frmenvopt* ActiveSettings() {
    return qobject_cast<frmenvopt*>(QApplication::activeModalWidget());
}

// The Settings' decks box.
inline QSpinBox* SettingsDecksBox() {
    return ActiveSettings()->findChild<QSpinBox*>(QStringLiteral("optdecks"));
}

// The Speeds/Parms folder turned to and the decks box clicked, as a person reaches it; the box then
// has the keys: Down from 6 to `wanted` decks, then OK.
inline void DecksChosenThenOK(ExitDriver& settings, int wanted) {
    constexpr int kSpeedsFolder = 4;
    settings.Await("Settings", Modal<frmenvopt>())
        .Then("the Speeds/Parms folder",
              [] {
                  QTabBar* tabs = ActiveSettings()->Folders()->tabBar();
                  SystemInput::Click(*tabs, tabs->tabRect(kSpeedsFolder).center());
              })
        .Until("the folder shown",
               [] { return ActiveSettings()->Folders()->currentIndex() == kSpeedsFolder; })
        .Then(
            "into the decks box",
            [] {
                if (auto* scroller = qobject_cast<QScrollArea*>(ActiveSettings()->Folders()->currentWidget()))
                    scroller->ensureWidgetVisible(SettingsDecksBox());
                SystemInput::Click(*SettingsDecksBox(), SettingsDecksBox()->rect().center());
            })
        .Until("the box has the keys", [] { return SettingsDecksBox()->hasFocus(); });
    for (int k = wanted; k < 6; ++k)
        settings.Key("down", Qt::Key_Down);
    settings.Until("the decks chosen", [wanted] { return SettingsDecksBox()->value() == wanted; })
        .Click("OK", ModalControl("cmdOptOK"));
}

}  // namespace ovanta::test
