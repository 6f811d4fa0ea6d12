/*
 * Checks how the program's arguments become a data folder, start switches, an action or an error.
 * Tables of argument lists go through CommandLine::Parse, with the program's name always in first
 * place. One test uses ParseMain instead, because it needs the raw bytes of argv before they
 * become QStrings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace ovanta {
namespace {

struct CommandLineCase {
    QStringList arguments;
    std::filesystem::path dataFolder;
    bool fails;
};

// Both spellings of the option are read, a repeated option takes its last value, and its name is
// case-sensitive. A missing or empty value is an error rather than a request for the default
// folder.
TEST(CommandLine, ReadsTheDataFolderAndRefusesUnknownOptions) {
    const CommandLineCase cases[] = {
        {{"ovanta"}, "", false},
        {{"ovanta", "--data", "/tmp/ov"}, "/tmp/ov", false},
        {{"ovanta", "--data=/tmp/ov two"}, "/tmp/ov two", false},
        {{"ovanta", "/DR", "--data", "rel/dir", "/JR"}, "rel/dir", false},
        {{"ovanta", "--data", "first", "--data", "second"}, "second", false},
        {{"ovanta", "/DR", "-x"}, "", true},
        {{"ovanta", "--DATA", "unknown"}, "", true},
        {{"ovanta", "--data"}, "", true},
        {{"ovanta", "--data="}, "", true},
        {{"ovanta", "--data", ""}, "", true},
    };
    for (const auto& c : cases) {
        const CommandLine commandLine = CommandLine::Parse(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(commandLine.Error().empty(), !c.fails);
        // After an error the folder is not compared, so the empty paths in the failing rows are
        // only fillers.
        if (!c.fails) {
            EXPECT_EQ(commandLine.DataFolder(), c.dataFolder);
        }
    }
}

// A switch counts when a whole argument after the program's name matches it exactly. An argument
// taken as the value of --data is used up, so "--data", "/DR" names a folder and starts no drills.
TEST(CommandLine, StartSwitchesCountOnlyAsWholeCapitalArguments) {
    struct Case {
        QStringList arguments;
        bool drills;
        bool journal;
    };
    const Case cases[] = {
        {{"ovanta"}, false, false},
        {{"ovanta", "/DR"}, true, false},
        {{"ovanta", "/JR"}, false, true},
        {{"ovanta", "/JR", "--data", "/tmp/x", "/DR"}, true, true},
        {{"ovanta", "/dr", "/Jr"}, false, false},
        {{"ovanta", "/DRILLS", "x/DR", "/home/DR", "/JR/"}, false, false},
        {{"/DR"}, false, false},                         // the program's own name
        {{"ovanta", "--data", "/DR"}, false, false},     // a data folder named /DR
        {{"ovanta", "--data=/JR", "/DR"}, true, false},  // that form holds its value
    };
    for (const Case& c : cases) {
        const CommandLine commandLine = CommandLine::Parse(c.arguments);
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(commandLine.Error(), "");
        EXPECT_EQ(commandLine.DrillsOnly(), c.drills);
        EXPECT_EQ(commandLine.JournalOnly(), c.journal);
    }
}

// A folder named in Latin-1 is the folder of those bytes, not of what Qt decodes them to.
TEST(CommandLine, TheDataFolderKeepsTheBytesItWasGiven) {
    struct Case {
        std::vector<const char*> argv;
        std::string folder;
    };
    // A lone \xE9 or \xFF is not valid UTF-8, so a trip through QString could not give it back. In
    // these literals a hex escape runs on through any hex digits after it; the j in "d\xE9j" ends
    // the first one.
    const Case cases[] = {
        {{"ovanta", "--data", "/tmp/d\xE9j\xE0"}, "/tmp/d\xE9j\xE0"},
        {{"ovanta", "--data=/tmp/\xFF", "/DR"}, "/tmp/\xFF"},
        {{"ovanta", "--data", "/tmp/\xE9", "--data", "/tmp/caf\xC3\xA9"}, "/tmp/caf\xC3\xA9"},
        {{"ovanta", "/DR"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // Unlike the argv of main, this array has no closing null pointer, so ParseMain has to go
        // by the count.
        const CommandLine line = CommandLine::ParseMain(static_cast<int>(c.argv.size()), c.argv.data());
        EXPECT_EQ(line.Error(), "");
        EXPECT_EQ(line.DataFolder().native(), c.folder);
    }
}

// Given after a program name, a bare "--data" is an error for want of a value. Here it is the
// first argument and is skipped.
TEST(CommandLine, TheProgramNameIsNotAnOption) {
    EXPECT_EQ(CommandLine::Parse({"--data"}).Error(), "");
}

TEST(CommandLine, HelpVersionAndUnknownOptionsAreActions) {
    using Action = CommandLine::Action;
    // An unknown option outweighs a request for help, even when the help option comes first.
    const std::pair<QStringList, Action> cases[] = {
        {{"ovanta"}, Action::Run},
        {{"ovanta", "--help"}, Action::Help},
        {{"ovanta", "-h", "--data", "x"}, Action::Help},
        {{"ovanta", "--version"}, Action::Version},
        {{"ovanta", "-v"}, Action::Version},
        {{"ovanta", "--bogus"}, Action::Error},
        {{"ovanta", "--help", "--bogus"}, Action::Error},
    };
    for (const auto& [arguments, action] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandLine line = CommandLine::Parse(arguments);
        EXPECT_EQ(line.RequestedAction(), action);
        EXPECT_EQ(line.Error().empty(), action != Action::Error);
    }
    EXPECT_NE(CommandLine::Parse({"ovanta", "--bogus"}).Error().find("bogus"), std::string::npos);
    // Usage gets the full path of the program but must show just its last part.
    const QString usage = CommandLine::Usage(QStringLiteral("/usr/bin/ovanta"));
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: ovanta "))) << usage.toStdString();
    for (const char* part : {"--data DIR", "--help", "--version", "/DR", "/JR"})
        EXPECT_TRUE(usage.contains(QLatin1String(part))) << part;
}

}  // namespace
}  // namespace ovanta
