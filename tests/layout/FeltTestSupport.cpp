#include "layout/FeltTestSupport.h"

#include <QFile>
#include <QPainter>

namespace ovanta {

std::filesystem::path ProgramPictureFolder() {
    const QByteArray chosen = qgetenv("OVANTA_FELT_PICTURES");
    std::filesystem::path folder = chosen.isEmpty() ? std::filesystem::path(OVANTA_ASSET_DIR)
                                                    : std::filesystem::path(chosen.toStdString());
    std::error_code ec;
    return std::filesystem::exists(folder / "ov.bmp", ec) ? folder : std::filesystem::path{};
}

PictureFixture::PictureFixture() = default;

std::filesystem::path PictureFixture::Folder() const {
    return std::filesystem::path(QFile::encodeName(m_dir.path()).toStdString());
}

void PictureFixture::Write(const std::string& name, const QImage& picture) const {
    picture.save(m_dir.filePath(QString::fromStdString(name)), "BMP");
}

void PictureFixture::Solid(const std::string& name, int width, int height, QColor colour) const {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    Write(name, picture);
}

RecordedPictures::RecordedPictures(const std::filesystem::path& folder)
    : Pictures(folder, [this](const std::string& text) { Messages.push_back(text); }) {}

QImage RestoreFromStore(const FeltStore& store, QRect r) {
    QImage out(r.size(), QImage::Format_RGB32);
    out.fill(Qt::magenta);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const auto copy = [&](const QImage& piece, QPoint origin, QRect part) {
        if (part.isEmpty()) return;
        p.drawImage(part.topLeft() - r.topLeft(), piece, part.translated(-origin));
    };
    const int s = store.FeltSplit;
    const bool splitRows = store.DealerSide == 0;
    // The part before the split and the part from it.
    const QRect before = splitRows ? r.intersected(QRect(r.left(), r.top(), r.width(), s - r.top()))
                                   : r.intersected(QRect(r.left(), r.top(), s - r.left(), r.height()));
    const QRect after = splitRows ? r.intersected(QRect(r.left(), s, r.width(), r.bottom() + 1 - s))
                                  : r.intersected(QRect(s, r.top(), r.right() + 1 - s, r.height()));
    if (store.DealerSide == 2) {
        copy(store.thetable, store.thetableOrigin(), before);
        copy(store.FeltDC, store.FeltDCOrigin(), after);
    } else {
        copy(store.FeltDC, store.FeltDCOrigin(), before);
        copy(store.thetable, store.thetableOrigin(), after);
    }
    return out;
}

}  // namespace ovanta
