#pragma once

#include <filesystem>

namespace ovanta {

// Where sound effects are played: the program uses QtSoundOutput, tests a recording fake (no
// audio device there).
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;

    // Starts the file, stopping the sound still playing: one sound at a time. With wait the call
    // returns when the sound has ended. False when the file cannot be played.
    virtual bool Play(const std::filesystem::path& file, bool wait) = 0;
    // 0 silent to 1 full, for the sounds started from now on and the one playing.
    virtual void SetVolume(double volume) = 0;
};

}  // namespace ovanta
