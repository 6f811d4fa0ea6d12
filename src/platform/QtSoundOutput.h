#pragma once

#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <chrono>
#include <map>
#include <memory>

#include "platform/SoundOutput.h"

namespace ovanta {

// Sound effects through QSoundEffect. Each file is loaded once and kept for the run, so a click
// at every dealt card does not read the disk again. A blocking sound holds the caller for the
// sound's own length, read from the file: a sound server reports the end seconds late, or never.
class QtSoundOutput : public SoundOutput {
  public:
    bool Play(const std::filesystem::path& file, bool wait) override;
    void SetVolume(double volume) override;

    // How long the caller of a blocking sound is held: the sound's length once it plays, and at
    // most the load's own limit before.
    static constexpr std::chrono::milliseconds kLongestLoad{2000};

  private:
    struct Loaded {
        std::unique_ptr<QSoundEffect> Effect;
        std::chrono::milliseconds Length{0};
    };
    Loaded& Effect(const std::filesystem::path& file);
    static void WaitUntilDone(QSoundEffect& effect, std::chrono::milliseconds length);

    std::map<std::filesystem::path, Loaded> m_effects;
    QPointer<QSoundEffect> m_playing;
    double m_volume = 1.0;
};

}  // namespace ovanta
