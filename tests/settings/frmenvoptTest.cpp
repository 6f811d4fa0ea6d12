/*
 * Tests the settings dialog and its locator against a player record held by the fixture. A test
 * builds a request that points at that record, opens the dialog, changes controls found by object
 * name or option number, and then looks at the record and at the copies handed to the save
 * callback. Some controls change the record at once while others wait for ApplyOk(), and casino
 * mode shows the casino's rules and writes no file. Refused input, out of range records and the
 * multi-player seats are covered as well.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <iterator>

#include "base/RecordCodec.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "platform/MessageBox.h"
#include "settings/frmenvopt.h"
#include "settings/frmlocate.h"
#include "support/Screenshot.h"
#include "support/SystemInput.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// The record, the message box and the list of saves are members, so they outlive the dialogs a
// test opens; requests hold pointers to the first two.
class SettingsDialog : public ::testing::Test {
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

    // Builds a fresh request on each call, as the dialog is given its request by move or as a
    // temporary. Save keeps a copy and reports success, so savedRecords.size() counts the writes
    // and its entries show the record as it stood at each one.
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
    // Mark 9 is the ten of the first suit in the first deck, and 412 = 7 * 52 + 3 * 13 + 9 that of
    // the fourth suit in the eighth. The marks thus reach past the six decks in play.
    EXPECT_EQ(player.DeckEdits[412], -1);
    ASSERT_EQ(savedRecords.size(), 1u);
    EXPECT_EQ(savedRecords[0].RuleFlags, player.RuleFlags);

    // A second dialog on the same record shows that the choice was stored there and not just kept
    // by the first.
    frmenvopt again(Request());
    EXPECT_TRUE(again.OptionBox(96)->isChecked());
    EXPECT_TRUE(again.OptionBox(95)->isChecked());
}

// OK through the program's own player file: names.dat then holds the dialog's record byte for
// byte; casino mode leaves the file as it was.
TEST_F(SettingsDialog, OkWritesTheRecordIntoNamesDat) {
    testing::TempFolder folder;
    const auto path = folder.Path() / PlayerFile::kFileName;
    PlayerFile file;
    ASSERT_TRUE(file.Open(path).Ok);
    player.PlayerName.Assign("Settings Fixture");
    player.OnlineLogin.Password.Assign("");  // as the file keeps it
    // AppendPlayer sets the number and the save callback copies it when it is made, so the append
    // has to come first.
    int number = 0;
    ASSERT_TRUE(file.AppendPlayer(player, number).Ok);
    // Reads the file again on each call, in binary mode, so the comparisons see the bytes on disk
    // without newline conversion.
    const auto fileBytes = [&path] {
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    // Records are numbered from 1 and have a fixed length, so record n starts at (n - 1) *
    // kRecordLength and the first one at offset 0.
    const auto recordBytes = [&](int n) {
        const std::vector<char> all = fileBytes();
        const auto at = static_cast<std::ptrdiff_t>((n - 1) * PlayerFile::kRecordLength);
        return std::vector<std::uint8_t>(
            all.begin() + at, all.begin() + at + static_cast<std::ptrdiff_t>(PlayerFile::kRecordLength));
    };
    const auto saveTo = [&](SettingsRequest& r) {
        r.Save = [&file, number](const PlayerRecord& record) { return SavePlayer(file, record, number).Ok; };
    };

    SettingsRequest r = Request();
    saveTo(r);
    {
        frmenvopt dialog(std::move(r));
        dialog.OptionBox(152)->click();
        dialog.findChild<QScrollBar*>("optbias(0)")->setValue(-25);
        // Fields OK takes after its checks of the tournament boxes reach the file too.
        dialog.findChild<QLineEdit*>("optlimits(10)")->setText("25");
        dialog.findChild<QLineEdit*>("optlimits(11)")->setText("500");
        dialog.findChild<QRadioButton*>("opttcd(1)")->click();
        dialog.findChild<QRadioButton*>("optc(1)")->click();
        dialog.findChild<QCheckBox*>("optrotatedeal")->click();
        ASSERT_TRUE(dialog.ApplyOk());
    }
    EXPECT_EQ(player.TournamentSettings.MinBet, 25);
    EXPECT_EQ(player.TrueCountSettings.Division, 1);
    EXPECT_EQ(player.TournamentMode, 1);
    EXPECT_EQ(player.RotateDeal, -1);
    EXPECT_EQ(player.DeckBias.SwitchPoint, -25);  // the "Neg./Pos." bar: offset 840
    EXPECT_TRUE(GetOption(player, 152));
    // A change made to the record after the dialog's last write would show up here as a
    // difference.
    EXPECT_EQ(recordBytes(number), EncodeRecord(player));
    PlayerRecord reread;
    ASSERT_TRUE(file.ReadPlayer(number, reread).Ok);
    EXPECT_EQ(reread, player);

    const std::vector<char> before = fileBytes();
    CasinoRecord casino;
    casino.CasinoRuleFlags.Assign(std::string(17, 'N') + "YY");
    SettingsRequest casinoMode = Request();
    saveTo(casinoMode);
    casinoMode.CasinoRules = &casino;
    // Save is set for this dialog too, so the unchanged bytes are due to casino mode and not to an
    // idle callback.
    frmenvopt dialog(std::move(casinoMode));
    dialog.OptionBox(2)->click();
    ASSERT_TRUE(dialog.ApplyOk());
    EXPECT_EQ(fileBytes(), before);
}

// Both the marks and option 96 wait in the dialog until OK, so reject() has nothing to undo in the
// record.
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
    // These two come from the casino's flags and not from the player, whose own option 2 is on.
    EXPECT_TRUE(dialog.OptionBox(17)->isChecked());
    EXPECT_FALSE(dialog.OptionBox(2)->isChecked());
    test::SaveScreenshot(dialog, "settings/casino-mode");

    // The casino's rule boxes take no click: what OK would drop cannot be changed.
    dialog.show();
    // The clicks below go to a window on screen, so it has to be exposed before they are sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (int n : {2, 17}) {
        QCheckBox* box = dialog.OptionBox(n);
        // Goes up from the box until a parent turns out to be a page of the tab widget, indexOf
        // giving -1 for the others, and brings that page forward. A box on a hidden page would not
        // be visible.
        for (QWidget* page = box; page != nullptr; page = page->parentWidget())
            if (dialog.Folders()->indexOf(page) >= 0) dialog.Folders()->setCurrentWidget(page);
        test::SystemInput::Settle(20);
        ASSERT_TRUE(box->isVisible()) << n;
        test::SystemInput::Click(*box, box->rect().center());
        test::SystemInput::Settle(50);
    }
    EXPECT_FALSE(dialog.OptionBox(2)->isChecked());
    EXPECT_TRUE(dialog.OptionBox(17)->isChecked());
    // The rule flags are compared as a whole, since OK must not copy the casino's shown rules into
    // the player here.
    const auto rulesBefore = player.RuleFlags;
    dialog.OptionBox(152)->setChecked(true);
    ASSERT_TRUE(dialog.ApplyOk());
    EXPECT_EQ(player.RuleFlags, rulesBefore);
    EXPECT_TRUE(GetOption(player, 152));  // environment boxes still reach the record
    EXPECT_TRUE(savedRecords.empty());
}

// With KeepRules, OK does copy the shown casino rules into the player: option 2, on in the
// fixture, goes off and 17 comes on. Still nothing is saved.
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

// The limits depend on other settings and apply as soon as a value is set. The stored 95 percent
// opens at 60 and 10 is raised to 25, until option 102 lets the bar reach 100. The number of other
// players stops at 5, or at 6 once option 128 is on.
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
    // The spin box kept 5 and not the 7 asked for, so 7 has to be set again after the limit has
    // risen.
    others->setValue(7);
    EXPECT_EQ(others->value(), 6);
}

// OK works in steps, and a refusal does not undo the earlier ones. With a lower limit of 300 over
// an upper one of 200 it returns false and turns to folder 8, yet option 131 is already in the
// record and one save has been made.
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

    // Numbers out of range are corrected and not refused: 9000 comes down to 5000, and a buy-in of
    // 50 goes up to 100.
    dialog.findChild<QLineEdit*>("optlimits(11)")->setText("9000");
    dialog.findChild<QLineEdit*>("pnlbuyin")->setText("50");
    ASSERT_TRUE(dialog.ApplyOk());
    EXPECT_EQ(player.TournamentSettings.MinBet, 300);
    EXPECT_EQ(player.TournamentSettings.MaxBet, 5000);
    EXPECT_EQ(player.TournamentSettings.BuyIn, 100);
    ASSERT_EQ(savedRecords.size(), 2u);
    EXPECT_EQ(savedRecords.back(), player);  // written after OK's last change
}

// A number out of range is corrected, while text that is no number brings a message and stops OK.
// The start money comes down to 10,000 in the box as well as in the record, and a hand charge of
// 2.75 is stored as 2.50.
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
    // 1e400 has the form of a number but lies beyond the range of a double, and is refused like
    // text.
    charge->setText("1e400");
    start->setText("5");
    EXPECT_FALSE(dialog.ApplyOk());
    EXPECT_EQ(messages.ShownBoxes().back().text, "Non-numeric character found in HAND CHARGE box");
    // The start money is handled before the hand charge, so its 5 had already been raised to 10
    // when OK was refused.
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
    // Opening the dialog is enough to put the unknown expertise of 5 to 1 in the record. The
    // values checked below are right once OK returns: -3 decks become 1, 99 players 5 and
    // tournament mode 12 becomes 2.
    EXPECT_EQ(player.Expertise, 1);
    ASSERT_TRUE(dialog.ApplyOk());
    EXPECT_EQ(player.Decks, 1);
    EXPECT_EQ(player.Players, 5);
    EXPECT_EQ(player.TournamentMode, 2);
}

// Box 89 is marked by its white caption and stays enabled. Picking level 3 needs no OK: it changes
// the record, turns option 172 on and makes one save.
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

TEST_F(SettingsDialog, ExpertiseWhitesOutTheLevelTwoLabelsAndTheMultiPlayerNote) {
    player.Expertise = 1;
    frmenvopt dialog(Request());
    const auto caption = [](QLabel* label) { return label->palette().color(QPalette::WindowText); };
    // Finds a label by its text. The null is cast because the returns of a lambda must agree on
    // one type, here QLabel*.
    const auto labelled = [&dialog](const QString& text) {
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == text) return label;
        return static_cast<QLabel*>(nullptr);
    };
    QLabel* negPos = labelled(QStringLiteral("Neg./Pos."));
    QLabel* switchPoint = labelled(QStringLiteral("Switch point"));
    auto* percent = dialog.findChild<QLabel*>(QStringLiteral("txtbias(1)"));
    auto* note = dialog.findChild<QLabel*>(QStringLiteral("Label(9)"));
    // Label(0) is the counter-check: it stays black at level 1 while the other four captions are
    // white.
    auto* basicNote = dialog.findChild<QLabel*>(QStringLiteral("Label(0)"));
    for (QLabel* label : {negPos, switchPoint, percent, note, basicNote})
        ASSERT_NE(label, nullptr);
    for (QLabel* label : {negPos, switchPoint, percent, note})
        EXPECT_EQ(caption(label), QColor(Qt::white)) << label->text().toStdString();
    EXPECT_EQ(caption(basicNote), QColor(Qt::black));
    dialog.ShowFolder(9);
    test::SaveScreenshot(dialog, "settings/folder-9-novice");
    dialog.findChild<QAbstractButton*>("optExp(2)")->click();
    for (QLabel* label : {negPos, switchPoint, percent, note})
        EXPECT_EQ(caption(label), QColor(Qt::black)) << label->text().toStdString();
}

// Nothing is asserted here: the ten folders are shown at a fixed size and saved as pictures.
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
    // OpenLocator() hands the locator to this callback, which looks at the list and picks an entry
    // in place of a user. The flag proves afterwards that it ran, as the checks inside would
    // otherwise be skipped unnoticed.
    r.RunLocator = [&](frmlocate& locate) {
        shown = true;
        QListWidget* list = locate.List();
        // Every rule and environment box but three, and the 36 option buttons with a folder.
        EXPECT_EQ(list->count(), 193);
        EXPECT_TRUE(list->findItems("21 Madness", Qt::MatchExactly).isEmpty());
        EXPECT_EQ(list->findItems("Tipping on D.D. & Split", Qt::MatchExactly).size(), 1);
        // Compares each entry with the one before it, hence the start at 1; equal captions are
        // allowed.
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
    // Moving to another folder takes the red mark away again.
    dialog.ShowFolder(5);
    EXPECT_EQ(dialog.OptionBox(88)->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(SettingsDialog, LocatorRefusesAClosedFolder) {
    CasinoRecord casino;
    SettingsRequest r = Request();
    r.CasinoRules = &casino;
    r.RunLocator = [&](frmlocate& locate) {
        EXPECT_TRUE(locate.Pick("Sound On"));
        // Pick() gives true even though the choice is refused, so its answer does not mean that
        // the locator was accepted; result() tells that.
        EXPECT_FALSE(locate.result() == QDialog::Accepted);
        ASSERT_EQ(messages.ShownBoxes().size(), 1u);
        EXPECT_EQ(messages.ShownBoxes()[0].title, "Error");

        // The locator stays open: a control-click takes the entry back, and the button's release
        // with nothing selected turns the instruction panel red.
        locate.show();
        QListWidget& list = *locate.List();
        // Scrolls first, since visualItemRect() is in viewport coordinates and the click has to
        // fall inside the viewport. value(0) gives null when no entry matches, and the ASSERT then
        // leaves just this lambda.
        const auto click = [&list](const QString& entry, Qt::KeyboardModifiers modifiers) {
            QListWidgetItem* item = list.findItems(entry, Qt::MatchExactly).value(0);
            ASSERT_NE(item, nullptr);
            list.scrollToItem(item);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(item).center());
        };
        auto* panel = locate.findChild<QLabel*>(QStringLiteral("text3(1)"));
        ASSERT_NE(panel, nullptr);
        const QColor before = panel->palette().color(QPalette::Window);
        click(QStringLiteral("Sound On"), Qt::ControlModifier);
        EXPECT_TRUE(list.selectedItems().isEmpty());
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::red))
            << "was " << before.name().toStdString();
        // Still the one box from before: a release with nothing selected warns by colour and not
        // by message.
        EXPECT_EQ(messages.ShownBoxes().size(), 1u);
        click(QStringLiteral("Insurance"), Qt::NoModifier);
        EXPECT_EQ(locate.result(), QDialog::Accepted);
    };
    frmenvopt dialog(std::move(r));
    // Starts away from folder 0, so that ending there is the work of the locator's jump.
    dialog.ShowFolder(2);
    dialog.OpenLocator();
    EXPECT_EQ(dialog.CurrentFolder(), 0);
}

}  // namespace
}  // namespace ovanta

namespace ovanta {
namespace {

// ASSERT_NE works only in functions that return void, so a wrong name is reported with EXPECT_NE
// and null goes back to the caller.
template <typename T>
T* Find(QWidget& w, const char* name) {
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Some controls show another number than the record holds. Dealer error kinds appear as the
// difference from 100: a stored 80 shows as 20, and 30 in the box is stored as 70. The animation
// bar runs against the speed: 10 stands at 17 and a bar at 25 stores 2, each pair adding up to 27.
TEST_F(SettingsDialog, BarsButtonsAndSpinBoxesRoundTrip) {
    player.DealerSpeeds = {10, 20, 30, 40};
    player.PlayerSpeed = 0;  // shown as 10: the animation bar at 17
    player.DealerErrorSetting = 55;
    // A stored volume of 0 opens at a default, 76 for the effects and 82 for the voice. OK then
    // stores the 82 although that bar was not moved.
    player.Volumes = {0, 0};
    player.TrueCountSettings = {2, 1, 0, 2, 1};
    player.DeckBias = {-20, 45};
    player.DealerErrorKinds = {95, 80, 50, 0, 0, 0};
    player.DeckEstimateTolerance = 4;
    TableRunState run;
    SettingsRequest request = Request();
    request.Run = &run;
    std::vector<int> volumes;
    request.SetVolume = [&volumes](std::int16_t v) { volumes.push_back(v); };
    {
        frmenvopt dialog(std::move(request));
        EXPECT_EQ(Find<QScrollBar>(dialog, "optspeed(2)")->value(), 30);
        EXPECT_EQ(Find<QScrollBar>(dialog, "optspeed(4)")->value(), 17);
        EXPECT_EQ(Find<QScrollBar>(dialog, "optvol(5)")->value(), 76);
        EXPECT_EQ(Find<QScrollBar>(dialog, "optvol(6)")->value(), 82);
        EXPECT_TRUE(Find<QRadioButton>(dialog, "opttcr(2)")->isChecked());
        EXPECT_TRUE(Find<QRadioButton>(dialog, "opttcl(1)")->isChecked());  // a stored 0 shows Half Deck
        EXPECT_TRUE(Find<QRadioButton>(dialog, "opttcx(2)")->isChecked());
        EXPECT_EQ(Find<QLabel>(dialog, "txtbias(1)")->text(), "45%");
        EXPECT_EQ(Find<QSpinBox>(dialog, "OptEX(1)")->value(), 20);

        Find<QScrollBar>(dialog, "optspeed(0)")->setValue(91);
        Find<QScrollBar>(dialog, "optspeed(4)")->setValue(25);
        Find<QScrollBar>(dialog, "opterrspeed")->setValue(5);
        Find<QScrollBar>(dialog, "optvol(5)")->setValue(40);
        Find<QRadioButton>(dialog, "opttcr(3)")->click();
        Find<QRadioButton>(dialog, "opttcr(4)")->click();  // "Full Deck" stores nothing
        Find<QRadioButton>(dialog, "opttcd(2)")->click();
        Find<QScrollBar>(dialog, "optbias(0)")->setValue(33);
        EXPECT_EQ(Find<QLabel>(dialog, "txtbias(0)")->text(), "33");
        Find<QSpinBox>(dialog, "OptEX(2)")->setValue(30);
        Find<QSpinBox>(dialog, "optACC")->setValue(9);
        ASSERT_TRUE(dialog.ApplyOk());
        dialog.accept();
    }
    EXPECT_EQ(player.DealerSpeeds[0], 91);
    EXPECT_EQ(player.PlayerSpeed, 2);
    EXPECT_EQ(player.DealerErrorSetting, 5);
    EXPECT_EQ(player.Volumes.Effects, 40);
    EXPECT_EQ(player.Volumes.Voice, 82);
    EXPECT_EQ(player.TrueCountSettings.Resolution, 3);
    // Showing Half Deck for the stored 0 does not change it, as that button was not clicked.
    EXPECT_EQ(player.TrueCountSettings.LastDeck, 0);
    EXPECT_EQ(player.TrueCountSettings.Division, 2);
    EXPECT_EQ(player.DeckBias.SwitchPoint, 33);
    EXPECT_EQ(player.DealerErrorKinds[2], 70);
    EXPECT_EQ(player.DealerErrorKinds[0], 95);
    EXPECT_EQ(player.DeckEstimateTolerance, 9);
    EXPECT_FLOAT_EQ(run.DealerDelay, 10.0f / 120.0f);
    // A single call with 40: moving the effects bar set the volume, while opening the dialog and
    // the untouched voice bar did not.
    EXPECT_EQ(volumes, std::vector<int>{40});
    // No step here touches box 152; the dialog turned the option on by itself.
    EXPECT_TRUE(GetOption(player, 152));
}

// This box does not wait for OK. A click stores 5 rounds and disables the deal percent bar and box
// 143; a second click stores 0 and enables the bar again.
TEST_F(SettingsDialog, FixedRoundsChangesTheRecordAtOnce) {
    frmenvopt dialog(Request());
    auto* rounds = Find<QCheckBox>(dialog, "optRounds");
    rounds->click();
    EXPECT_EQ(player.RoundsPerShoe, 5);
    EXPECT_FALSE(Find<QScrollBar>(dialog, "scrdealpercent")->isEnabled());
    EXPECT_FALSE(dialog.OptionBox(143)->isEnabled());
    rounds->click();
    EXPECT_EQ(player.RoundsPerShoe, 0);
    EXPECT_TRUE(Find<QScrollBar>(dialog, "scrdealpercent")->isEnabled());
}

TEST_F(SettingsDialog, MultiPlayerTabsKeepEachSeatAcrossSwitches) {
    // Never set up: the defaults come in when a seat is first shown.
    frmenvopt dialog(Request());
    EXPECT_EQ(player.TournamentPlayers, 5);
    QTabBar* seats = dialog.SeatTabs();
    // Tabs count from 0 and seats from 1, so index 2 is seat 3. Leaving a tab has to store its
    // controls and coming back has to refill them; the long name returns shortened to Alexandra.
    seats->setCurrentIndex(2);
    EXPECT_EQ(dialog.CurrentSeat(), 3);
    Find<QLineEdit>(dialog, "pname")->setText("Alexandra the Great");
    Find<QRadioButton>(dialog, "optcd(0)")->click();
    seats->setCurrentIndex(4);
    EXPECT_EQ(Find<QLineEdit>(dialog, "pname")->text(), "Player 5");
    seats->setCurrentIndex(2);
    EXPECT_EQ(Find<QLineEdit>(dialog, "pname")->text(), "Alexandra");
    EXPECT_TRUE(Find<QRadioButton>(dialog, "optcd(0)")->isChecked());

    // Two players take seats 3 and 4, so tabs 2 and 3 stay enabled and the record marks those two
    // seats with -1.
    Find<QRadioButton>(dialog, "optnump(2)")->click();
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(seats->isTabEnabled(s), s == 2 || s == 3) << s;
    ASSERT_TRUE(dialog.ApplyOk());
    EXPECT_EQ(player.SeatEnabled, (std::array<std::int16_t, 6>{0, 0, -1, -1, 0, 0}));
    EXPECT_EQ(player.SeatPlayers.Name[2].Trimmed(), "Alexandra");

    // Reset brings back five players and the default name but leaves the current tab where it is.
    Find<QPushButton>(dialog, "cmdReset")->click();
    EXPECT_EQ(player.TournamentPlayers, 5);
    EXPECT_EQ(seats->currentIndex(), 2);
    EXPECT_EQ(Find<QLineEdit>(dialog, "pname")->text(), "Player 3");
}

TEST_F(SettingsDialog, OpenerRequestsChooseTheFolder) {
    SettingsRequest helper = Request();
    helper.HelperOptionsRequest = true;
    // This temporary dialog is gone at the end of the statement, so the tournament mode set next
    // is seen by the second dialog alone.
    EXPECT_EQ(frmenvopt(std::move(helper)).CurrentFolder(), 6);
    player.TournamentMode = 2;  // "Tournament Mode Off" gives way to "Fixed # of Hands"
    SettingsRequest tournament = Request();
    tournament.TournamentSetupRequest = true;
    frmenvopt dialog(std::move(tournament));
    EXPECT_EQ(dialog.CurrentFolder(), 8);
    EXPECT_TRUE(Find<QRadioButton>(dialog, "optc(1)")->isChecked());
}

}  // namespace
}  // namespace ovanta
