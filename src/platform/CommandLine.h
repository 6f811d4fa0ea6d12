#pragma once

#include <QStringList>
#include <filesystem>
#include <string>

namespace ovanta {

// What the program was started with. Arguments it does not know are ignored.
class CommandLine {
  public:
    // `arguments` as QCoreApplication::arguments() gives them, the program's name first.
    static CommandLine Parse(const QStringList& arguments);

    // "--data DIR" (or "--data=DIR"): the data folder to use; empty for the default one.
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }
    // Empty unless an argument was malformed; then the message says which.
    const std::string& Error() const { return m_error; }
    // "/DR": only the drills run, then the program ends. "/JR": only the session journal; with
    // both the drills run. Each counts only as a whole argument in capitals: on Linux a path
    // also starts with "/", so a switch inside a longer argument is not one.
    bool DrillsOnly() const { return m_drillsOnly; }
    bool JournalOnly() const { return m_journalOnly; }

  private:
    std::filesystem::path m_dataFolder;
    std::string m_error;
    bool m_drillsOnly = false;
    bool m_journalOnly = false;
};

}  // namespace ovanta
