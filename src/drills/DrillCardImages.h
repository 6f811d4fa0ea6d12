#pragma once

#include <QImage>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "graphics/CardFace.h"
#include "graphics/CardSetMetrics.h"
#include "graphics/ChipDrawing.h"
#include "graphics/PictureLoader.h"
#include "graphics/TableSurfaces.h"

namespace ovanta {

// A card a drill shows: its card slot, its code 1..52 and the top-left corner of its upright box in
// the drill picture. A sideways card lies centred on that box and shares its bottom edge.
struct DrillTableCard {
    int Slot = 10;
    int Code = 1;
    int X = 0;
    int Y = 0;
    bool Sideways = false;
    bool FaceUp = true;
};

struct PlayerRecord;

// The drills' cards, drawn by the table's own card drawing on the drill's own table: its card
// slots, places and surfaces. The table's sprites, pictures and cards are never touched.
class DrillCardImages {
  public:
    // A card picture missing from the folder leaves the set unusable; the drill draws its cards
    // plain then, without a message. The player's card look (nicknames, blank cards, no numbers)
    // is read at every card, as the table reads it; without a player the cards are plain.
    explicit DrillCardImages(std::filesystem::path programFolder, const PlayerRecord* player = nullptr);
    ~DrillCardImages();

    // Builds the card set of a drill size class 0..3; class 3 is the Head-On set of the wide table.
    // Nothing happens while the class stays the same.
    void SetSizeClass(int sizeClass);
    int SizeClass() const { return m_class; }
    bool Usable() const { return m_usable; }
    // The card size of the set in force (upright); none while the set is unusable.
    PixelSize CardSize() const { return m_usable ? m_face.CardSize : PixelSize{}; }
    // Draws the cards, in order, straight onto picture, the window named by form ("frmcount",
    // "frmfull " or "frmflash"). The drill's own card slots hold these cards and no others
    // afterwards; a repaint only draws, it never counts. Cards with a slot outside 0..479 or a
    // code outside 1..52 are not drawn.
    void DrawCards(QImage& picture, const std::string& form, const std::vector<DrillTableCard>& cards);

    // Puts the chip of face 1 ("$1") .. 6 ("$1,000") from the chip pictures of the set in force
    // on target, its top-left corner at (x, y); layer 0 is the top chip of a stack. False, with
    // nothing drawn, while the chip pictures are missing or the face is out of range.
    bool PutChip(QImage& target, int x, int y, int face, int layer);
    // The chip size of the set in force; none while the chip pictures are missing.
    PixelSize ChipSize() const { return m_chipsUsable ? m_chips.ChipSize : PixelSize{}; }

    // The card inputs of a drill size class.
    static CardSetInputs InputsFor(int sizeClass);

  private:
    struct CardTable;
    PictureLoader m_pictures;
    TableSurfaces m_surfaces;
    CardFaceLayout m_face;
    std::unique_ptr<CardTable> m_table;
    int m_class = -1;
    bool m_usable = false;
    ChipTable m_chips;
    bool m_chipsUsable = false;
};

}  // namespace ovanta
