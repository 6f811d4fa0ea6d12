#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/PlayerRecord.h"
#include "platform/SoundOutput.h"

namespace ovanta {

// The table's and the drills' sound effects by code, at the player's volume and sound switches.
// Sound files are read by name (any letter case) from the program's asset folder. A missing file
// is reported once, through the report callback, and is silently skipped afterwards.
class SoundEffects {
  public:
    // Codes callers pass; other codes make no sound.
    static constexpr std::int16_t kClick = 1;
    static constexpr std::int16_t kShuffleWait = 2;
    static constexpr std::int16_t kChips = 3;
    static constexpr std::int16_t kDrip = 4;
    static constexpr std::int16_t kShuffle = 6;
    static constexpr std::int16_t kBuzz = 20;
    static constexpr std::int16_t kPointerMove = 30;
    static constexpr std::int16_t kPush = 31;
    static constexpr std::int16_t kChipIn = 32;
    static constexpr std::int16_t kStupid = 33;

    SoundEffects(SoundOutput& output, const PlayerRecord& record, std::filesystem::path soundFolder)
        : m_output(output), m_record(record), m_soundFolder(std::move(soundFolder)) {}

    // Told a missing sound file's message, once per file.
    void SetReport(std::function<void(const QString&)> report) { m_report = std::move(report); }
    // Whether the helper character is on the screen: code 33 stays silent then. Unset: it is not.
    void SetHelperShown(std::function<bool()> helperShown) { m_helperShown = std::move(helperShown); }

    // Under option 100 ("Sound On") and 166 (a sound device is present).
    void PlaySoundEffect(std::int16_t code);
    // A file played by its name (the card turn, the dealer's voice): only option 166 is asked,
    // the caller has checked its own switches.
    void PlayDeviceFile(const std::string& name, bool wait);
    // The notice box's drip: it asks only for option 100.
    void PlayNoticeSound();
    // Under option 181 ("Adjust Volumes"): the effects' loudness from a level 0 to 100; below 2 is
    // silent. Without the option the volume is left as it is.
    void SetVolume(std::int16_t level);

    // The file of a code and whether the call waits for its end; empty name for silent codes.
    struct Effect {
        std::string File;
        bool Wait = false;
    };
    static Effect EffectOf(std::int16_t code);
    // The level as a 16-bit channel volume: 0 below 2, else level x 640 (64000 at 100).
    static int ChannelVolume(std::int16_t level);

  private:
    void PlayFile(const std::string& name, bool wait);

    SoundOutput& m_output;
    const PlayerRecord& m_record;
    std::filesystem::path m_soundFolder;
    std::function<void(const QString&)> m_report;
    std::function<bool()> m_helperShown;
    std::set<std::string> m_reportedMissing;
};

}  // namespace ovanta
