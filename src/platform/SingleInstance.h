#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace ovanta {

// Keeps the program to one running instance per data folder, through a lock file in that
// folder. The lock is held for the object's lifetime. A lock left by a run that crashed (its
// process is gone) does not count. The running instance listens on a local socket named after
// the folder; a later start on the same folder hands its start over there and ends.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    enum class Result {
        Acquired,        // this is the one instance
        AlreadyRunning,  // another instance holds the lock: hand over and end quietly
        Unavailable,     // the lock file cannot be made; run without the check
    };

    // A relaunched program finds this variable set in its environment and waits for the instance
    // that started it to end, rather than ending itself.
    static constexpr const char* kRelaunchVariable = "OVANTA_RELAUNCH";
    static constexpr std::chrono::milliseconds kRelaunchWait{15000};
    static constexpr const char* kLockFileName = ".ovanta.lock";
    // The one message a later start sends; anything else on the socket is ignored.
    static constexpr const char* kGreeting = "OVANTA-START 1\n";

    // `dataFolder`: the folder whose files the instance owns.
    explicit SingleInstance(const QString& dataFolder);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Waits up to `wait` for another instance to let go.
    Result TryAcquire(std::chrono::milliseconds wait = std::chrono::milliseconds{0});
    // TryAcquire with the wait this start calls for: kRelaunchWait for a relaunch, else none.
    Result Acquire();

    // The instance holding the lock starts listening for later starts. False when the socket
    // cannot be made; the program then runs without hand-over.
    bool Listen();
    // A later start: tells the running instance of the folder to come to the front. False when
    // no running instance answered.
    bool HandOver() const;

    QString LockFilePath() const { return m_path; }
    // Short and safe whatever the folder's name: derived from a hash of its canonical path.
    QString ServerName() const { return m_serverName; }

    // Restores `window` when minimised and raises it, or the modal dialog over it when one is up.
    static void BringToFront(QWidget* window);

  signals:
    // A later start on the same folder handed its start to this instance.
    void StartHandedOver();

  private:
    void Accept();
    void Read(QLocalSocket* socket);

    QString m_path;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

}  // namespace ovanta
