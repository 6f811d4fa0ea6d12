#include "support/Screenshot.h"

#include <QDir>
#include <QPixmap>

namespace ovanta::test {

void SaveScreenshot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("OVANTA_TEST_OUTPUT");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
}

}  // namespace ovanta::test
