// Shrinks one picture of the program for the README: at most the given width, and fewer shades
// per channel when the full-colour file would be too large.
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

namespace {

bool Save(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    writer.setQuality(0);  // for PNG: the smallest file
    return writer.write(image);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // no display needed: images only
    if (argc != 5) {
        std::fprintf(stderr, "usage: ovanta_docpicture IN.png OUT.png MAX-WIDTH MAX-BYTES\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int maxWidth = QString::fromLocal8Bit(argv[3]).toInt();
    const qint64 maxBytes = QString::fromLocal8Bit(argv[4]).toLongLong();
    QImage image(in);
    if (image.isNull() || maxWidth <= 0 || maxBytes <= 0) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    if (image.width() > maxWidth) image = image.scaledToWidth(maxWidth, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_RGB32);
    if (!Save(image, out)) return 1;
    // The felt's grain keeps a full-colour table large: fewer shades per channel flatten it.
    for (const QRgb mask : {0xFFF8F8F8u, 0xFFF0F0F0u, 0xFFE0E0E0u}) {
        if (QFileInfo(out).size() <= maxBytes) break;
        QImage coarse = image;
        for (int y = 0; y < coarse.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(coarse.scanLine(y));
            for (int x = 0; x < coarse.width(); ++x)
                line[x] &= mask;
        }
        if (!Save(coarse, out)) return 1;
    }
    if (QFileInfo(out).size() > maxBytes) {
        std::fprintf(stderr, "%s is still larger than %lld bytes\n", argv[2],
                     static_cast<long long>(maxBytes));
        return 1;
    }
    return 0;
}
