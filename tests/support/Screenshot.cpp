/*
 * Writes test pictures as PNG files below the folder that OVANTA_TEST_OUTPUT names; with the
 * variable unset or empty, nothing is grabbed or written.
 */
#include "support/Screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

namespace ovanta::test {

void SaveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("OVANTA_TEST_OUTPUT");
    if (folder.isEmpty()) return;
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    // The name may hold a subfolder.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // grab() renders the widget itself, so other windows lying over it don't show in the picture.
    window.grab().save(file, "PNG");
}

void SaveImage(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("OVANTA_TEST_OUTPUT");
    if (folder.isEmpty()) return;
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    image.save(file, "PNG");
}

}  // namespace ovanta::test
