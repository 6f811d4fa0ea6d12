#include "platform/QtSoundOutput.h"
#include "platform/QtPath.h"
#include "platform/WaveFile.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace ovanta {

QtSoundOutput::Loaded& QtSoundOutput::Effect(const std::filesystem::path& file) {
    Loaded& slot = m_effects[file];
    if (!slot.Effect) {
        slot.Effect = std::make_unique<QSoundEffect>();
        slot.Effect->setSource(QUrl::fromLocalFile(QtPath(file)));
        slot.Length = WaveDuration(file).value_or(std::chrono::milliseconds(0));
    }
    return slot;
}

bool QtSoundOutput::Play(const std::filesystem::path& file, bool wait) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    if (m_playing) m_playing->stop();
    Loaded& loaded = Effect(file);
    QSoundEffect& effect = *loaded.Effect;
    if (effect.status() == QSoundEffect::Error) return false;
    effect.setVolume(static_cast<float>(m_volume));
    m_playing = &effect;
    if (effect.status() == QSoundEffect::Ready) {
        effect.play();
    } else {
        // Still loading: start as soon as it is ready, unless another sound was asked for meanwhile.
        QObject::connect(
            &effect, &QSoundEffect::statusChanged, &effect,
            [this, target = &effect] {
                if (target->status() == QSoundEffect::Ready && m_playing == target) target->play();
            },
            Qt::SingleShotConnection);
    }
    if (wait) WaitUntilDone(effect, loaded.Length);
    return true;
}

void QtSoundOutput::WaitUntilDone(QSoundEffect& effect, std::chrono::milliseconds length) {
    const auto loading = [&effect] {
        return effect.status() == QSoundEffect::Loading || effect.status() == QSoundEffect::Null;
    };
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (loading()) {
        // The length counts from the start, which waits for the load.
        QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (loading()) return;
            if (effect.status() == QSoundEffect::Error)
                loop.quit();
            else
                timer.start(static_cast<int>(length.count()));
        });
        timer.start(static_cast<int>((kLongestLoad + length).count()));
    } else {
        if (effect.status() == QSoundEffect::Error || length.count() <= 0) return;
        timer.start(static_cast<int>(length.count()));
    }
    // Input waits until the sound has ended, as the table expects of a blocking sound; the output's
    // own report of the end is not waited for.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtSoundOutput::SetVolume(double volume) {
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_playing) m_playing->setVolume(static_cast<float>(m_volume));
}

}  // namespace ovanta
