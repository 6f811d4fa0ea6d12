/*
 * Supplies the felt tests with pictures, either the program's own or ones written to a temporary
 * folder, and reads back a restored part of the felt.
 */
#include "layout/FeltTestSupport.h"

#include <QPainter>

#include "graphics/SurfaceOps.h"

namespace ovanta {

// An override without ov.bmp gives the empty path too; it does not fall back to the built-in
// folder.
std::filesystem::path ProgramPictureFolder() {
    const QByteArray chosen = qgetenv("OVANTA_FELT_PICTURES");
    std::filesystem::path folder = chosen.isEmpty() ? std::filesystem::path(OVANTA_ASSET_DIR)
                                                    : std::filesystem::path(chosen.toStdString());
    std::error_code ec;
    return std::filesystem::exists(folder / "ov.bmp", ec) ? folder : std::filesystem::path{};
}

PictureFixture::PictureFixture() = default;

std::filesystem::path PictureFixture::Folder() const {
    return m_dir.Path();
}

// BMP stores these pixels without loss, which the exact colour checks rely on.
void PictureFixture::Write(const std::string& name, const QImage& picture) const {
    picture.save(QString::fromStdString((m_dir.Path() / name).string()), "BMP");
}

void PictureFixture::Solid(const std::string& name, int width, int height, QColor colour) const {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    Write(name, picture);
}

// The callback holds this object's address, so the recorder must stay in place while Pictures is
// in use.
RecordedPictures::RecordedPictures(const std::filesystem::path& folder)
    : Pictures(folder, [this](const std::string& text) { Messages.push_back(text); }) {}

QImage RestoreFromStore(TableSurfaces& surfaces, QRect r) {
    // Magenta marks whatever the restore fails to cover.
    surfaces.theback.fill(Qt::magenta);
    RestoreFelt(surfaces, r.x(), r.y(), r.width(), r.height());
    return surfaces.theback.copy(r);
}

}  // namespace ovanta
