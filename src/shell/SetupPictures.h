#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>

namespace ovanta {

// The pictures of the User Setup window, drawn rather than loaded: the intro picture and a
// small drawing of each table format.
class SetupPictures {
  public:
    static QPixmap Intro(QSize size);
    // tab1pic(picture) of the table format page.
    static QPixmap TableFormat(int picture, QSize size);
    // The seats the picture marks as the user's.
    static QList<int> UserSeats(int picture);
};

}  // namespace ovanta
