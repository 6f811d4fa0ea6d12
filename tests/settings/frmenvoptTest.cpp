#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>

#include "engine/Options.h"
#include "platform/MessageBox.h"
#include "settings/frmenvopt.h"
#include "settings/frmlocate.h"
#include "support/Screenshot.h"

namespace ovanta {
namespace {

class SettingsDialog : public testing::Test {
  protected:
    SettingsDialog() {
        messages.InstallTestAnswers();
        player.Expertise = 3;
        player.Decks = 6;
        player.DealPercent = 75;
        player.Players = 3;
        SetOption(player, 2, true);
        SetOption(player, 20, true);
        SetOption(player, 22, true);
        SetOption(player, 100, true);
    }

    SettingsRequest Request() {
        SettingsRequest r;
        r.Player = &player;
        r.Messages = &messages;
        r.SeatCount = 7;
        r.CasinoName = "Fixture Club";
        r.Save = [this](const PlayerRecord& saved) {
            savedRecords.push_back(saved);
            return true;
        };
        return r;
    }

    PlayerRecord player;
    MessageBox messages;
    std::vector<PlayerRecord> savedRecords;
};

TEST_F(SettingsDialog, ShowsTheRecordAndOkWritesItBack) {
    frmenvopt dialog(Request());
    EXPECT_EQ(dialog.windowTitle(), "Settings: Fixture Club");
    EXPECT_TRUE(dialog.OptionBox(2)->isChecked());
    EXPECT_TRUE(dialog.OptionBox(100)->isChecked());
    EXPECT_EQ(dialog.findChild<QComboBox*>("cmbHDD")->currentIndex(), 1);

    dialog.OptionBox(96)->click();  // Spanish 21 brings its rule set and takes the tens out
    EXPECT_TRUE(dialog.OptionBox(95)->isChecked());
    EXPECT_EQ(player.DeckEdits[9], 0);  // held by the dialog until OK
    dialog.OptionBox(108)->click();     // tipping on doubles brings tipping
    EXPECT_TRUE(dialog.OptionBox(106)->isChecked());

    ASSERT_TRUE(dialog.ApplyOk());
    EXPECT_TRUE(GetOption(player, 96));
    EXPECT_TRUE(GetOption(player, 106));
    EXPECT_EQ(player.DeckEdits[9], -1);
    EXPECT_EQ(player.DeckEdits[412], -1);
    ASSERT_EQ(savedRecords.size(), 1u);
    EXPECT_EQ(savedRecords[0].RuleFlags, player.RuleFlags);

    frmenvopt again(Request());
    EXPECT_TRUE(again.OptionBox(96)->isChecked());
    EXPECT_TRUE(again.OptionBox(95)->isChecked());
}

TEST_F(SettingsDialog, ClosingWithoutOkLeavesTheShoe) {
    {
        frmenvopt dialog(Request());
        dialog.OptionBox(96)->click();
        dialog.reject();
    }
    EXPECT_EQ(player.DeckEdits[9], 0);
    EXPECT_FALSE(GetOption(player, 96));
}

TEST_F(SettingsDialog, CasinoModeShowsTheCasinoRulesAndWritesNoFile) {
    CasinoRecord casino;
    casino.CasinoRuleFlags.Assign(std::string(17, 'N') + "YY");  // peeks on 10 and ace
    SettingsRequest r = Request();
    r.CasinoRules = &casino;
    r.Folder = 6;  // closed in casino mode: opens on Basic Rules
    frmenvopt dialog(std::move(r));
    EXPECT_EQ(dialog.CurrentFolder(), 0);
    for (int f = 0; f < 10; ++f)
        EXPECT_EQ(dialog.Folders()->isTabEnabled(f), f < 4) << f;
    EXPECT_TRUE(dialog.OptionBox(17)->isChecked());
    EXPECT_FALSE(dialog.OptionBox(2)->isChecked());
    test::SaveScreenshot(dialog, "settings/casino-mode");

    const auto rulesBefore = player.RuleFlags;
    dialog.OptionBox(152)->setChecked(true);
    ASSERT_TRUE(dialog.ApplyOk());
    EXPECT_EQ(player.RuleFlags, rulesBefore);
    EXPECT_TRUE(GetOption(player, 152));  // environment boxes still reach the record
    EXPECT_TRUE(savedRecords.empty());
}

TEST_F(SettingsDialog, KeepRulesTakesTheShownRules) {
    CasinoRecord casino;
    casino.CasinoRuleFlags.Assign(std::string(17, 'N') + "YY");
    SettingsRequest r = Request();
    r.CasinoRules = &casino;
    r.KeepRules = true;
    frmenvopt dialog(std::move(r));
    ASSERT_TRUE(dialog.ApplyOk());
    EXPECT_TRUE(GetOption(player, 17));
    EXPECT_FALSE(GetOption(player, 2));
    EXPECT_TRUE(savedRecords.empty());
}

TEST_F(SettingsDialog, TableControlsKeepTheirLimits) {
    player.Decks = 1;
    player.DealPercent = 95;
    frmenvopt dialog(Request());
    auto* bar = dialog.findChild<QScrollBar*>("scrdealpercent");
    EXPECT_EQ(bar->value(), 60);  // one deck, three other players
    bar->setValue(10);
    EXPECT_EQ(bar->value(), 25);
    dialog.OptionBox(102)->setChecked(true);
    bar->setValue(100);
    EXPECT_EQ(bar->value(), 100);
    auto* others = dialog.findChild<QSpinBox*>("optplayers");
    others->setValue(7);
    EXPECT_EQ(others->value(), 5);  // seven seats, no "One human player"
    dialog.OptionBox(128)->setChecked(true);
    others->setValue(7);
    EXPECT_EQ(others->value(), 6);
}

TEST_F(SettingsDialog, RefusedOkKeepsTheEarlierStepsAndWrites) {
    frmenvopt dialog(Request());
    dialog.findChild<QLineEdit*>("optlimits(10)")->setText("300");
    dialog.findChild<QLineEdit*>("optlimits(11)")->setText("200");
    dialog.OptionBox(131)->setChecked(true);
    EXPECT_FALSE(dialog.ApplyOk());
    ASSERT_EQ(messages.ShownBoxes().size(), 1u);
    EXPECT_EQ(messages.ShownBoxes()[0].title, "Input Error");
    EXPECT_EQ(messages.ShownBoxes()[0].text, "Upper limit lower than lower limit");
    EXPECT_EQ(dialog.CurrentFolder(), 8);
    EXPECT_TRUE(GetOption(player, 131));  // applied and written before the check
    ASSERT_EQ(savedRecords.size(), 1u);
    EXPECT_TRUE(GetOption(savedRecords[0], 131));
    EXPECT_EQ(player.TournamentSettings.MinBet, 0);  // the limits themselves not taken

    dialog.findChild<QLineEdit*>("optlimits(11)")->setText("9000");
    dialog.findChild<QLineEdit*>("pnlbuyin")->setText("50");
    ASSERT_TRUE(dialog.ApplyOk());
    EXPECT_EQ(player.TournamentSettings.MinBet, 300);
    EXPECT_EQ(player.TournamentSettings.MaxBet, 5000);
    EXPECT_EQ(player.TournamentSettings.BuyIn, 100);
}

TEST_F(SettingsDialog, TypedMoneyIsCheckedOrClamped) {
    frmenvopt dialog(Request());
    auto* start = dialog.findChild<QLineEdit*>("startmoney");
    auto* charge = dialog.findChild<QLineEdit*>("handcharge");
    start->setText("99999999999");
    charge->setText("2.75");
    ASSERT_TRUE(dialog.ApplyOk());
    EXPECT_EQ(start->text(), "10,000");
    EXPECT_EQ(player.StartingMoney, Money::FromWhole(10000));
    EXPECT_EQ(player.HandCharge, Money::FromCents(250));
    start->setText("abc");
    EXPECT_FALSE(dialog.ApplyOk());
    ASSERT_EQ(messages.ShownBoxes().size(), 1u);
    EXPECT_EQ(messages.ShownBoxes()[0].text, "Non-numeric character found in START MONEY box");
    charge->setText("1e400");
    start->setText("5");
    EXPECT_FALSE(dialog.ApplyOk());
    EXPECT_EQ(messages.ShownBoxes().back().text, "Non-numeric character found in HAND CHARGE box");
    EXPECT_EQ(start->text(), "10");
}

TEST_F(SettingsDialog, OutOfRangeRecordOpensSafely) {
    player.Expertise = 5;
    player.TournamentMode = 12;
    player.Decks = -3;
    player.DealPercent = 32000;
    player.Players = 99;
    player.BurnCards = -7;
    frmenvopt dialog(Request());
    EXPECT_EQ(player.Expertise, 1);
    ASSERT_TRUE(dialog.ApplyOk());
    EXPECT_EQ(player.Decks, 1);
    EXPECT_EQ(player.Players, 5);
    EXPECT_EQ(player.TournamentMode, 2);
}

TEST_F(SettingsDialog, ExpertiseWhitesOutHarderCaptions) {
    player.Expertise = 1;
    frmenvopt dialog(Request());
    EXPECT_EQ(dialog.OptionBox(89)->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(dialog.OptionBox(2)->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(dialog.OptionBox(89)->isEnabled());
    test::SaveScreenshot(dialog, "settings/folder-0-novice");
    dialog.findChild<QAbstractButton*>("optExp(3)")->click();
    EXPECT_EQ(player.Expertise, 3);
    EXPECT_TRUE(GetOption(player, 172));  // leaving Novice
    EXPECT_EQ(dialog.OptionBox(89)->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(savedRecords.size(), 1u);
}

TEST_F(SettingsDialog, FolderPictures) {
    frmenvopt dialog(Request());
    dialog.resize(820, 640);
    for (int f = 0; f < 10; ++f) {
        dialog.ShowFolder(f);
        test::SaveScreenshot(dialog, QStringLiteral("settings/folder-%1").arg(f));
    }
}

TEST_F(SettingsDialog, LocatorJumpsToTheFolderAndMarksRed) {
    SettingsRequest r = Request();
    bool shown = false;
    r.RunLocator = [&](frmlocate& locate) {
        shown = true;
        QListWidget* list = locate.List();
        EXPECT_TRUE(list->findItems("21 Madness", Qt::MatchExactly).isEmpty());
        EXPECT_EQ(list->findItems("Tipping on D.D. & Split", Qt::MatchExactly).size(), 1);
        for (int i = 1; i < list->count(); ++i)
            EXPECT_LE(list->item(i - 1)->text(), list->item(i)->text());
        test::SaveScreenshot(locate, "settings/locator");
        EXPECT_TRUE(locate.Pick("First dealer card up"));
    };
    frmenvopt dialog(std::move(r));
    dialog.OpenLocator();
    ASSERT_TRUE(shown);
    EXPECT_EQ(dialog.CurrentFolder(), 1);  // Dealer Actions
    EXPECT_EQ(dialog.OptionBox(88)->palette().color(QPalette::WindowText), QColor(Qt::red));
    dialog.ShowFolder(5);
    EXPECT_EQ(dialog.OptionBox(88)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(SettingsDialog, LocatorRefusesAClosedFolder) {
    CasinoRecord casino;
    SettingsRequest r = Request();
    r.CasinoRules = &casino;
    r.RunLocator = [&](frmlocate& locate) {
        EXPECT_TRUE(locate.Pick("Sound On"));
        EXPECT_FALSE(locate.result() == QDialog::Accepted);
        ASSERT_EQ(messages.ShownBoxes().size(), 1u);
        EXPECT_EQ(messages.ShownBoxes()[0].title, "Error");
        EXPECT_TRUE(locate.Pick("Insurance"));
    };
    frmenvopt dialog(std::move(r));
    dialog.ShowFolder(2);
    dialog.OpenLocator();
    EXPECT_EQ(dialog.CurrentFolder(), 0);
}

}  // namespace
}  // namespace ovanta
