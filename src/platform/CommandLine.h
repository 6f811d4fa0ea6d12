#pragma once

#include <QStringList>
#include <filesystem>
#include <string>

namespace ovanta {

// What the program was started with.
class CommandLine {
  public:
    // What the start asks for besides running.
    enum class Action {
        Run,
        Help,     // "--help" / "-h": the usage on stdout, exit 0
        Version,  // "--version" / "-v": the version on stdout, exit 0
        Error,    // an unknown option or a malformed one: Error() and the usage on stderr, exit 2
    };

    // `arguments` as QCoreApplication::arguments() gives them, the program's name first.
    static CommandLine Parse(const QStringList& arguments);
    // The arguments of main(), readable before any application object exists.
    static QStringList FromMain(int argc, const char* const* argv);
    // Parse(FromMain(argc, argv)), with the data folder named by the very bytes given: a name that
    // is not UTF-8 would come back from Qt as another folder's.
    static CommandLine ParseMain(int argc, const char* const* argv);

    // The usage text; `program` is the name the program was started under.
    static QString Usage(const QString& program);
    // "Casino Ovanta <version>".
    static QString VersionText(const QString& version);

    Action RequestedAction() const { return m_action; }
    // "--data DIR" (or "--data=DIR"): the data folder to use; empty for the default one.
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }
    // Empty unless an argument was unknown or malformed; then the message says which.
    const std::string& Error() const { return m_error; }
    // "/DR": only the drills run, then the program ends. "/JR": only the session journal; with
    // both the drills run. Each counts only as a whole argument in capitals: on Linux a path
    // also starts with "/", so a switch inside a longer argument is not one.
    bool DrillsOnly() const { return m_drillsOnly; }
    bool JournalOnly() const { return m_journalOnly; }

  private:
    Action m_action = Action::Run;
    std::filesystem::path m_dataFolder;
    std::string m_error;
    bool m_drillsOnly = false;
    bool m_journalOnly = false;
};

}  // namespace ovanta
