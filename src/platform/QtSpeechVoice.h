#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>

#include "platform/SpeechVoice.h"

class QProcess;
class QSoundEffect;

namespace ovanta {

// The helper's voice. Each sentence is synthesised by the espeak-ng program into a wave file of
// the run's own temporary folder and played through a sound effect on the main thread, like the
// card sounds. A synthesiser in another process cannot take the program down, and every object
// that touches the sound server is ours, made and freed on the main thread. Without espeak-ng or
// without a sound output she speaks nothing; her balloon shows as ever.
class QtSpeechVoice : public QObject, public SpeechVoice {
  public:
    explicit QtSpeechVoice(QObject* parent = nullptr);
    ~QtSpeechVoice() override;

    void Say(const QString& text) override;
    void Stop() override;
    bool Speaking() const override;

    // The synthesiser was found when the voice was made.
    bool HasSynthesiser() const { return !m_program.isEmpty(); }
    // Sentences given to the synthesiser, and those that reached the sound output.
    int SentencesMade() const { return m_made; }
    int SentencesPlayed() const { return m_played; }

  private:
    enum class Stage { Idle, Making, Loading, Playing };

    void Made(const QString& file);
    void Loaded();
    void EndProcess();

    QString m_program;
    QTemporaryDir m_folder;
    QPointer<QProcess> m_process;
    // Where the running synthesis writes.
    QString m_processFile;
    QSoundEffect* m_effect = nullptr;
    Stage m_stage = Stage::Idle;
    // A sentence's number: what a stopped or overtaken synthesis reports is dropped.
    std::uint64_t m_serial = 0;
    QString m_file;
    qint64 m_lengthMs = 0;
    int m_made = 0;
    int m_played = 0;
    QElapsedTimer m_started;
};

}  // namespace ovanta
