#include "graphics/ShoeTrayMasks.h"

#include "layout/PhotoPlaces.h"

namespace ovanta {

namespace {

QImage LoadOr(PictureLoader& pictures, const std::string& name, QSize size, bool clearsFelt) {
    const QImage& mask = pictures.Load(name, size);
    if (!pictures.IsMissing(name)) return mask;
    QImage empty(size, QImage::Format_RGB32);
    // Both masks are ANDed: white leaves every felt pixel as it is, and black turns every photo
    // pixel to 0.
    empty.fill(clearsFelt ? Qt::white : Qt::black);
    return empty;
}

}  // namespace

ShoeTrayMasks LoadShoeTrayMasks(int sizeClass, PictureLoader& pictures) {
    const bool small = sizeClass == 1;
    // A stand-in covers the largest photo of its set.
    const PhotoPlace shoePhoto = ShoePhotoPlace(small ? 1 : 3);
    const PhotoPlace trayPhoto = TrayPhotoPlace(small ? 1 : 3);
    const QSize shoe(shoePhoto.W, shoePhoto.H);
    const QSize tray(trayPhoto.W, trayPhoto.H);
    ShoeTrayMasks m;
    m.picDCP2b = LoadOr(pictures, small ? "XTshoemask3.bmp" : "XTshoemask4.bmp", shoe, true);
    m.PicDCP2d = LoadOr(pictures, small ? "XTshoemask3b.bmp" : "XTshoemask4b.bmp", shoe, false);
    m.PicDCP2bx = LoadOr(pictures, small ? "XTdiscmask3.bmp" : "XTdiscmask4.bmp", tray, true);
    m.PicDCP2dx = LoadOr(pictures, small ? "XTdiscmask3b.bmp" : "XTdiscmask4b.bmp", tray, false);
    return m;
}

}  // namespace ovanta
