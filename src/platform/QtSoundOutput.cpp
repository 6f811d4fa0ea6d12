#include "platform/QtSoundOutput.h"
#include "platform/QtPath.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace ovanta {

namespace {

// A synchronous sound never holds the table longer than this, whatever the file says.
constexpr int kLongestWaitMs = 15000;

}  // namespace

QSoundEffect& QtSoundOutput::Effect(const std::filesystem::path& file) {
    auto& slot = m_effects[file];
    if (!slot) {
        slot = std::make_unique<QSoundEffect>();
        slot->setSource(QUrl::fromLocalFile(QtPath(file)));
    }
    return *slot;
}

bool QtSoundOutput::Play(const std::filesystem::path& file, bool wait) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    if (m_playing) m_playing->stop();
    QSoundEffect& effect = Effect(file);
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
    if (wait) WaitUntilDone(effect);
    return true;
}

void QtSoundOutput::WaitUntilDone(QSoundEffect& effect) {
    QEventLoop loop;
    QTimer cap;
    cap.setSingleShot(true);
    QObject::connect(&cap, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto check = [&] {
        const bool loading =
            effect.status() == QSoundEffect::Loading || effect.status() == QSoundEffect::Null;
        if (!loading && !effect.isPlaying()) loop.quit();
    };
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, check);
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, check);
    cap.start(kLongestWaitMs);
    const bool loading = effect.status() == QSoundEffect::Loading || effect.status() == QSoundEffect::Null;
    if (!loading && !effect.isPlaying()) return;
    // Input waits until the sound has ended, as the table expects of a blocking sound.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtSoundOutput::SetVolume(double volume) {
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_playing) m_playing->setVolume(static_cast<float>(m_volume));
}

}  // namespace ovanta
