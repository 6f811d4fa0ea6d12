#pragma once

#include <QColor>
#include <QImage>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "graphics/CardFace.h"
#include "graphics/CardSetMetrics.h"
#include "graphics/ChipDrawing.h"
#include "graphics/PictureLoader.h"
#include "graphics/TableSurfaces.h"

namespace ovanta {

// The drills' cards, drawn through the program's card pictures on the drill's own surfaces: the
// table's sprites and pictures are never touched.
class DrillCardImages {
  public:
    // A card picture missing from the folder leaves the set unusable; the drill draws its cards
    // plain then, without a message.
    explicit DrillCardImages(std::filesystem::path programFolder);

    // Builds the card set of a drill size class 0..3; class 3 is the Head-On set of the wide table.
    // Nothing happens while the class stays the same.
    void SetSizeClass(int sizeClass);
    int SizeClass() const { return m_class; }
    bool Usable() const { return m_usable; }
    // The card size of the set in force (upright); none while the set is unusable.
    PixelSize CardSize() const { return m_usable ? m_face.CardSize : PixelSize{}; }
    // The face of card 1..52 (0: the back), upright (W x H) or sideways (H x W), its rounded
    // corners showing `back`. A card outside 0..52 gives a null image.
    const QImage& Face(int card, bool sideways, const QColor& back);

    // Puts the chip of face 1 ("$1") .. 6 ("$1,000") from the chip pictures of the set in force
    // on target, its top-left corner at (x, y); layer 0 is the top chip of a stack. False, with
    // nothing drawn, while the chip pictures are missing or the face is out of range.
    bool PutChip(QImage& target, int x, int y, int face, int layer);
    // The chip size of the set in force; none while the chip pictures are missing.
    PixelSize ChipSize() const { return m_chipsUsable ? m_chips.ChipSize : PixelSize{}; }

    // The card inputs of a drill size class.
    static CardSetInputs InputsFor(int sizeClass);

  private:
    PictureLoader m_pictures;
    TableSurfaces m_surfaces;
    CardFaceLayout m_face;
    int m_class = -1;
    bool m_usable = false;
    ChipTable m_chips;
    bool m_chipsUsable = false;
    QColor m_back;
    std::map<std::pair<int, bool>, QImage> m_cache;
    QImage m_none;
};

}  // namespace ovanta
