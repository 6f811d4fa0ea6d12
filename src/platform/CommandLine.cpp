/*
 * Turns the program's arguments into an action, a data folder and two run flags, and supplies the
 * help and version texts. ParseMain is the entry for raw arguments: it decodes them through
 * FromMain, hands them to Parse, then goes back to the raw bytes for the data folder. Parse works
 * on text alone and reports errors in its result instead of printing or ending the program.
 */
#include "platform/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <optional>
#include <string_view>

namespace ovanta {

CommandLine CommandLine::Parse(const QStringList& arguments) {
    CommandLine result;
    QCommandLineParser parser;
    // "/DR" and "/JR" are plain arguments to the parser; only "-" and "--" start options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The value name DIR is what makes the parser expect a value. The descriptions stay empty
    // because Usage carries its own text.
    const QCommandLineOption data(QStringLiteral("data"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(data);
    parser.addOption(help);
    parser.addOption(version);
    // The program's own name is never an option, whatever it looks like.
    QStringList withName = arguments;
    // The parser skips the first entry as the program name, so an empty list needs one before
    // index 0 can be written.
    if (withName.isEmpty()) withName.append(QStringLiteral("ovanta"));
    withName[0] = QStringLiteral("ovanta");
    if (!parser.parse(withName)) {
        result.m_action = Action::Error;
        result.m_error = parser.errorText().toStdString();
        return result;
    }
    // Help wins over version, and both win over the data folder, so an empty folder name is not
    // reported when help is asked for.
    if (parser.isSet(help)) {
        result.m_action = Action::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.m_action = Action::Version;
        return result;
    }
    if (parser.isSet(data)) {
        // The last one given counts.
        const QString folder = parser.values(data).constLast();
        // An explicit empty value, as in "--data=", parses without error and has to be refused
        // here.
        if (folder.isEmpty()) {
            result.m_action = Action::Error;
            result.m_error = "--data needs the name of a folder.";
            return result;
        }
        result.m_dataFolder = std::filesystem::path(folder.toStdU16String());
    }
    // Both flags may be set together. The match is exact and case-sensitive, and other plain
    // arguments are ignored.
    for (const QString& argument : parser.positionalArguments()) {
        if (argument == QLatin1String("/DR")) result.m_drillsOnly = true;
        if (argument == QLatin1String("/JR")) result.m_journalOnly = true;
    }
    return result;
}

// File names on Unix are bytes and need not survive decoding to text and back, so the folder is
// taken from argv unchanged where possible. If no raw argument matches, the path from Parse stays.
CommandLine CommandLine::ParseMain(int argc, const char* const* argv) {
    CommandLine result = Parse(FromMain(argc, argv));
    // Errors, help and version return from Parse before a folder is set, so they leave here too.
    if (result.m_dataFolder.empty()) return result;
    const QString parsed = QString::fromStdU16String(result.m_dataFolder.u16string());
    // The last "--data" whose value reads as the parsed one gives the bytes.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Whatever follows a bare "--" is a plain argument to the parser, so a later "--data" must
        // not count here either.
        if (argument == "--") break;
        std::optional<std::string_view> value;
        for (const std::string_view option : {std::string_view("--data"), std::string_view("-data")}) {
            if (argument == option && i + 1 < argc) {
                // Advancing i consumes the value, so a folder that itself looks like an option is
                // not read as one.
                value = argv[++i];
            } else if (argument.size() > option.size() && argument.starts_with(option) &&
                       argument[option.size()] == '=') {
                // For "--data=/tmp/a" the "=" is at index 6 and the value starts at 7.
                value = argument.substr(option.size() + 1);
            }
            if (value) break;
        }
        // Comparing the decoded text ties the bytes to the value the parser chose. A later match
        // overwrites an earlier one, in line with the last option counting.
        if (value && QString::fromLocal8Bit(value->data(), static_cast<qsizetype>(value->size())) == parsed)
            result.m_dataFolder = std::filesystem::path(std::string(*value));
    }
    return result;
}

QStringList CommandLine::FromMain(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

QString CommandLine::Usage(const QString& program) {
    // The folder part of the program path is dropped, so "/usr/bin/ovanta" shows as "ovanta".
    const QString name = program.isEmpty() ? QStringLiteral("ovanta") : QFileInfo(program).fileName();
    return QStringLiteral(
               "Usage: %1 [--data DIR] [/DR] [/JR]\n"
               "Casino Ovanta: casino blackjack game, simulator and trainer for card counters.\n"
               "It simulates a casino table (dealer, computer players, rules, shoe, shuffles)\n"
               "played round by round; it does not play many hands of a strategy by itself to\n"
               "report the strategy's edge and standard deviation.\n"
               "\n"
               "Options:\n"
               "  --data DIR     keep the players and their files in DIR (made when missing)\n"
               "                 instead of the per-user folder ~/.local/share/Casino Ovanta\n"
               "  -h, --help     show this text and end\n"
               "  -v, --version  show the version and end\n"
               "  /DR            run only the drills, then end\n"
               "  /JR            run only the session journal, then end\n"
               "\n"
               "One program runs per data folder; starting it again on the same folder brings\n"
               "the running one to the front.\n")
        .arg(name);
}

QString CommandLine::VersionText(const QString& version) {
    return QStringLiteral("Casino Ovanta %1\n").arg(version);
}

}  // namespace ovanta
