#include "platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace ovanta {

namespace {

constexpr auto kLockFileName = "ovanta.lock";

}  // namespace

SingleInstance::SingleInstance(const QString& lockFolder) {
    const QString folder = lockFolder.isEmpty() ? DefaultLockFolder() : lockFolder;
    m_path = QDir(folder).filePath(QString::fromLatin1(kLockFileName));
    m_lock = std::make_unique<QLockFile>(m_path);
    // A long-running instance keeps its lock however old it is; only a dead owner frees it.
    m_lock->setStaleLockTime(std::chrono::milliseconds{0});
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultLockFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder;
}

SingleInstance::Result SingleInstance::TryAcquire(std::chrono::milliseconds wait) {
    if (m_lock->isLocked()) return Result::Acquired;
    if (m_lock->tryLock(wait)) return Result::Acquired;
    return m_lock->error() == QLockFile::LockFailedError ? Result::AlreadyRunning : Result::Unavailable;
}

SingleInstance::Result SingleInstance::Acquire() {
    const bool relaunch = !qEnvironmentVariableIsEmpty(kRelaunchVariable);
    // The variable is for this start only; a program this one starts later is no relaunch.
    if (relaunch) qunsetenv(kRelaunchVariable);
    return TryAcquire(relaunch ? kRelaunchWait : std::chrono::milliseconds{0});
}

}  // namespace ovanta
