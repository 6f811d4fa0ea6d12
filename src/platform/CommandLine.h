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

  private:
    std::filesystem::path m_dataFolder;
    std::string m_error;
};

}  // namespace ovanta
