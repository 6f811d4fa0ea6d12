/*
 * Builds the tray's picture in backpic, either from drawn pieces or from a numbered photo.
 * DrawDrawn gets its levels from PlanDrillTrayDrawing, loads the pieces when first needed and
 * composes the tray form or the holder. DrawPhoto leaves the choice of style and number to
 * ChooseDrillTrayPhoto and supplies only the loading. Both write to backpic, but DrawPhoto leaves
 * State as it is.
 */
#include "drills/DrillTrayPicture.h"

#include "graphics/FeltCanvas.h"
#include "graphics/RasterOp.h"
#include "platform/QtPath.h"

namespace ovanta {

// m_loader is built from m_programFolder after the path has been moved in, so the folder must stay
// declared before the loader. The message callback holds this, which ties it to this object's
// address.
DrillTrayPicture::DrillTrayPicture(std::filesystem::path dataFolder, std::filesystem::path programFolder,
                                   std::function<void(const QString&)> notify)
    : m_programFolder(std::move(programFolder)),
      m_notify(std::move(notify)),
      m_loader(
          std::move(dataFolder),
          [this](const std::string& message) {
              if (m_notify) m_notify(QString::fromStdString(message));
          },
          m_programFolder) {}

void DrillTrayPicture::LoadPieces() {
    // Once set9p is filled it stands for the whole set, so the fill and mask files are not loaded
    // again.
    if (!m_pieces.set9p.isNull()) return;
    PaintStoredTrayPictures(m_pieces);
    // A missing file gives a plain placeholder and one message.
    m_fill = m_loader.Load("set9f.bmp", QSize(232, 452));
    m_mask = m_loader.Load("set9m.bmp", QSize(276, 352));
    LoadTrayInside(m_pieces, m_loader);
}

bool DrillTrayPicture::DrawDrawn(const DrillTrayLayout& layout, double p, int cardsGone, bool twoDeckHolder) {
    // The plan already changes State, so it must be made just once for each drawing.
    const TrayDrawPlan plan = PlanDrillTrayDrawing(State, layout, p, cardsGone, twoDeckHolder);
    if (plan.ClearFirst) backpic = QImage();
    if (!plan.Draw) return false;
    LoadPieces();
    if (layout.TrayForm) {
        m_holder = QImage();  // only one form's large pictures are kept
        // The size matches the layout's destpic, so the picture is shown there without scaling.
        backpic = NewBitmap(293, 448 - layout.Top, Qt::white);
        TrayFormSteps steps;
        steps.Top = layout.Top;
        steps.F = plan.Stack.F;
        steps.HeightDecks = layout.TrayDecks;
        steps.Look = layout.Look;
        steps.Back = Qt::white;
        steps.TopCardX = 19;
        steps.TopCardWidth = 270;
        steps.EdgeColor = FromColorRef(layout.CardEdgeColor);
        ComposeTrayForm(backpic, m_pieces, m_fill, m_mask, steps);
        return true;
    }
    if (m_holder.isNull()) m_holder = PaintHolderPicture();
    backpic = NewBitmap(285, twoDeckHolder ? 228 : 180, Qt::white);
    if (twoDeckHolder)
        Blit(backpic, 0, 0, 285, 228, m_holder, 0, 0, Rop::Copy);
    else
        Blit(backpic, 0, 0, 285, 190, m_holder, 0, 216, Rop::Copy);
    // The top card of the deck, composed like the tray's, then the card that marks the level.
    QImage card = NewBitmap(272, 117);
    // The card is built in two layers: the first copies the mask in the edge colour and white, the
    // second can only darken it, since And with white changes nothing.
    BlitTwoColour(card, 0, 0, 272, 117, m_mask, 1, 233, Rop::Copy, FromColorRef(layout.CardEdgeColor),
                  Qt::white);
    BlitTwoColour(card, 0, 0, 272, 117, m_mask, 1, 116, Rop::And, Qt::black, Qt::white);
    if (twoDeckHolder) {
        // The And blit must come first: it darkens the card's place through the mask before the
        // Invert blit brings in the card.
        Blit(backpic, 8, 16, 271, 117, m_mask, 0, 1, Rop::And);
        Blit(backpic, 7, 17, 270, 115, card, 1, 2, Rop::Invert);
    } else {
        Blit(backpic, 8, 11, 269, 116, m_mask, 1, 1, Rop::And);
        Blit(backpic, 7, 12, 268, 114, card, 2, 2, Rop::Invert);
    }
    QImage level = NewBitmap(273, 110);
    Blit(level, 0, 0, 273, 110, m_mask, 1, 350, Rop::Copy);
    // White parts of the level card leave the holder beneath them visible. For two decks at 60
    // percent the card lands on row 71.
    Blit(backpic, twoDeckHolder ? 5 : 4, plan.HolderF, 273, 110, level, 0, 0, Rop::And);
    return true;
}

// The loading function may run twice, and photo then holds the second result. Style 1 with number
// 945 reads trays/B/rr945.jpg under the program's folder. When neither try succeeds, backpic
// becomes null and an older picture does not linger.
TrayPhotoChoice DrillTrayPicture::DrawPhoto(int style, double p, TrayPhotoRule rule) {
    QImage photo;
    const TrayPhotoChoice c = ChooseDrillTrayPhoto(style, p, rule, [&](int shown, int number) {
        // Each style keeps its photos in its own folder: the numbers of A and B overlap.
        const std::filesystem::path path = m_programFolder / "trays" /
                                           std::string(1, static_cast<char>('A' + shown)) /
                                           ("rr" + std::to_string(number) + ".jpg");
        return photo.load(QtPath(path)) && !photo.isNull();
    });
    backpic = c.Number ? photo.convertToFormat(QImage::Format_RGB32) : QImage();
    return c;
}

}  // namespace ovanta
