/*
 * Shows two shoe-track pictures on the table and an enlarged one that follows the pointer.
 * DrawShoeTrack asks the input function for the current state, has BuildShoeTrack turn it into
 * boxes, and paints these into images that the picture widgets display. Pointer moves over a small
 * picture go to PointerAt, which fills and shows the magnifier panel or, once it is up, moves it.
 * Moves over the table itself arrive in eventFilter, which hides the panel.
 */
#include "shuffle/ShoeTrackView.h"

#include <QMouseEvent>
#include <QPainter>

#include "layout/ShoeTrackPlaces.h"

namespace ovanta {

namespace {
constexpr int kPictureWidth = kShoeTrackWidth;
constexpr int kPanelWidth = 68;
constexpr int kPanelHeight = 104;

// Red is the low byte here, while Qt's QRgb keeps blue there, so the value has to be taken apart.
QColor ColorOf(std::uint32_t c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}
}  // namespace

QImage PaintTrackBoxes(int width, int height, const std::vector<TrackBox>& boxes) {
    // At least one pixel each way, because QPainter cannot paint on a null image.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (const TrackBox& b : boxes) {
        const int x0 = std::min(b.X0, b.X1), x1 = std::max(b.X0, b.X1);
        const int y0 = std::min(b.Y0, b.Y1), y1 = std::max(b.Y0, b.Y1);
        // A QRect made from two points includes both corners: x from 2 to 5 fills 4 pixels.
        painter.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), ColorOf(b.Color));
    }
    return image;
}

ShoeTrackPicture::ShoeTrackPicture(ShoeTrackView& view, int index, QWidget* parent)
    : QWidget(parent), m_view(view), m_index(index) {
    setObjectName(QStringLiteral("PicST(%1)").arg(index));
    // Without tracking, Qt sends move events only while a button is held, and hovering would do
    // nothing.
    setMouseTracking(true);
}

void ShoeTrackPicture::SetImage(QImage image) {
    m_image = std::move(image);
    // The widget takes the image's size; PointerAt and ClearPictures rely on this when they read
    // the height.
    resize(m_image.size());
    update();
}

void ShoeTrackPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void ShoeTrackPicture::mouseMoveEvent(QMouseEvent* event) {
    // The event stays accepted, so it does not travel on to the table, where eventFilter would
    // hide the magnifier again.
    if (m_index < 2) m_view.PointerAt(m_index, static_cast<int>(event->position().y()));
}

ShoeTrackView::ShoeTrackView(QWidget& table, std::function<ShoeTrackInput()> input)
    : QObject(&table), m_table(&table), m_input(std::move(input)) {
    m_pictures[0] = new ShoeTrackPicture(*this, 0, &table);
    m_pictures[1] = new ShoeTrackPicture(*this, 1, &table);
    m_panel = new QWidget(&table);
    m_panel->setObjectName(QStringLiteral("PicSTH"));
    m_panel->resize(kPanelWidth, kPanelHeight);
    m_panel->setStyleSheet(QStringLiteral("background:black;"));
    // As a child of the panel, the enlarged picture is clipped to it and shows and hides with it.
    m_pictures[2] = new ShoeTrackPicture(*this, 2, m_panel);
    for (QWidget* w : {static_cast<QWidget*>(m_pictures[0]), static_cast<QWidget*>(m_pictures[1]), m_panel})
        w->hide();
    table.installEventFilter(this);
}

bool ShoeTrackView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::MouseMove && m_panel->isVisible()) HideMagnifier();
    // The base filter returns false, so the table still gets the event.
    return QObject::eventFilter(watched, event);
}

void ShoeTrackView::Place(int decks) {
    const QWidget* table = m_table;  // read the guarded pointer once
    if (table == nullptr) return;
    const std::array<Rect16, 2> places = ShoeTrackPlaces(table->width(), table->height(), decks);
    for (std::size_t i = 0; i < places.size(); ++i)
        m_pictures[i]->move(places[i].Left, places[i].Top);
}

void ShoeTrackView::DrawShoeTrack() {
    const ShoeTrackInput in = m_input();
    const ShoeTrackPictures pics = BuildShoeTrack(in);
    m_pictures[0]->SetImage(PaintTrackBoxes(kPictureWidth, pics.Height, pics.Left));
    m_pictures[1]->SetImage(PaintTrackBoxes(kPictureWidth, pics.Height, pics.Right));
    Place(in.Decks);
    // A redraw never takes away a picture the tracking panel or the pointer's hover shows: the
    // panel's switches redraw them, and the user must see what a switch changed. Whoever showed
    // a picture hides it as it goes.
    for (std::size_t i = 0; i < 2; ++i) {
        m_pictures[i]->setVisible(in.Display.AlwaysVisible || m_pictures[i]->isVisible());
        m_pictures[i]->raise();
    }
}

void ShoeTrackView::ClearPictures() {
    const int h = m_pictures[0]->height();
    m_pictures[0]->SetImage(PaintTrackBoxes(kPictureWidth, h, {}));
    m_pictures[1]->SetImage(PaintTrackBoxes(kPictureWidth, h, {}));
}

void ShoeTrackView::PointerAt(int index, int y) {
    const ShoeTrackInput in = m_input();
    if (!in.Display.MagnifierOn || index < 0 || index > 1) return;
    ShoeTrackPicture* small = m_pictures[static_cast<std::size_t>(index)];
    // The first move fills and shows the panel; later moves only shift it. A redraw of the small
    // pictures therefore reaches the magnifier when it is next opened.
    if (m_panel->isHidden()) {
        const int height = 4 * small->height();
        m_pictures[2]->SetImage(PaintTrackBoxes(kPanelWidth, height, BuildMagnified(in, index)));
        m_panel->show();
        m_panel->raise();
        return;
    }
    // The enlarged row under the pointer sits 50 pixels below the panel's top.
    m_pictures[2]->move(0, 50 - 4 * y);
    const int top = small->y() + y - m_panel->height() / 2;
    const int left = index == 0 ? small->width() : small->x() - m_panel->width();
    m_panel->move(left, top);
}

void ShoeTrackView::HideMagnifier() {
    m_panel->hide();
    // SetImage restores the full height when the magnifier opens again.
    m_pictures[2]->resize(m_pictures[2]->width(), 1);
}

}  // namespace ovanta
