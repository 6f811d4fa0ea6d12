#include "platform/QtPath.h"

#include <QByteArray>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include <fcntl.h>

namespace ovanta {

namespace {

bool IsUtf8(const std::string& bytes) {
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return text.toUtf8() == QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// One descriptor per folder for the rest of the run: Qt and SQLite open files by name later, at
// any time, and the descriptor's name must stay valid for them.
int FolderDescriptor(const std::filesystem::path& folder) {
    static std::mutex guard;
    static std::map<std::string, int> open;
    const std::lock_guard lock(guard);
    const auto found = open.find(folder.native());
    if (found != open.end()) return found->second;
    const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) open.emplace(folder.native(), fd);
    return fd;
}

}  // namespace

QString QtPath(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    if (IsUtf8(bytes)) return QString::fromStdString(bytes);
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    const std::string name = absolute.filename().native();
    const int fd = IsUtf8(name) ? FolderDescriptor(absolute.parent_path()) : FolderDescriptor(absolute);
    if (fd < 0) return QString::fromStdString(bytes);  // Qt reports the file as missing
    QString alias = QStringLiteral("/proc/self/fd/%1").arg(fd);
    if (IsUtf8(name)) alias += QLatin1Char('/') + QString::fromStdString(name);
    return alias;
}

}  // namespace ovanta
