#include "platform/QtSpeechVoice.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "platform/WaveFile.h"

namespace ovanta {

namespace {

// A woman's voice of American English at an easy pace.
const QStringList kVoiceArguments = {QStringLiteral("-v"), QStringLiteral("en-us+f3"), QStringLiteral("-s"),
                                     QStringLiteral("160")};
// A synthesis that takes longer than this is stuck: she goes on silently.
constexpr int kLongestMakingMs = 10000;
// A sentence whose sound never gets ready is given up after this.
constexpr qint64 kLongestLoadingMs = 3000;

}  // namespace

QtSpeechVoice::QtSpeechVoice(QObject* parent)
    : QObject(parent), m_program(QStandardPaths::findExecutable(QStringLiteral("espeak-ng"))) {}

QtSpeechVoice::~QtSpeechVoice() {
    EndProcess();
    if (m_effect) m_effect->stop();
}

void QtSpeechVoice::EndProcess() {
    if (!m_process) return;
    QProcess* process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(1000);
    }
    process->deleteLater();
    QFile::remove(m_processFile);
}

void QtSpeechVoice::Stop() {
    ++m_serial;
    EndProcess();
    if (m_effect && m_stage != Stage::Idle) m_effect->stop();
    m_stage = Stage::Idle;
}

bool QtSpeechVoice::Speaking() const {
    switch (m_stage) {
        case Stage::Idle:
            return false;
        case Stage::Making:
            return true;
        case Stage::Loading:
            return m_started.elapsed() < kLongestLoadingMs;
        case Stage::Playing:
            // The sound's own length, not the output's report of its end, which may come late or never.
            return m_started.elapsed() < m_lengthMs;
    }
    return false;
}

void QtSpeechVoice::Say(const QString& text) {
    Stop();
    if (m_program.isEmpty() || !m_folder.isValid() || text.trimmed().isEmpty()) return;
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    const std::uint64_t serial = m_serial;
    const QString file = m_folder.filePath(QStringLiteral("words-%1.wav").arg(serial));
    auto* process = new QProcess(this);
    m_process = process;
    m_processFile = file;
    // The text goes in on standard input, so none of it is ever read as an option.
    QStringList arguments = kVoiceArguments;
    arguments << QStringLiteral("--stdin") << QStringLiteral("-w") << file;
    connect(process, &QProcess::finished, this,
            [this, process, serial, file](int code, QProcess::ExitStatus status) {
                if (process != m_process) return;
                m_process = nullptr;
                process->deleteLater();
                if (serial != m_serial) return;
                if (status != QProcess::NormalExit || code != 0) {
                    m_stage = Stage::Idle;
                    return;
                }
                Made(file);
            });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || process != m_process) return;
        m_process = nullptr;
        process->deleteLater();
        m_stage = Stage::Idle;
    });
    m_stage = Stage::Making;
    ++m_made;
    process->start(m_program, arguments);
    process->write(text.toUtf8());
    process->closeWriteChannel();
    // A synthesiser that hangs is ended; the words are dropped.
    QPointer<QProcess> guard(process);
    QTimer::singleShot(kLongestMakingMs, this, [this, guard, serial] {
        if (guard && guard == m_process && serial == m_serial) Stop();
    });
}

void QtSpeechVoice::Made(const QString& file) {
    const auto length = WaveDuration(std::filesystem::path(QFile::encodeName(file).toStdString()));
    if (!length || length->count() <= 0) {
        m_stage = Stage::Idle;
        return;
    }
    // The previous sentence's file is no longer needed once the effect takes the new one.
    const QString previous = m_file;
    m_file = file;
    m_lengthMs = length->count();
    if (!m_effect) {
        m_effect = new QSoundEffect(this);
        connect(m_effect, &QSoundEffect::statusChanged, this, [this] { Loaded(); });
    }
    m_stage = Stage::Loading;
    m_started.start();
    m_effect->setSource(QUrl::fromLocalFile(file));
    if (!previous.isEmpty() && previous != file) QFile::remove(previous);
    Loaded();
}

void QtSpeechVoice::Loaded() {
    if (m_stage != Stage::Loading || !m_effect) return;
    switch (m_effect->status()) {
        case QSoundEffect::Ready:
            m_stage = Stage::Playing;
            m_started.start();
            m_effect->play();
            ++m_played;
            return;
        case QSoundEffect::Error:
            m_stage = Stage::Idle;
            return;
        default:
            return;
    }
}

}  // namespace ovanta
