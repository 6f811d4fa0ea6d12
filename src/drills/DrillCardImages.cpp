#include "drills/DrillCardImages.h"

#include <algorithm>

#include "base/Waits.h"
#include "graphics/DrawCard.h"
#include "graphics/SpriteBuilder.h"
#include "graphics/TableCardFace.h"
#include "layout/TableLayout.h"
#include "round/TableModel.h"

namespace ovanta {

namespace {

// The drills draw every card at once, without a flight or a turn: nothing ever waits.
class NoCardWaits : public Waits {
  protected:
    void Pause(WaitKind, double) override {}
    void RunPendingEvents() override {}
};

QImage*& DrillPicture(DrillPictures& pictures, const std::string& form) {
    if (form == "frmfull ") return pictures.frmfull;
    if (form == "frmflash") return pictures.frmflash;
    return pictures.frmcount;
}

}  // namespace

// The drill's own table: card slots, places and the drawing context over the drill's surfaces.
struct DrillCardImages::CardTable {
    CardTable(TableSurfaces& surfaces, CardFaceLayout& face, const PlayerRecord* player)
        : Context{surfaces, face, Layout, Table, NoWaits, {}, 0, {}, {}, {}, NoFrames} {
        // The player's card look, as on the table; no table's Stand button is open during a drill,
        // and a drill's cards come from no tracked shoe, so they carry no mark.
        Context.FaceInputs = [player](int, int card) {
            if (player == nullptr) return CardFaceInputs{};
            CardFaceInputs in = TableFaceInputs(*player, card, false);
            in.MarkTheCards = false;
            return in;
        };
    }
    TableLayout Layout;
    TableModel Table;
    NoCardWaits NoWaits;
    NoCardFrames NoFrames;  // the drill's pictures are shown whole
    DrawCardContext Context;
};

DrillCardImages::DrillCardImages(std::filesystem::path programFolder, const PlayerRecord* player)
    : m_pictures(std::move(programFolder), [](const std::string&) {}),
      m_table(std::make_unique<CardTable>(m_surfaces, m_face, player)) {}

DrillCardImages::~DrillCardImages() = default;

CardSetInputs DrillCardImages::InputsFor(int sizeClass) {
    static constexpr PixelSize kSizes[] = {{67, 92}, {84, 115}, {107, 147}, {168, 230}};
    CardSetInputs in;
    in.SizeClass = std::clamp(sizeClass, 0, 3);
    in.HeadOn = in.SizeClass == 3;
    in.TableWidth = in.HeadOn ? 1024 : 640;
    in.CardSize = kSizes[in.SizeClass];
    return in;
}

void DrillCardImages::SetSizeClass(int sizeClass) {
    const CardSetInputs in = InputsFor(sizeClass);
    if (in.SizeClass == m_class) return;
    m_surfaces.CardsDirty = true;
    const CardSetMetrics metrics = RebuildCards(m_surfaces, m_pictures, in);
    m_face = FaceLayoutFrom(metrics, in.SizeClass, false);
    m_class = in.SizeClass;
    m_table->Layout.SizeClass = in.SizeClass;
    m_table->Layout.CardSize = {static_cast<std::int16_t>(in.CardSize.Width),
                                static_cast<std::int16_t>(in.CardSize.Height)};
    static constexpr double kLayoutScales[] = {1.0, 1.25, 1.6, 2.5};
    SetChipMetrics(m_chips, metrics, in.SizeClass, kLayoutScales[in.SizeClass]);
    const CardSetFiles files = CardSetFileNames(in);
    m_chipsUsable = !m_pictures.IsMissing(files.Chips);
    m_usable = true;
    for (const std::string* name : {&files.Faces, &files.SideFaces, &files.Pips, &files.Courts})
        if (m_pictures.IsMissing(*name)) m_usable = false;
}

void DrillCardImages::DrawCards(QImage& picture, const std::string& form,
                                const std::vector<DrillTableCard>& cards) {
    if (m_class < 0) SetSizeClass(0);
    if (!m_usable) return;
    TableModel& t = m_table->Table;
    TableLayout& layout = m_table->Layout;
    t.HandCardCodes.fill(0);
    t.HandCardValues.fill(0);
    t.HandCardSeen = TableModel::AllNotSeen();
    t.CardFaceUp.fill(0);
    // Straight onto the drill's picture, as the drill windows draw (DrawForm, DrawDirect).
    m_surfaces.DrawForm = form;
    m_surfaces.DrawDirect = true;
    QImage*& target = DrillPicture(m_surfaces.Drills, form);
    target = &picture;
    for (const DrillTableCard& c : cards) {
        if (c.Slot < 0 || c.Slot >= kCardSlots || c.Code < 1 || c.Code > 52) continue;
        const auto at = static_cast<std::size_t>(c.Slot);
        // The slot holds the card as the deal step left it: shown and counted already.
        t.HandCardCodes[at] = static_cast<std::int16_t>(c.Code);
        t.HandCardValues[at] = static_cast<std::int16_t>(std::min(10, (c.Code - 1) % 13 + 1));
        t.HandCardSeen[at] = 'Y';
        t.CardFaceUp[at] = c.FaceUp ? 1 : 0;
        layout.CardPos(c.Slot) = {static_cast<std::int16_t>(c.X), static_cast<std::int16_t>(c.Y)};
        // Every drill slot lies in seat 0, whose fan turns the card.
        layout.SeatFan[0] = c.Sideways ? 1 : 0;
        m_table->Context.CardAnim = 0;
        DrawCard(m_table->Context, c.Slot, c.Code, c.FaceUp ? 1 : 0);
    }
    target = nullptr;
    m_surfaces.DrawDirect = false;
}

bool DrillCardImages::PutChip(QImage& target, int x, int y, int face, int layer) {
    if (m_class < 0) SetSizeClass(0);
    if (!m_chipsUsable || face < 1 || face > 6) return false;
    // The drill's faces are the rack's stack numbers: $1 is stack 1 up to $1,000 in stack 6.
    m_chips.chipDrillPicture = &target;
    m_chips.ChipsOnDrill = true;
    DrawChip(m_surfaces, m_chips, x, y, face, layer);
    m_chips.chipDrillPicture = nullptr;
    m_chips.ChipsOnDrill = false;
    return true;
}

}  // namespace ovanta
