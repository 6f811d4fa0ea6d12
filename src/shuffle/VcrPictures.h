#pragma once

#include <QImage>
#include <QString>

namespace ovanta {

// The small pictures of the video editor's buttons, drawn in code: "Exit" (an open door),
// "Erase" (a crossed-out step), "Play" (a triangle), "Help" (a question mark), "<<" and ">>" (to
// the start or the end: a bar and two triangles), "<" and ">" (one step: a triangle). A face that
// is none of these gives a null image.
QImage VcrPicture(const QString& face, int width, int height);

}  // namespace ovanta
