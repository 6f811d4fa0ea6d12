#include "drills/DrillTrayPanel.h"

#include <QPainter>
#include <QWidget>

namespace ovanta {

// destpic: shows what was copied onto it, stretched to its size; blank once covered.
class DrillTrayPanel::Dest : public QWidget {
  public:
    explicit Dest(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    QImage Image;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(192, 192, 192));
        if (!Image.isNull()) p.drawImage(rect(), Image);
    }
};

DrillTrayPanel::DrillTrayPanel(DrillsHost& host, QWidget* parent)
    : QFrame(parent), m_host(host), m_picture(host.DataFolder, host.ProgramFolder, host.Notify) {
    setObjectName(QStringLiteral("picBox"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setStyleSheet(QStringLiteral("QFrame#picBox { background: rgb(192,192,192); }"));
    // destpic is a sibling placed over the frame, as the drill area places both.
    m_dest = new Dest(parent);
    m_dest->setObjectName(QStringLiteral("destpic"));
    hide();
    m_dest->hide();
}

DrillTrayPanel::~DrillTrayPanel() = default;

QWidget* DrillTrayPanel::destpic() const {
    return m_dest;
}

const QImage& DrillTrayPanel::Shown() const {
    return m_dest->Image;
}

void DrillTrayPanel::SetDrillTrayLayout(const DrillTrayContext& c) {
    DrillTrayInputs in;
    in.LookBits = m_host.Player ? m_host.Player->TrayLookBits : 0;
    in.CountDecks = c.CountDecks;
    in.Thickness = m_host.Player ? m_host.Player->TrayThickness : 1.0F;
    in.TrayStyle = m_host.Session.TrayStyle;
    in.SavedTrayStyle = m_host.Player ? m_host.Player->TrayStyle : 0;
    in.SavedSizeClass = c.SizeClass;
    in.DrillAreaWidth = c.DrillAreaWidth;
    in.PictureWidth = c.PictureWidth;
    in.InnerHeight = c.InnerHeight;
    if (m_host.Player) in.CardEdgeColor = static_cast<std::uint32_t>(m_host.Player->RedColor);
    m_layout = ovanta::SetDrillTrayLayout(in);
    // Kept with the player at the next save.
    if (m_host.Player && m_layout.ThicknessReset) m_host.Player->TrayThickness = 1.0F;
    setGeometry(m_layout.picBox.Left, m_layout.picBox.Top, m_layout.picBox.Width, m_layout.picBox.Height);
    m_dest->setGeometry(m_layout.destpic.Left, m_layout.destpic.Top, m_layout.destpic.Width,
                        m_layout.destpic.Height);
    m_picture.backpic = QImage();
}

void DrillTrayPanel::DrawDrillTray(double& p, const DrillTrayContext& c) {
    p = std::min(p, kTrayEmptiest);
    const int style = ValidTrayStyle(m_host.Session.TrayStyle);
    m_host.Session.TrayStyle = style;
    if (style == kDrawnTrayStyle) {
        const int gone = c.ShoeDecks * 52 - c.CardsLeft;
        m_picture.DrawDrawn(m_layout, p, gone, c.CountDecks == 2);
        // The boxes of the drawn tray, which a photo style shown before may have moved; a photo
        // style shown after places them again.
        setGeometry(m_layout.picBox.Left, m_layout.picBox.Top, m_layout.picBox.Width, m_layout.picBox.Height);
        m_dest->setGeometry(m_layout.destpic.Left, m_layout.destpic.Top, m_layout.destpic.Width,
                            m_layout.destpic.Height);
        return;
    }
    const auto place = [&](int shownStyle) {
        const DrillTrayPhotoBoxes boxes =
            PhotoTrayBoxes(shownStyle, m_layout.Thickness, x(), c.DrillAreaHeight);
        setGeometry(boxes.picBox.Left, boxes.picBox.Top, boxes.picBox.Width, boxes.picBox.Height);
        m_dest->setGeometry(boxes.destpic.Left, boxes.destpic.Top, boxes.destpic.Width, boxes.destpic.Height);
    };
    if (m_noPhotos && style == 0) {
        place(0);
        m_picture.backpic = QImage();
        return;
    }
    const TrayPhotoChoice choice = m_picture.DrawPhoto(style, p, TrayPhotoRule::Counting);
    place(choice.Style);
    if (choice.Style != style) {
        // The switched style holds for the session; the player's own style stays as chosen.
        m_host.Session.TrayStyle = choice.Style;
        if (m_host.SavePlayer) m_host.SavePlayer();
    }
    if (choice.Message && !m_noPhotos && m_host.Notify)
        m_host.Notify(QStringLiteral("Too many cards for selected tray style. Switching styles."));
    if (!choice.Number) m_noPhotos = true;
}

void DrillTrayPanel::DrawForShoe(const DrillTrayContext& c) {
    std::optional<double> p = DrillTrayEmptyPercent(c.CardsLeft, c.ShoeDecks, m_layout.CapacityDecks);
    if (!p) {
        // With one card gone the tray keeps its picture; a re-layout cleared it, so the tray is
        // drawn as it was before that card (a question right after the first card showed a blank box).
        if (!m_picture.backpic.isNull()) return;
        p = DrillTrayEmptyPercent(c.CardsLeft + 1, c.ShoeDecks, m_layout.CapacityDecks);
        if (!p) return;
    }
    double value = *p;
    DrawDrillTray(value, c);
}

void DrillTrayPanel::ShowTray() {
    m_dest->Image = m_picture.backpic;
    show();
    m_dest->show();
    m_dest->raise();
    m_dest->update();
}

void DrillTrayPanel::HideTray() {
    hide();
    m_dest->hide();
    // No persistent image: a hidden destpic is blank until the next copy.
    m_dest->Image = QImage();
}

}  // namespace ovanta
