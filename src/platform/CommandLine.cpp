#include "platform/CommandLine.h"

namespace ovanta {

CommandLine CommandLine::Parse(const QStringList& arguments) {
    CommandLine result;
    const QString dataOption = QStringLiteral("--data");
    const QString dataPrefix = QStringLiteral("--data=");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString folder;
        if (argument == dataOption) {
            if (i + 1 >= arguments.size()) {
                result.m_error = "--data needs the name of a folder.";
                break;
            }
            folder = arguments[++i];
        } else if (argument.startsWith(dataPrefix)) {
            folder = argument.mid(dataPrefix.size());
        } else if (argument == QLatin1String("/DR")) {
            result.m_drillsOnly = true;
            continue;
        } else if (argument == QLatin1String("/JR")) {
            result.m_journalOnly = true;
            continue;
        } else {
            continue;
        }
        if (folder.isEmpty()) {
            result.m_error = "--data needs the name of a folder.";
            break;
        }
        result.m_dataFolder = std::filesystem::path(folder.toStdU16String());
    }
    return result;
}

}  // namespace ovanta
