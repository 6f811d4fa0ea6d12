#pragma once

#include <QImage>
#include <filesystem>
#include <functional>
#include <string>

class QPainter;
class QRectF;

namespace ovanta {

// Whether pictures of this format ("PNG", "BMP", "JPEG") can be written; else a message saying so.
bool ChartPictureWriterAvailable(const std::string& format, std::string& error);

// Saves a chart picture in the format of the file's extension (.png, .bmp, .jpg or .jpeg; JPEG
// at quality 80). Written to a temporary name and renamed, so a failed write leaves no half file.
// False with a message naming the file.
bool SaveChartPicture(const QImage& picture, const std::filesystem::path& file, std::string& error);

// Whether the file's extension (.svg) asks for a drawing rather than a picture.
bool IsSvgFile(const std::filesystem::path& file);

// Saves a chart as an SVG drawing: `render` paints the chart filling a target of `size`; the
// drawing keeps its lines and texts as such. Same temporary name and message rules as
// SaveChartPicture.
bool SaveChartSvg(const std::function<void(QPainter&, const QRectF&)>& render, QSize size,
                  const std::filesystem::path& file, std::string& error);

}  // namespace ovanta
