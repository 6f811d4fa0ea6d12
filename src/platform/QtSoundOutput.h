#pragma once

#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <map>
#include <memory>

#include "platform/SoundOutput.h"

namespace ovanta {

// Sound effects through QSoundEffect. Each file is loaded once and kept for the run, so a click
// at every dealt card does not read the disk again.
class QtSoundOutput : public SoundOutput {
  public:
    bool Play(const std::filesystem::path& file, bool wait) override;
    void SetVolume(double volume) override;

  private:
    QSoundEffect& Effect(const std::filesystem::path& file);
    static void WaitUntilDone(QSoundEffect& effect);

    std::map<std::filesystem::path, std::unique_ptr<QSoundEffect>> m_effects;
    QPointer<QSoundEffect> m_playing;
    double m_volume = 1.0;
};

}  // namespace ovanta
