#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <memory>

namespace ovanta {

// Keeps the program to one running instance through a lock file in the user's runtime folder.
// The lock is held for the object's lifetime. A lock left by a run that crashed (its process is
// gone) does not count.
class SingleInstance {
  public:
    enum class Result {
        Acquired,        // this is the one instance
        AlreadyRunning,  // another instance holds the lock: end quietly
        Unavailable,     // the lock file cannot be made; run without the check
    };

    // A relaunched program finds this variable set in its environment and waits for the instance
    // that started it to end, rather than ending itself.
    static constexpr const char* kRelaunchVariable = "OVANTA_RELAUNCH";
    static constexpr std::chrono::milliseconds kRelaunchWait{15000};

    // lockFolder empty: the user's runtime folder.
    explicit SingleInstance(const QString& lockFolder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Waits up to `wait` for another instance to let go.
    Result TryAcquire(std::chrono::milliseconds wait = std::chrono::milliseconds{0});
    // TryAcquire with the wait this start calls for: kRelaunchWait for a relaunch, else none.
    Result Acquire();

    QString LockFilePath() const { return m_path; }
    // The runtime folder (XDG_RUNTIME_DIR or Qt's fallback for it).
    static QString DefaultLockFolder();

  private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace ovanta
