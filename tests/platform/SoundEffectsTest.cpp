/*
 * Checks which file each effect code plays, when effects stay silent, and how a volume level
 * becomes a channel volume. SoundEffects reads its switches from the player record and its files
 * from a temporary folder, then passes the file to a recording output, so these tests need no
 * sound device. Reports to the user are collected in a list, which shows that a fault is named
 * once and not at each play. One last test uses the real Qt output, with files that do not exist.
 */
#include <gtest/gtest.h>

#include "engine/Options.h"
#include "platform/QtSoundOutput.h"
#include "platform/SoundEffects.h"
#include "support/RecordingSoundOutput.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using Played = test::RecordingSoundOutput::Played;

class SoundEffectsTest : public ::testing::Test {
  protected:
    SoundEffectsTest() {
        // Four bytes are enough, because the recording output only notes the name. The files must
        // exist, as a missing one is reported instead of played.
        for (const char* name : {"cl1.wav", "shuf.wav", "drip2.wav", "buzz.wav", "chips2.wav", "push2.wav",
                                 "chipin2.wav", "stupid2.wav"})
            folder.WriteFile(name, {'R', 'I', 'F', 'F'});
        // Both switches have to be on for an effect to be heard; SoundSwitches turns them off one
        // after the other.
        SetOption(record, 100, true);
        SetOption(record, 166, true);
        sounds.SetReport([this](const QString& text) { reports.push_back(text); });
    }

    // Marks the plays that hold the caller until the sound ends, so one list comparison checks
    // file, order and waiting together.
    std::vector<std::string> PlayedFiles() const {
        std::vector<std::string> files;
        for (const Played& p : output.played)
            files.push_back(p.File + (p.Wait ? " (wait)" : ""));
        return files;
    }

    // Members are built in this order, and sounds takes the output, the record and the folder, so
    // it has to come after them.
    ovanta::testing::TempFolder folder;
    PlayerRecord record;
    test::RecordingSoundOutput output;
    SoundEffects sounds{output, record, folder.Path()};
    std::vector<QString> reports;
};

TEST_F(SoundEffectsTest, EachCodePlaysItsFile) {
    // Fourteen codes go in and nine plays come out, so at least five codes pass silently, and
    // without a report. The shuffle file is played by two codes, and only the first of them waits.
    for (const std::int16_t code : {0, 1, 2, 3, 4, 6, 20, 30, 31, 32, 33, 5, 99, -1})
        sounds.PlaySoundEffect(code);
    EXPECT_EQ(PlayedFiles(),
              (std::vector<std::string>{"cl1.wav", "shuf.wav (wait)", "chips2.wav", "drip2.wav", "shuf.wav",
                                        "buzz.wav", "push2.wav", "chipin2.wav", "stupid2.wav"}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(SoundEffectsTest, SoundSwitches) {
    SetOption(record, 166, false);  // no sound device: effects are silent, the notice box still drips
    sounds.PlaySoundEffect(SoundEffects::kClick);
    sounds.PlayNoticeSound();
    EXPECT_EQ(PlayedFiles(), std::vector<std::string>{"drip2.wav"});

    SetOption(record, 166, true);
    SetOption(record, 100, false);  // sound off: nothing at all
    sounds.PlaySoundEffect(SoundEffects::kClick);
    sounds.PlayNoticeSound();
    // Still the one drip from the first half: with option 100 off, the notice sound is silent too.
    EXPECT_EQ(output.played.size(), 1u);
}

TEST_F(SoundEffectsTest, OddPlayQuestionIsSilentWhileTheHelperIsShown) {
    bool helperShown = true;
    // The function is asked at each play and not just once, so changing the variable later takes
    // effect without setting it again.
    sounds.SetHelperShown([&] { return helperShown; });
    sounds.PlaySoundEffect(SoundEffects::kStupid);
    EXPECT_TRUE(output.played.empty());
    helperShown = false;
    sounds.PlaySoundEffect(SoundEffects::kStupid);
    EXPECT_EQ(PlayedFiles(), std::vector<std::string>{"stupid2.wav"});
}

TEST_F(SoundEffectsTest, MissingFileIsReportedOnceThenSkipped) {
    std::filesystem::remove(folder / "buzz.wav");
    sounds.PlaySoundEffect(SoundEffects::kBuzz);
    // The second try adds no report, and the click after it shows that one missing file does not
    // silence the others.
    sounds.PlaySoundEffect(SoundEffects::kBuzz);
    sounds.PlaySoundEffect(SoundEffects::kClick);
    EXPECT_EQ(PlayedFiles(), std::vector<std::string>{"cl1.wav"});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("buzz.wav")));

    output.playable = false;  // a file that is there but cannot be played is reported once too
    sounds.PlaySoundEffect(SoundEffects::kClick);
    sounds.PlaySoundEffect(SoundEffects::kClick);
    // One report for the missing file plus one for the two failed clicks.
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(SoundEffectsTest, FileNamesMatchInAnyCase) {
    std::filesystem::rename(folder / "drip2.wav", folder / "Drip2.WAV");
    sounds.PlayNoticeSound();  // asks for "DRIP2.wav"
    sounds.PlaySoundEffect(SoundEffects::kDrip);
    // The output gets the name as it is on disk, since a case-sensitive file system would not open
    // the name that was asked for.
    EXPECT_EQ(PlayedFiles(), (std::vector<std::string>{"Drip2.WAV", "Drip2.WAV"}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(SoundEffectsTest, VolumeFollowsTheLevelOnlyUnderAdjustVolumes) {
    sounds.SetVolume(100);
    // With option 181 off the level is not passed on at all, so the output keeps the volume it
    // has.
    EXPECT_TRUE(output.volumes.empty());
    SetOption(record, 181, true);
    // A level counts 640 steps, except that level 1 means silence: 2 gives 1280 and 100 gives
    // 64000. The output receives this as a share of 65535, so even the highest level stays a
    // little below 1.0, at about 0.977.
    for (const std::int16_t level : {1, 2, 100})
        sounds.SetVolume(level);
    ASSERT_EQ(output.volumes.size(), 3u);
    EXPECT_EQ(output.volumes[0], 0.0);
    EXPECT_DOUBLE_EQ(output.volumes[1], 1280.0 / 65535);
    EXPECT_DOUBLE_EQ(output.volumes[2], 64000.0 / 65535);
    // Levels outside the range are held at its ends: -5 gives 0, and 500 gives the same 64000 as
    // level 100.
    EXPECT_EQ(SoundEffects::ChannelVolume(-5), 0);
    EXPECT_EQ(SoundEffects::ChannelVolume(500), 64000);
}

TEST(QtSoundOutputTest, MissingFileIsNotPlayed) {
    QtSoundOutput output;
    // Play must return false at once in both modes; a waiting call has no sound whose end it could
    // wait for.
    EXPECT_FALSE(output.Play("/nonexistent/cl1.wav", false));
    EXPECT_FALSE(output.Play("/nonexistent/shuf.wav", true));
}

}  // namespace
}  // namespace ovanta
