// The table with the real sound output, as on a person's machine with speakers: the dealer's voice
// at every hand, the card and chip sounds across a size change in mid-shoe, the shuffle's riffle
// that holds the table, and sound switched off while a sound and her words play.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <memory>
#include <string>

#include "Journey.h"
#include "ProgramRun.h"
#include "TableSizeChange.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "helper/Helper.h"
#include "platform/QtSoundOutput.h"
#include "play/FullRound.h"
#include "play/HandPlay.h"
#include "play/TablePlay.h"
#include "shell/TableRound.h"
#include "shell/ToolBands.h"

namespace ovanta {
namespace {

using test::InputWay;
using test::Journey;
using test::TableAction;
using test::TableFamily;

class SoundPathsJourneyTest : public test::ProgramTest {};

// A bet by mouse, the deal, and the hand played by key as the checker suggests until the round is
// over.
std::string PlayARound(Journey& j) {
    if (std::string dealt = j.TakesABetAndDeals(); !dealt.empty()) return dealt;
    TableModel& t = j.Table();
    for (int step = 0; step < 30 && t.HandInProgress; ++step) {
        if (t.InsuranceOfferOpen) {
            j.Do(TableAction::Pass, InputWay::Key);
        } else if (t.UserToPlay && j.Quiet()) {
            const TableAction suggested[] = {TableAction::Hit, TableAction::Stand, TableAction::Double,
                                             TableAction::Split, TableAction::Surrender};
            const int action = j.Run().program.Play().Round().Play().SuggestedAction();
            if (action < 0 || action >= 5 || !j.Do(suggested[action], InputWay::Key))
                j.Do(TableAction::Stand, InputWay::Key);
        }
        j.Settle(300);
    }
    if (!j.UntilRoundOver()) return "the round did not end: " + j.State();
    return j.TableShowsModel();
}

TEST_F(SoundPathsJourneyTest, RoundsSizeChangeShuffleAndSoundOffWithTheRealOutput) {
    Journey j(m_data, m_lock, TableFamily::UltraReal,
              [](ProgramChoices& choices) { choices.Sound = std::make_unique<QtSoundOutput>(); });
    ASSERT_TRUE(j.Start([](PlayerRecord& p) {
        SetOption(p, Opt::SoundOn, true);
        SetOption(p, Opt::SoundDevice, true);
        SetOption(p, Opt::VoiceHandTotals, true);  // the dealer speaks each hand's total
    }));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(PlayARound(j), "");
    }
    // Another size with cards out of the shoe: the sounds play on at the rebuilt table.
    test::ChangeSize(j, TableFamily::UltraReal, "1024x768");
    j.Front();
    j.NewFelt();
    ASSERT_EQ(PlayARound(j), "");
    // The dealer's shuffle holds the table for the riffle's own length.
    ASSERT_TRUE(j.UntilBet());
    emit j.Window().Tools().ToolTriggered(QStringLiteral("File"), QStringLiteral("Shuffle"));
    ASSERT_EQ(PlayARound(j), "");
    // Sound switched off while her words and a card's sound play.
    Helper* helper = j.Run().program.TheHelper();
    ASSERT_NE(helper, nullptr);
    ASSERT_TRUE(j.UntilBet());
    helper->HelperSay("Place your bets.");
    j.Run().services.Effects.PlaySoundEffect(1);
    SetOption(j.Player(), Opt::SoundOn, false);
    j.Run().program.Round().RefreshSettings();
    ASSERT_EQ(PlayARound(j), "");
}

}  // namespace
}  // namespace ovanta
