#include "charts/ChartPicture.h"

#include <QImageWriter>
#include <system_error>

#include <cctype>

namespace ovanta {

namespace {

std::string FormatOf(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext == ".JPG" || ext == ".JPEG") return "JPEG";
    if (ext == ".BMP") return "BMP";
    if (ext == ".PNG") return "PNG";
    return {};
}

}  // namespace

bool ChartPictureWriterAvailable(const std::string& format, std::string& error) {
    const QByteArray wanted = QByteArray::fromStdString(format).toLower();
    for (const QByteArray& f : QImageWriter::supportedImageFormats())
        if (f.toLower() == wanted || (wanted == "jpeg" && f.toLower() == "jpg")) return true;
    error = "Pictures of the kind " + format + " cannot be written here.";
    return false;
}

bool SaveChartPicture(const QImage& picture, const std::filesystem::path& file, std::string& error) {
    const std::string format = FormatOf(file);
    if (format.empty()) {
        error = "The picture " + file.string() + " has no known picture kind (PNG, BMP or JPEG).";
        return false;
    }
    if (!ChartPictureWriterAvailable(format, error)) return false;
    std::filesystem::path temporary = file;
    temporary += ".part";
    QImageWriter writer(QString::fromStdString(temporary.string()), QByteArray::fromStdString(format));
    if (format == "JPEG") writer.setQuality(80);
    if (!writer.write(picture)) {
        error =
            "The picture " + file.string() + " could not be written: " + writer.errorString().toStdString();
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "The picture " + file.string() + " could not be written: " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace ovanta
