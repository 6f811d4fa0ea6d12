#include "drills/DrillCardImages.h"

#include <algorithm>

#include "graphics/CardPut.h"
#include "graphics/SpriteBuilder.h"

namespace ovanta {

namespace {

// A player's slot: the face is never an Ultra-Real dealer card and shows its numbers.
constexpr int kPlayerSlot = 20;

}  // namespace

DrillCardImages::DrillCardImages(std::filesystem::path programFolder)
    : m_pictures(std::move(programFolder), [](const std::string&) {}) {}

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
    m_cache.clear();
    static constexpr double kLayoutScales[] = {1.0, 1.25, 1.6, 2.5};
    SetChipMetrics(m_chips, metrics, in.SizeClass, kLayoutScales[in.SizeClass]);
    const CardSetFiles files = CardSetFileNames(in);
    m_chipsUsable = !m_pictures.IsMissing(files.Chips);
    m_usable = true;
    for (const std::string* name : {&files.Faces, &files.SideFaces, &files.Pips, &files.Courts})
        if (m_pictures.IsMissing(*name)) m_usable = false;
}

const QImage& DrillCardImages::Face(int card, bool sideways, const QColor& back) {
    if (m_class < 0) SetSizeClass(0);
    if (card < 0 || card > 52 || !m_usable) return m_none;
    if (back != m_back) {
        m_cache.clear();
        m_back = back;
    }
    const auto key = std::make_pair(card, sideways);
    if (const auto it = m_cache.find(key); it != m_cache.end()) return it->second;
    const int w = m_face.CardSize.Width;
    const int h = m_face.CardSize.Height;
    QImage image(sideways ? h : w, sideways ? w : h, QImage::Format_RGB32);
    image.fill(back);
    // The card is put as the table puts it, straight onto the image through the corner masks.
    m_surfaces.DrawDirect = true;
    m_surfaces.DrawForm = "frmcount";
    m_surfaces.Drills.frmcount = &image;
    if (card == 0)
        PaintBack(m_surfaces, m_face, sideways, false);
    else
        PaintFace(m_surfaces, m_face, CardFaceInputs{}, kPlayerSlot, card, sideways);
    PutComposedCard(m_surfaces, 0, 0, w, h, sideways);
    m_surfaces.Drills.frmcount = nullptr;
    m_surfaces.DrawDirect = false;
    return m_cache.emplace(key, std::move(image)).first->second;
}

bool DrillCardImages::PutChip(QImage& target, int x, int y, int face, int layer) {
    if (m_class < 0) SetSizeClass(0);
    if (!m_chipsUsable || face < 1 || face > 6) return false;
    // The bankroll stacks run from $1,000 (stack 0) down to $1 (stack 5).
    m_chips.chipDrillPicture = &target;
    m_chips.ChipsOnDrill = true;
    DrawChip(m_surfaces, m_chips, x, y, 6 - face, layer);
    m_chips.chipDrillPicture = nullptr;
    m_chips.ChipsOnDrill = false;
    return true;
}

}  // namespace ovanta
