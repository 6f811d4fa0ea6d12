#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <fstream>
#include <iterator>

#include "base/ImmediateWaits.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "play/frmBonus.h"
#include "settings/SettingsTools.h"
#include "settings/frmenvopt.h"
#include "shell/Services.h"
#include "support/ReadOnlyPath.h"
#include "support/RecordingSoundOutput.h"
#include "support/TempFolder.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

std::vector<char> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The Settings dialog as the table opens it, over a names.dat that holds the player.
struct SettingsRun {
    testing::TempFolder Data;
    Game Run;
    Services Svc;
    SettingsRun()
        : Svc(Run, {Data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                    std::make_unique<ImmediateWaits>()}) {
        Svc.Messages.InstallTestAnswers();
        EXPECT_TRUE(Svc.Players.Open(Names()).Ok);
        Run.Player().PlayerName.Assign("Tester");
        Run.Player().Decks = 6;
        Run.Start.Run.DecksInPlay = 6;
        EXPECT_TRUE(Svc.Players.AppendPlayer(Run.Player(), Run.Start.PlayerNumber).Ok);
    }
    std::filesystem::path Names() const { return Data.Path() / PlayerFile::kFileName; }
    // Runs the modal dialog; `drive` acts on it while it is open and then closes it.
    void Open(const std::function<void(frmenvopt&)>& drive) {
        QTimer::singleShot(0, [drive] {
            auto* dialog = qobject_cast<frmenvopt*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            drive(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        RunSettings(Run, Svc, nullptr, {});
    }
};

// OK whose write of names.dat fails shows the player file's message, keeps the dialog open and
// leaves the record and the run's table settings as they were; a later OK that can write closes
// the dialog with the changes.
TEST(SettingsSave, OkThatCannotWriteNamesDatKeepsTheDialogAndTheRecord) {
    SettingsRun s;
    const std::vector<char> fileBefore = FileBytes(s.Names());
    const bool insuranceBefore = GetOption(s.Run.Player(), 20);
    s.Open([&s, &fileBefore](frmenvopt& dialog) {
        dialog.OptionBox(20)->click();
        test::Child<QSpinBox>(dialog, "optdecks")->setValue(2);
        const PlayerRecord recordBefore = s.Run.Player();
        {
            // names.dat opened again while it can only be read: no write can reach it.
            const test::ReadOnlyPath readOnly(s.Names());
            const PlayerFileStatus reopened = s.Svc.Players.Open(s.Names());
            ASSERT_FALSE(reopened.Ok);
            test::Click(dialog, "cmdOptOK");
        }
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_FALSE(s.Svc.Messages.ShownBoxes().empty());
        EXPECT_EQ(s.Svc.Messages.ShownBoxes().back().text, QStringLiteral("The player file is not open."));
        EXPECT_EQ(s.Run.Player(), recordBefore);
        EXPECT_EQ(s.Run.Start.Run.DecksInPlay, 6);
        EXPECT_EQ(FileBytes(s.Names()), fileBefore);

        ASSERT_TRUE(s.Svc.Players.Open(s.Names()).Ok);
        test::Click(dialog, "cmdOptOK");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(s.Run.Player().Decks, 2);
    EXPECT_EQ(s.Run.Start.Run.DecksInPlay, 2);
    PlayerRecord saved;
    ASSERT_TRUE(s.Svc.Players.ReadPlayer(s.Run.PlayerNumber(), saved).Ok);
    EXPECT_EQ(saved.Decks, 2);
    EXPECT_EQ(GetOption(saved, 20), !insuranceBefore);
}

// "Define Custom Bonuses" in the Bonuses folder opens the bonus editor over the dialog, on the set
// of the player's game.
TEST(SettingsSave, DefineCustomBonusesOpensTheEditor) {
    for (const bool spanish : {false, true}) {
        SettingsRun s;
        SetOption(s.Run.Player(), Opt::Spanish21, spanish);
        QString title;
        s.Open([&title](frmenvopt& dialog) {
            auto* button = dialog.findChild<QPushButton*>(QStringLiteral("cmdCustBonus(3)"));
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isEnabled());
            QTimer::singleShot(0, [&title, &dialog] {
                auto* editor = qobject_cast<frmBonus*>(QApplication::activeModalWidget());
                ASSERT_NE(editor, nullptr);
                EXPECT_EQ(editor->parentWidget(), &dialog);
                const auto* head = editor->findChild<QLabel*>(QStringLiteral("WebBar(2)"));
                if (head != nullptr) title = head->text().trimmed();
                editor->reject();
            });
            button->click();
        });
        EXPECT_EQ(title, spanish ? QStringLiteral("Define Spanish 21 Bonuses")
                                 : QStringLiteral("Define Custom Bonuses"));
        EXPECT_EQ(GetOption(s.Run.Player(), Opt::Spanish21), spanish);
    }
}

}  // namespace
}  // namespace ovanta
