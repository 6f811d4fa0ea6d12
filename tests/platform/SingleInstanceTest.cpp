#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <optional>
#include <thread>

#include "platform/SingleInstance.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using Result = SingleInstance::Result;

class SingleInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The program runs under this name; the lock must not depend on it matching the file name.
        QCoreApplication::setApplicationName(QStringLiteral("Casino Ovanta"));
    }
    QString Folder() const { return QString::fromStdString(m_folder.Path().string()); }

  private:
    testing::TempFolder m_folder;
};

// The id of a process that has ended.
qint64 DeadProcessId() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted(10000)) return 0;
    const qint64 id = process.processId();
    EXPECT_TRUE(process.waitForFinished(10000));
    return id;
}

TEST_F(SingleInstanceTest, ASecondInstanceFindsTheFirstRunning) {
    auto first = std::make_optional<SingleInstance>(Folder());
    EXPECT_EQ(first->TryAcquire(), Result::Acquired);
    EXPECT_EQ(first->TryAcquire(), Result::Acquired);  // asking again keeps the lock
    EXPECT_TRUE(QFile::exists(first->LockFilePath()));

    SingleInstance second(Folder());
    EXPECT_EQ(second.TryAcquire(), Result::AlreadyRunning);

    first.reset();
    EXPECT_EQ(second.TryAcquire(), Result::Acquired);
}

TEST_F(SingleInstanceTest, ALockLeftByACrashedRunDoesNotBlock) {
    QByteArray contents;
    qint64 ownId = 0;
    {
        SingleInstance crashed(Folder());
        ASSERT_EQ(crashed.TryAcquire(), Result::Acquired);
        QFile file(crashed.LockFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
        ownId = QCoreApplication::applicationPid();
    }
    // The same lock file, but its owner's process is gone.
    const qint64 deadId = DeadProcessId();
    ASSERT_NE(deadId, 0);
    ASSERT_TRUE(contents.startsWith(QByteArray::number(ownId) + '\n'));
    contents.replace(0, QByteArray::number(ownId).size(), QByteArray::number(deadId));
    SingleInstance probe(Folder());
    {
        QFile file(probe.LockFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    EXPECT_EQ(probe.TryAcquire(), Result::Acquired);
    SingleInstance third(Folder());
    EXPECT_EQ(third.TryAcquire(), Result::AlreadyRunning);
}

TEST_F(SingleInstanceTest, AWaitingStartGetsTheLockWhenTheOldInstanceEnds) {
    auto old = std::make_optional<SingleInstance>(Folder());
    ASSERT_EQ(old->TryAcquire(), Result::Acquired);
    std::thread ending([&old] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        old.reset();
    });
    SingleInstance relaunched(Folder());
    const Result result = relaunched.TryAcquire(std::chrono::milliseconds(20000));
    ending.join();
    EXPECT_EQ(result, Result::Acquired);
}

TEST_F(SingleInstanceTest, OnlyARelaunchWaitsAndOnlyOnce) {
    auto running = std::make_optional<SingleInstance>(Folder());
    ASSERT_EQ(running->TryAcquire(), Result::Acquired);
    qunsetenv(SingleInstance::kRelaunchVariable);
    SingleInstance plain(Folder());
    EXPECT_EQ(plain.Acquire(), Result::AlreadyRunning);

    // A relaunch consumes the marker, so the programs it starts later are ordinary starts.
    qputenv(SingleInstance::kRelaunchVariable, "1");
    SingleInstance relaunch(Folder());
    std::thread ending([&running] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        running.reset();
    });
    const Result result = relaunch.Acquire();
    ending.join();
    EXPECT_EQ(result, Result::Acquired);
    EXPECT_TRUE(qEnvironmentVariableIsEmpty(SingleInstance::kRelaunchVariable));
}

TEST_F(SingleInstanceTest, AFolderThatCannotHoldTheLockDoesNotStopTheProgram) {
    SingleInstance nowhere(Folder() + QStringLiteral("/missing/folder"));
    EXPECT_EQ(nowhere.TryAcquire(), Result::Unavailable);
}

TEST(SingleInstanceFolder, TheDefaultFolderIsTheRuntimeFolder) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const testing::TempFolder runtimeFolder;
    const QString runtime = QString::fromStdString(runtimeFolder.Path().string());
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    EXPECT_EQ(SingleInstance::DefaultLockFolder(), runtime);
    EXPECT_TRUE(SingleInstance().LockFilePath().startsWith(runtime + '/'));
    if (saved.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", saved);
}

}  // namespace
}  // namespace ovanta
