/*
 * Checks that one data folder is used by one running program at a time, and that a second start
 * hands over to the first. The lock is a file in the folder whose first line is the owner's
 * process id; the hand-over goes through a local socket whose name depends on the folder. The
 * order is TryAcquire or Acquire, then Listen in the instance that got the lock or HandOver in the
 * one that did not. Several SingleInstance objects in this one process stand for several programs,
 * and destroying one stands for that program ending.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <QWidget>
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
    // A new folder for each test, so neither a lock nor a server name can meet that of another
    // test or of an installed program.
    testing::TempFolder m_folder;
};

// The id of a process that has ended.
qint64 DeadProcessId() {
    // Runs the short command "true" and waits for its end. Returns 0 if it could not be started,
    // which the caller checks, as 0 is no usable process id.
    QProcess process;
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted(10000)) return 0;
    // Read while QProcess still counts the process as running, because it reports 0 once the
    // process has finished.
    const qint64 id = process.processId();
    EXPECT_TRUE(process.waitForFinished(10000));
    return id;
}

TEST_F(SingleInstanceTest, ASecondInstanceFindsTheFirstRunning) {
    // Held in an optional so that reset() can end this instance in the middle of the test, which
    // releases the lock.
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
        // A real lock file is copied, so everything after the process id stays as the lock writes
        // it and only the owner changes.
        contents = file.readAll();
        ownId = QCoreApplication::applicationPid();
    }
    // The same lock file, but its owner's process is gone.
    const qint64 deadId = DeadProcessId();
    ASSERT_NE(deadId, 0);
    ASSERT_TRUE(contents.startsWith(QByteArray::number(ownId) + '\n'));
    // Only the number before the first line break is exchanged. With own id 4321 and dead id 987,
    // "4321\n..." becomes "987\n...", and the rest moves up.
    contents.replace(0, QByteArray::number(ownId).size(), QByteArray::number(deadId));
    SingleInstance probe(Folder());
    {
        QFile file(probe.LockFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // The probe takes the abandoned lock over. The third instance then has to see a live owner,
    // which shows that the file was replaced and not merely ignored.
    EXPECT_EQ(probe.TryAcquire(), Result::Acquired);
    SingleInstance third(Folder());
    EXPECT_EQ(third.TryAcquire(), Result::AlreadyRunning);
}

TEST_F(SingleInstanceTest, AWaitingStartGetsTheLockWhenTheOldInstanceEnds) {
    auto old = std::make_optional<SingleInstance>(Folder());
    ASSERT_EQ(old->TryAcquire(), Result::Acquired);
    // The old instance ends after 200 ms on another thread, because TryAcquire blocks this one
    // while it waits. The limit of 20000 ms only matters when the lock is never released.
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
    // A marker inherited from the test's surroundings would turn the plain start below into a
    // waiting one.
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
    // Acquire takes no waiting time here; the marker alone makes it wait past the 200 ms until the
    // lock is free.
    const Result result = relaunch.Acquire();
    ending.join();
    EXPECT_EQ(result, Result::Acquired);
    EXPECT_TRUE(qEnvironmentVariableIsEmpty(SingleInstance::kRelaunchVariable));
}

TEST_F(SingleInstanceTest, AFolderThatCannotHoldTheLockDoesNotStopTheProgram) {
    SingleInstance nowhere(Folder() + QStringLiteral("/missing/folder"));
    // A missing folder gives a result of its own. As AlreadyRunning it would send the caller off
    // to hand over to an instance that does not exist.
    EXPECT_EQ(nowhere.TryAcquire(), Result::Unavailable);
}

TEST_F(SingleInstanceTest, ASecondStartOnTheSameFolderHandsOverAndRaisesTheFirst) {
    SingleInstance first(Folder());
    ASSERT_EQ(first.TryAcquire(), Result::Acquired);
    ASSERT_TRUE(first.Listen());
    QWidget window;
    window.showMinimized();
    int handedOver = 0;
    // The window is the context object, so the connection ends with it and the lambda cannot run
    // on a destroyed window.
    QObject::connect(&first, &SingleInstance::StartHandedOver, &window, [&] {
        ++handedOver;
        SingleInstance::BringToFront(&window);
    });

    // The same folder by another name meets the same instance.
    SingleInstance second(Folder() + QStringLiteral("/./"));
    EXPECT_EQ(second.ServerName(), first.ServerName());
    ASSERT_EQ(second.Acquire(), Result::AlreadyRunning);
    EXPECT_TRUE(second.HandOver());
    // The first instance lives in this same thread, so the signal may need the event loop to run
    // after HandOver has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return handedOver == 1; }));
    EXPECT_FALSE(window.isMinimized());

    // Another data folder runs beside it.
    const testing::TempFolder other;
    SingleInstance elsewhere(QString::fromStdString(other.Path().string()));
    EXPECT_NE(elsewhere.ServerName(), first.ServerName());
    EXPECT_EQ(elsewhere.Acquire(), Result::Acquired);
    EXPECT_TRUE(elsewhere.Listen());
}

TEST_F(SingleInstanceTest, APeerThatDoesNotGreetIsIgnored) {
    SingleInstance first(Folder());
    ASSERT_EQ(first.TryAcquire(), Result::Acquired);
    ASSERT_TRUE(first.Listen());
    int handedOver = 0;
    QObject::connect(&first, &SingleInstance::StartHandedOver, [&] { ++handedOver; });
    // Text of another protocol and a block of zero bytes: neither may count as a start, however
    // many bytes arrive.
    for (const QByteArray& message : {QByteArray("GET / HTTP/1.0\r\n\r\n"), QByteArray(64, '\0')}) {
        QLocalSocket stranger;
        stranger.connectToServer(first.ServerName());
        ASSERT_TRUE(stranger.waitForConnected(2000));
        stranger.write(message);
        stranger.waitForBytesWritten(2000);
        // Lets the first instance read the message before the socket is destroyed at the end of
        // the round.
        QTest::qWait(50);
    }
    EXPECT_EQ(handedOver, 0);
    // Without a running instance there is no one to hand over to.
    const testing::TempFolder empty;
    EXPECT_FALSE(SingleInstance(QString::fromStdString(empty.Path().string())).HandOver());
}

TEST_F(SingleInstanceTest, TheLockLivesInTheDataFolder) {
    SingleInstance instance(Folder());
    EXPECT_EQ(QFileInfo(instance.LockFilePath()).absolutePath(), QFileInfo(Folder()).absoluteFilePath());
    // The name becomes part of a socket path, for which Unix systems allow only about a hundred
    // bytes, so it must stay short even for a long folder path.
    EXPECT_LE(instance.ServerName().size(), 40);
}

}  // namespace
}  // namespace ovanta
