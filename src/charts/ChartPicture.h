#pragma once

#include <QImage>
#include <filesystem>
#include <string>

namespace ovanta {

// Whether pictures of this format ("PNG", "BMP", "JPEG") can be written; else a message saying so.
bool ChartPictureWriterAvailable(const std::string& format, std::string& error);

// Saves a chart picture in the format of the file's extension (.png, .bmp, .jpg or .jpeg; JPEG
// at quality 80). Written to a temporary name and renamed, so a failed write leaves no half file.
// False with a message naming the file.
bool SaveChartPicture(const QImage& picture, const std::filesystem::path& file, std::string& error);

}  // namespace ovanta
