#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>

namespace ovanta {

// A path as Qt takes it: the bytes the system gave, decoded the way QFile encodes them back, so
// that a folder whose name is not UTF-8 still opens.
inline QString QtPath(const std::filesystem::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.native())); }

}  // namespace ovanta
