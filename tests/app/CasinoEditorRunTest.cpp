#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include "ProgramRun.h"
#include "base/RecordCodec.h"
#include "casinos/CasinoTools.h"
#include "casinos/CasinoTreeFill.h"
#include "casinos/frmcasinos.h"
#include "casinos/frmupd.h"
#include "engine/CasinoRecord.h"
#include "engine/Options.h"
#include "settings/SettingsTools.h"
#include "settings/frmenvopt.h"
#include "shell/TableRound.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "support/WidgetClicks.h"
#include "table_input/TableCommands.h"

namespace ovanta {
namespace {

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CasinoRecord RecordAt(const std::vector<std::uint8_t>& file, int n) {
    const auto start = file.begin() + static_cast<std::ptrdiff_t>((n - 1) * CasinoRecord::kSize);
    return DecodeRecord<CasinoRecord>(std::vector<std::uint8_t>(start, start + CasinoRecord::kSize));
}
using CasinoEditorRun = test::ProgramTest;

// Load Casino in the data base editor: the Casinos dialog's Select shows the chosen rule set in
// the Settings dialog, its OK gives the player those rules as confirmed there, and Update writes
// exactly them into the chosen record, and nothing else into the file.
TEST_F(CasinoEditorRun, LoadCasinoSelectAndSettingsReachTheRecordUpdateWrites) {
    // The program as main() composes it: the editor's Casinos dialog and its Settings dialog are the
    // real ones.
    test::ComposedRun run(m_data, m_lock, QStringLiteral("Casino Editor"));
    ASSERT_TRUE(run.StartTable());
    const auto path = ResolveFileNoCase(m_data, run.game.Start.Casino.CasinoFileName);
    const auto before = FileBytes(path);
    const std::int16_t own = run.game.Player().CasinoNumber;
    ASSERT_GT(own, 0);
    // Another rule set of the starter file, of another name.
    const std::string ownName = RecordAt(before, own).CasinoTitle.Trimmed();
    int chosen = 0;
    for (int n = 1; n <= static_cast<int>(before.size() / CasinoRecord::kSize) && chosen == 0; ++n) {
        const std::string name = RecordAt(before, n).CasinoTitle.Trimmed();
        if (!name.empty() && name != ownName) chosen = n;
    }
    ASSERT_GT(chosen, 0);
    const CasinoRecord chosenBefore = RecordAt(before, chosen);

    bool editorSeen = false, casinosSeen = false, settingsSeen = false;
    std::map<int, bool> confirmed;  // the rule boxes as the Settings dialog's OK stores them
    int toggled = -1;
    test::WhenShown<frmupd>(
        [&](frmupd& editor) {
            EXPECT_EQ(run.game.Start.Casino.KeepRules, -1);
            test::WhenShown<frmcasinos>(
                [&](frmcasinos& casinos) {
                    EXPECT_FALSE(test::Child<QWidget>(casinos, "cmdRules")->isVisible());
                    EXPECT_FALSE(test::Child<QWidget>(casinos, "cmdTS(0)")->isEnabled());
                    ASSERT_TRUE(
                        SelectCasinoKey(*test::Child<QTreeWidget>(casinos, "SST4"), QString::number(chosen)));
                    test::WhenShown<frmenvopt>(
                        [&](frmenvopt& settings) {
                            // The chosen rule set's rules are shown, not the player's.
                            for (int n = 0; n < 100; ++n) {
                                QCheckBox* box = settings.OptionBox(n);
                                if (box == nullptr) continue;
                                EXPECT_EQ(box->isChecked(), chosenBefore.RuleOn(n)) << n;
                                if (toggled < 0 && box->isEnabled() && box->isVisible()) toggled = n;
                            }
                            ASSERT_GE(toggled, 0);
                            settings.OptionBox(toggled)->click();
                            for (int n = 0; n < 100; ++n)
                                if (QCheckBox* box = settings.OptionBox(n)) confirmed[n] = box->isChecked();
                            test::Click(settings, "cmdOptOK");
                        },
                        &settingsSeen);
                    test::Click(casinos, "Command1");
                },
                &casinosSeen);
            test::Click(editor, "cmdLoad");
            EXPECT_EQ(test::Child<QLineEdit>(editor, "optname")->text().trimmed().toStdString(),
                      chosenBefore.CasinoTitle.Trimmed());
            EXPECT_EQ(run.game.Player().CasinoNumber, chosen);
            test::Click(editor, "cmdSave");
            test::Click(editor, "cmdExit");
        },
        &editorSeen);
    emit run.table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("edit casino"));
    ASSERT_TRUE(editorSeen && casinosSeen && settingsSeen);
    EXPECT_TRUE(run.services.Messages.ShownBoxes().empty());
    EXPECT_EQ(run.game.Start.Casino.KeepRules, 0);

    const auto after = FileBytes(path);
    ASSERT_EQ(after.size(), before.size());
    for (int n = 1; n <= static_cast<int>(before.size() / CasinoRecord::kSize); ++n) {
        if (n != chosen) {
            EXPECT_EQ(EncodeRecord(RecordAt(after, n)), EncodeRecord(RecordAt(before, n))) << n;
        }
    }
    const CasinoRecord written = RecordAt(after, chosen);
    EXPECT_EQ(written.CasinoTitle.Raw(), chosenBefore.CasinoTitle.Raw());
    EXPECT_EQ(written.LowLimit, chosenBefore.LowLimit);
    EXPECT_NE(written.RuleOn(toggled), chosenBefore.RuleOn(toggled));
    for (const auto& [n, on] : confirmed)
        EXPECT_EQ(written.RuleOn(n), on) << n;
    for (const auto& [n, on] : confirmed)
        EXPECT_EQ(GetOption(run.game.Player(), n), on) << n;

    // The table took the chosen rule set: the caption names it and names.dat holds it.
    EXPECT_TRUE(run.table.windowTitle().contains(QString::fromStdString(chosenBefore.CasinoTitle.Trimmed())));
    PlayerRecord saved;
    ASSERT_TRUE(run.services.Players.ReadPlayer(run.game.PlayerNumber(), saved).Ok);
    EXPECT_EQ(saved.CasinoNumber, chosen);
}

}  // namespace
}  // namespace ovanta
