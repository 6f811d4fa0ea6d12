#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace ovanta::test {

// Saves a picture of a shown window as <name>.png in the folder named by OVANTA_TEST_OUTPUT,
// for a person to look at; does nothing when the variable is not set.
void SaveScreenshot(QWidget& window, const QString& name);
// The same for a picture that is not on the screen.
void SaveImage(const QImage& image, const QString& name);

}  // namespace ovanta::test
