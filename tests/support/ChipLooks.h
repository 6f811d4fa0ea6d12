#pragma once

#include <QImage>
#include <QRect>

namespace ovanta::test {

// The chip value (1, 5, 25, 100, 500, 1000) whose body colour most pixels of `box` are nearest
// to, as a person tells chips apart at the table's rack: white $1, red $5, green $25, black $100,
// purple $500, orange $1,000. Pixels of `felt` do not vote; 0 when none voted.
int ChipValueShown(const QImage& picture, QRect box, QRgb felt);

}  // namespace ovanta::test
