#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTest>
#include <filesystem>
#include <memory>

#include "platform/ProgramFolder.h"
#include "platform/QtSoundOutput.h"
#include "platform/QtSpeechVoice.h"
#include "platform/WaveFile.h"

namespace ovanta {
namespace {

// These run where a sound server is: the test command starts one; a machine without sound skips.
bool SoundOutputThere() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

class SpeechVoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!SoundOutputThere()) GTEST_SKIP() << "no sound output";
        if (!voice->HasSynthesiser()) GTEST_SKIP() << "no espeak-ng";
    }
    bool Ended(int ms = 20000) {
        return QTest::qWaitFor([this] { return !voice->Speaking(); }, ms);
    }
    bool Playing(int played, int ms = 10000) {
        return QTest::qWaitFor([this, played] { return voice->SentencesPlayed() >= played; }, ms);
    }

    std::unique_ptr<QtSpeechVoice> voice = std::make_unique<QtSpeechVoice>();
};

TEST_F(SpeechVoiceTest, SaysASentenceToItsEnd) {
    voice->Say(QStringLiteral("Place your bets."));
    EXPECT_TRUE(voice->Speaking());
    ASSERT_TRUE(Playing(1));
    EXPECT_TRUE(voice->Speaking());
    EXPECT_TRUE(Ended());
    EXPECT_EQ(voice->SentencesPlayed(), 1);
}

TEST_F(SpeechVoiceTest, StopEndsTheWordsAtOnce) {
    voice->Say(QStringLiteral("Welcome to the world of OV Blackjack. My name is Mira."));
    ASSERT_TRUE(Playing(1));
    voice->Stop();
    EXPECT_FALSE(voice->Speaking());
    // Stopped while still being made: nothing is played afterwards.
    voice->Say(QStringLiteral("Since you are a new player, I will need some information."));
    voice->Stop();
    QTest::qWait(1500);
    EXPECT_EQ(voice->SentencesPlayed(), 1);
}

TEST_F(SpeechVoiceTest, ANewSentenceCutsOffTheOld) {
    voice->Say(QStringLiteral("This is the Player screen."));
    voice->Say(QStringLiteral("Place your bets."));
    ASSERT_TRUE(Playing(1));
    EXPECT_TRUE(Ended());
    EXPECT_EQ(voice->SentencesPlayed(), 1);
}

// The text is spoken, never read as the synthesiser's options.
TEST_F(SpeechVoiceTest, TextIsNeverAnOption) {
    const std::filesystem::path planted = std::filesystem::temp_directory_path() / "ovanta-voice-planted.wav";
    std::filesystem::remove(planted);
    voice->Say(QStringLiteral("-w %1 --stdout").arg(QString::fromStdString(planted.string())));
    ASSERT_TRUE(Playing(1));
    EXPECT_FALSE(std::filesystem::exists(planted));
}

// Freed while the words are made or said: the synthesiser is ended, the sound goes with it.
TEST_F(SpeechVoiceTest, FreedWhileSpeaking) {
    voice->Say(QStringLiteral("Click on the desired strategy for this player."));
    voice.reset();
    voice = std::make_unique<QtSpeechVoice>();
    voice->Say(QStringLiteral("Click on the desired strategy for this player."));
    ASSERT_TRUE(Playing(1));
    voice.reset();
    QTest::qWait(200);
    SUCCEED();
}

// A blocking sound holds the caller for the sound's own length: the server's report of the end
// comes seconds late or never.
TEST(QtSoundOutputWaitTest, ABlockingSoundWaitsItsOwnLength) {
    if (!SoundOutputThere()) GTEST_SKIP() << "no sound output";
    const auto file = ProgramFolder::Locate() / "10.wav";
    const auto length = WaveDuration(file);
    ASSERT_TRUE(length.has_value()) << file;
    QtSoundOutput output;
    constexpr int kPlays = 6;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kPlays; ++i)
        ASSERT_TRUE(output.Play(file, true));
    const qint64 held = clock.elapsed();
    EXPECT_GE(held, kPlays * length->count());
    // Waiting for the report took about two seconds more per sound, fifteen where it never came.
    EXPECT_LT(held, kPlays * length->count() + 3000);
}

}  // namespace
}  // namespace ovanta
