#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <QTest>
#include <memory>
#include <random>

#include "DrillsRun.h"
#include "ProgramRun.h"
#include "drills/frmdrills.h"
#include "engine/Options.h"
#include "helper/Helper.h"
#include "helper/HelperFigure.h"
#include "platform/QtSpeechVoice.h"

namespace ovanta {
namespace {

using VoiceStress = test::ProgramTest;

// Her voice interrupted at random moments, by every way the program has: Stop, a new sentence over
// the old, a size change that rebuilds her figure, the drills entered and left; then the program
// is closed while she speaks. With a sound server the words are synthesised and played for real;
// the sanitizers watch every free.
TEST_F(VoiceStress, HerWordsInterruptedEveryWayAndTheProgramClosedWhileSheSpeaks) {
    const bool sound = !QMediaDevices::audioOutputs().isEmpty();
    auto run = std::make_unique<test::DrillsRun>(m_data, m_lock);
    ASSERT_TRUE(run->StartTable());
    Helper* helper = run->whole.program.TheHelper();
    ASSERT_NE(helper, nullptr);
    auto* voice = dynamic_cast<QtSpeechVoice*>(helper->Speech());
    ASSERT_NE(voice, nullptr);
    SetOption(run->game.Player(), Opt::UltraReal, true);  // she stands above the table, on the screen
    const QRect frames[] = {QRect(100, 120, 1024, 768), QRect(0, 120, 1280, 880)};
    int sizeClass = 2;
    helper->MoveGenie(frames[0], sizeClass, false);
    const char* const sentences[] = {
        "Place your bets.",
        "Welcome to the world of OV Blackjack. My name is Mira, and I will guide you through the use of OV.",
        "I will only speak the first time you enter each screen.",
        "Hit or stand?",
        "Since you are a new player, I will need some information.",
    };
    std::mt19937 random(20261218);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    constexpr int kSentences = 500;
    int drills = 0;
    int sizes = 0;
    for (int i = 0; i < kSentences; ++i) {
        // A new sentence over the old one, as each screen's introduction stops the last.
        helper->Stop();
        helper->HelperSay(sentences[pick(5)]);
        // Somewhere between still being made and well into the sound.
        QTest::qWait(pick(5) == 0 ? 300 + pick(700) : pick(120));
        switch (pick(20)) {
            case 0:
            case 1:
            case 2:
            case 3:
                helper->Stop();
                break;
            case 4:
            case 5:
                sizeClass = sizeClass == 2 ? 3 : 2;
                helper->MoveGenie(frames[sizeClass - 2], sizeClass, false);
                ++sizes;
                break;
            case 6:
                if (drills < 12) {
                    test::DrillsFromTheTable(*run, [](frmdrills&) { QTest::qWait(50); });
                    helper->MoveGenie(frames[sizeClass - 2], sizeClass, false);
                    ++drills;
                }
                break;
            default:
                break;  // the next sentence cuts this one off
        }
    }
    EXPECT_GT(sizes, 10);
    EXPECT_GT(drills, 5);
    EXPECT_GE(voice->SentencesMade(), sound ? kSentences : 0);
    if (sound) EXPECT_GT(voice->SentencesPlayed(), 50) << "her words never reached the sound output";
    // Closed while she speaks: the table's close box, then the program goes.
    const int played = voice->SentencesPlayed();
    helper->HelperSay(sentences[1]);
    if (sound)
        ASSERT_TRUE(QTest::qWaitFor(
            [voice, played] { return voice->SentencesPlayed() > played && voice->Speaking(); }));
    run->table.close();
    run.reset();
    QTest::qWait(100);
}

}  // namespace
}  // namespace ovanta
