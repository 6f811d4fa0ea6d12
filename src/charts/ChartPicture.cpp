/*
 * Writes a chart to disk, either as a finished image or as an SVG drawing painted on demand. Both
 * ways write to a neighbouring ".part" file first and let MoveIntoPlace rename it, so the target
 * name is touched only once the content is complete. The extension alone selects the format.
 * Failures come back as false with a message in `error`, and the temporary file is removed.
 */
#include "charts/ChartPicture.h"

#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>
#include <system_error>

#include <cctype>

#include "platform/QtPath.h"

namespace ovanta {

namespace {

// Upper-casing makes ".jpg" and ".JPG" equal. A missing or other extension gives an empty string,
// which callers take as unknown.
std::string FormatOf(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext == ".JPG" || ext == ".JPEG") return "JPEG";
    if (ext == ".BMP") return "BMP";
    if (ext == ".PNG") return "PNG";
    if (ext == ".SVG") return "SVG";
    return {};
}

// The written temporary file takes the file's name; on failure it is removed.
bool MoveIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& file,
                   std::string& error) {
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is built before the removal, because remove() reuses `ec` and would
        // overwrite the reason for the failure.
        error = "The picture " + file.string() + " could not be written: " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

bool ChartPictureWriterAvailable(const std::string& format, std::string& error) {
    // Both sides are compared in lower case, and "jpeg" also accepts a plugin that lists itself
    // only as "jpg".
    const QByteArray wanted = QByteArray::fromStdString(format).toLower();
    for (const QByteArray& f : QImageWriter::supportedImageFormats())
        if (f.toLower() == wanted || (wanted == "jpeg" && f.toLower() == "jpg")) return true;
    error = "Pictures of the kind " + format + " cannot be written here.";
    return false;
}

bool SaveChartPicture(const QImage& picture, const std::filesystem::path& file, std::string& error) {
    const std::string format = FormatOf(file);
    // SVG needs a painter rather than a finished image, so it is refused here; SaveChartSvg takes
    // it.
    if (format.empty() || format == "SVG") {
        error = "The picture " + file.string() + " has no known picture kind (PNG, SVG, BMP or JPEG).";
        return false;
    }
    if (!ChartPictureWriterAvailable(format, error)) return false;
    std::filesystem::path temporary = file;
    // Appends to the whole name: "a.png" becomes "a.png.part" in the same folder. That extension
    // names no format, so the writer below is given it explicitly.
    temporary += ".part";
    QImageWriter writer(QtPath(temporary), QByteArray::fromStdString(format));
    if (format == "JPEG") writer.setQuality(80);
    if (!writer.write(picture)) {
        error =
            "The picture " + file.string() + " could not be written: " + writer.errorString().toStdString();
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return MoveIntoPlace(temporary, file, error);
}

bool IsSvgFile(const std::filesystem::path& file) {
    return FormatOf(file) == "SVG";
}

bool SaveChartSvg(const std::function<void(QPainter&, const QRectF&)>& render, QSize size,
                  const std::filesystem::path& file, std::string& error) {
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        // This block ends the painter and then the generator before the file is measured and
        // renamed.
        QSvgGenerator drawing;
        drawing.setFileName(QtPath(temporary));
        drawing.setSize(size);
        drawing.setViewBox(QRect(QPoint(0, 0), size));
        // Not the generator's title: this Qt writes it unescaped, and a chart title such as
        // "Win Rate & Won/Lost" would leave a document no reader opens. The title is drawn text.
        drawing.setDescription(QStringLiteral("Casino Ovanta chart"));
        QPainter painter;
        // The generator opens its file only when painting begins; a folder that cannot take it
        // fails here.
        if (!painter.begin(&drawing)) {
            error = "The picture " + file.string() + " could not be written.";
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
        render(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
    }
    std::error_code ec;
    // On failure file_size returns the largest value, not 0, so `ec` has to be tested as well; the
    // call comes first and sets it.
    if (std::filesystem::file_size(temporary, ec) == 0 || ec) {
        error = "The picture " + file.string() + " could not be written.";
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return MoveIntoPlace(temporary, file, error);
}

}  // namespace ovanta
