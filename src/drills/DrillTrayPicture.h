#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "drills/DrillTray.h"
#include "graphics/PictureLoader.h"
#include "graphics/RealTray.h"

namespace ovanta {

// The counting drills' tray picture: the photo styles and the drawn tray composed into backpic.
// The drawn tray's pieces are the table's; they are made or loaded on first use.
class DrillTrayPicture {
  public:
    // Pictures of the drawn tray come from the data folder, else from the program's folder; the
    // photos from the program's folder by number.
    DrillTrayPicture(std::filesystem::path dataFolder, std::filesystem::path programFolder,
                     std::function<void(const QString&)> notify);

    // Composes the tray form or the holder at p percent empty; false when the holder's level is
    // the one last drawn (nothing drawn).
    bool DrawDrawn(const DrillTrayLayout& layout, double p, int cardsGone, bool twoDeckHolder);
    // Loads the photo for p in style; the style switch may fall back to style A.
    TrayPhotoChoice DrawPhoto(int style, double p, TrayPhotoRule rule);

    QImage backpic;
    DrillTrayState State;
    const RealTray& Pieces() const { return m_pieces; }

  private:
    void LoadPieces();

    std::filesystem::path m_programFolder;
    std::function<void(const QString&)> m_notify;
    PictureLoader m_loader;
    RealTray m_pieces;
    QImage m_fill;
    QImage m_mask;
    QImage m_holder;
};

}  // namespace ovanta
