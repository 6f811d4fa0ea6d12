/*
 * Starts the built program as a separate process with options that should make it print something
 * and quit, and checks what it leaves behind. RunProgram gives the process a home folder and an
 * environment without a display, waits for it and returns its exit code and both output streams.
 * The test runs it once per case, each in a fresh temporary home, and compares the code, the
 * stream that carries the usage text and the state of that home.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

#include "support/TempFolder.h"

namespace ovanta {
namespace {

struct ProgramResult {
    // Stays -1 when the program could not be started or did not end in time; -2 stands for a
    // crash. Neither equals an expected code, so both fail the test.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program with a home of its own, so that any folder it makes shows up there.
ProgramResult RunProgram(const std::filesystem::path& home, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.string()));
    // The data folder lies below the same home, so anything made in either place makes the home no
    // longer empty.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((home / "data").string()));
    // No display at all: the options that only print must not need one.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform plugin chosen for the test run itself would otherwise be inherited and hide that
    // the program needs a display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OVANTA_PROGRAM), arguments);
    ProgramResult run;
    // Waits up to a minute. The wait also fails if the program never started; the kill and the
    // second wait end a hanging process before its QProcess is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // The exit code means something only after a normal exit, so the status is asked first.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(CommandLineRun, HelpVersionAndUnknownOptionsEndAtOnceAndMakeNoFolder) {
    struct Case {
        QStringList arguments;
        int exitCode;
        bool usageOnStdout;
        bool usageOnStderr;
        const char* text;
    };
    // Help goes to stdout with code 0; a wrong command line, including --data without its folder,
    // ends with 2 and puts the usage on stderr. --version prints no usage at all.
    const Case cases[] = {
        {{"--help"}, 0, true, false, "--data DIR"},
        {{"-h", "--data", "somewhere"}, 0, true, false, "/JR"},
        {{"--version"}, 0, false, false, "Casino Ovanta 0."},
        {{"--no-such-option"}, 2, false, true, "no-such-option"},
        {{"--data"}, 2, false, true, "--data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // A new home for each case, so that a folder made by one cannot be blamed on the next.
        const ovanta::testing::TempFolder home;
        const ProgramResult run = RunProgram(home.Path(), c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // Comparing with the flag checks both ways: the usage must be there when expected and
        // absent when not.
        EXPECT_EQ(run.out.contains(QStringLiteral("Usage: ovanta")), c.usageOnStdout)
            << run.out.toStdString();
        EXPECT_EQ(run.err.contains(QStringLiteral("Usage: ovanta")), c.usageOnStderr)
            << run.err.toStdString();
        EXPECT_TRUE((run.out + run.err).contains(QLatin1String(c.text)));
        EXPECT_TRUE(std::filesystem::is_empty(home.Path())) << "a folder was made";
        EXPECT_FALSE(std::filesystem::exists(home.Path() / "somewhere"));
    }
}

}  // namespace
}  // namespace ovanta
