#pragma once

#include <QPixmap>
#include <QString>

namespace ovanta {

// The configurators' start-page pictures, drawn in code: the button pictures of the commands
// "new" (a fresh sheet), "open" (an open folder) and "Wizard" (the helper with a question), and
// the page's own picture (a fanned hand of cards). An unknown command gives an empty picture.
QPixmap ConfiguratorButtonPicture(const QString& command, int size);
QPixmap ConfiguratorStartPicture(int width, int height);

}  // namespace ovanta
