/*
 * Holds the painted widgets that the drill windows share, along with helpers for saving, answer
 * keys and closing. Each widget stores what its setters receive and paints from that copy when Qt
 * asks for it. DrillCardsView also keeps a finished picture, which it rebuilds when a setter has
 * marked it stale or the widget's size has changed; the pad, clock and tape paint afresh each
 * time. AddDrillGauges puts the clock, tape and counters into one column and returns pointers so
 * that the window can update them.
 */
#include "drills/DrillWidgets.h"

#include "drills/DrillFormKit.h"

#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <map>

#include "drills/DrillCardImages.h"
#include "drills/DrillsHost.h"

namespace ovanta {

namespace {

// Ranks outside 1 to 13 are clamped, which keeps the table index within bounds.
QString RankText(int rank) {
    static const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(kRanks[std::clamp(rank, 1, 13) - 1]);
}

// Codes run through the suits in blocks of 13, starting at 1: code 27 gives suit 2 and rank 1, the
// ace of diamonds. Code 53 wraps round to the ace of spades.
void PaintCard(QPainter& p, const QRect& box, int code) {
    const int suit = ((code - 1) / 13) % 4;
    const int rank = (code - 1) % 13 + 1;
    static const QChar kSuits[] = {QChar(0x2660), QChar(0x2665), QChar(0x2666), QChar(0x2663)};
    const QColor ink = (suit == 1 || suit == 2) ? QColor(200, 0, 0) : Qt::black;
    QPainterPath path;
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it is drawn sharp and
    // stays inside the box.
    path.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), box.width() / 12.0, box.width() / 12.0);
    p.fillPath(path, Qt::white);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawPath(path);
    p.setPen(ink);
    QFont f = p.font();
    f.setBold(true);
    // Text is sized from the shorter side, so a sideways card gets the same lettering as an
    // upright one. The lower limit keeps the font size positive for tiny boxes.
    f.setPixelSize(std::max(8, std::min(box.width(), box.height()) / 5));
    p.setFont(f);
    const QString corner = RankText(rank) + QStringLiteral("\n") + kSuits[suit];
    const int m = std::max(2, std::min(box.width(), box.height()) / 16);
    p.drawText(box.adjusted(m, m, -m, -m), Qt::AlignLeft | Qt::AlignTop, corner);
    f.setPixelSize(std::max(10, std::min(box.width(), box.height()) / 2));
    p.setFont(f);
    p.drawText(box, Qt::AlignCenter, QString(kSuits[suit]));
}

}  // namespace

// The palette colour alone would not show on a plain child widget; auto-fill makes Qt paint it
// before the widget's own painting.
void FillBackground(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

// SavePlayer returns an empty text on success and a message on failure, which is passed on to the
// user when Notify is set.
void SaveDrillPlayer(DrillsHost& host) {
    if (!host.SavePlayer) return;
    const QString failed = host.SavePlayer();
    if (!failed.isEmpty() && host.Notify) host.Notify(failed);
}

// With Num Lock off the keypad sends navigation keys, which are turned back into their digits
// here. The modifier check keeps the separate arrow keys from counting as digits. Other keys give
// their first character in upper case, or a zero character when they have no text.
char DrillAnswerKey(const QKeyEvent& event) {
    if (event.modifiers() & Qt::KeypadModifier) {
        static const std::map<int, char> kKeypad = {
            {Qt::Key_End, '1'},  {Qt::Key_Down, '2'},  {Qt::Key_PageDown, '3'},
            {Qt::Key_Left, '4'}, {Qt::Key_Clear, '5'}, {Qt::Key_Right, '6'},
            {Qt::Key_Home, '7'}, {Qt::Key_Up, '8'},    {Qt::Key_PageUp, '9'}};
        const auto it = kKeypad.find(event.key());
        if (it != kKeypad.end()) return it->second;
    }
    return event.text().isEmpty() ? '\0' : event.text().at(0).toUpper().toLatin1();
}

// Returns false when nothing is running or waiting, and the caller may then close at once. True
// means that the run has been ended and the window will close by itself with result, so the caller
// must not close it now.
bool EndRunBeforeClosing(QDialog& window, DrillFrame& frame, int ownWaits, int result,
                         const std::function<void()>& endRun) {
    if (!frame.Running && frame.LoopDepth <= 0 && ownWaits <= 0) return false;
    endRun();
    frame.EndDrill();
    // Closing waits for the event loop, so the calls now on the stack can return first. With the
    // window as the timer's context, the call is dropped if the window is destroyed before then.
    QTimer::singleShot(0, &window, [&window, result] { window.done(result); });
    return true;
}

// The widgets are created without a parent. They get one, and with it an owner, when column
// belongs to a widget's layout.
DrillGauges AddDrillGauges(QVBoxLayout& column, int clockSize) {
    DrillGauges g;
    g.Clock = new DrillClockDial;
    g.Clock->setMinimumSize(clockSize, clockSize);
    column.addWidget(g.Clock, 3);
    g.Tape = new DrillTape;
    g.Tape->setMinimumHeight(80);
    column.addWidget(g.Tape, 2);
    auto* counters = new QGridLayout;
    g.Rounds = DrillOdometer(5);
    g.Seconds = DrillOdometer(6);
    g.Accuracy = new QLabel(QStringLiteral("0%"));
    g.Speed = new QLabel(QStringLiteral(" "));
    for (QLabel* l : {g.Accuracy, g.Speed}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Labels and values are paired by index, so both arrays must keep the same order and length.
    const char* names[] = {"Rounds:", "Seconds:", "Accuracy:", "Speed:"};
    QWidget* values[] = {g.Rounds, g.Seconds, g.Accuracy, g.Speed};
    for (int i = 0; i < 4; ++i) {
        counters->addWidget(new QLabel(QString::fromLatin1(names[i])), i, 0);
        counters->addWidget(values[i], i, 1);
    }
    column.addLayout(counters);
    return g;
}

// The digit count limits what can be shown: five digits reach 99999.
QLCDNumber* DrillOdometer(int digits) {
    auto* lcd = new QLCDNumber(digits);
    lcd->setSegmentStyle(QLCDNumber::Flat);
    lcd->setStyleSheet(QStringLiteral("background: black; color: white;"));
    lcd->setMinimumHeight(26);
    return lcd;
}

DrillCardsView::DrillCardsView(QWidget* parent) : QWidget(parent) {
    // Qt skips clearing the background, which avoids flicker; this needs paintEvent to cover the
    // whole widget, and the picture is made to the widget's size for that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The cards are only stored and marked stale, so several changes before the next paint cost one
// rebuild.
void DrillCardsView::SetCards(std::vector<DrillTableCard> cards, int cardWidth, int cardHeight) {
    m_cards = std::move(cards);
    m_width = cardWidth;
    m_height = cardHeight;
    m_stale = true;
    update();
}

void DrillCardsView::ReShow() {
    m_stale = false;
    m_picture = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    m_picture.fill(m_back);
    // The card images are used only when their size equals the size asked for; otherwise the cards
    // are drawn with PaintCard below.
    if (m_images && m_images->Usable() && m_images->CardSize() == PixelSize{m_width, m_height}) {
        m_images->DrawCards(m_picture, m_form, m_cards);
        return;
    }
    QPainter p(&m_picture);
    p.setRenderHint(QPainter::Antialiasing);
    for (const DrillTableCard& c : m_cards) {
        // A sideways card lies centred on the upright box and shares its bottom edge.
        const QRect box =
            c.Sideways ? QRect(c.X - (m_height - m_width) / 2, c.Y + m_height - m_width, m_height, m_width)
                       : QRect(c.X, c.Y, m_width, m_height);
        // A sideways 71 by 96 card is drawn at X - 12 and Y + 25, 96 wide and 71 high, so it ends
        // at Y + 96 like an upright one. Later cards cover earlier ones.
        PaintCard(p, box, c.Code);
    }
}

void DrillCardsView::paintEvent(QPaintEvent*) {
    if (m_stale || m_picture.size() != size()) ReShow();
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}

// images may be null, and the view then paints its own cards. The pointer is used again at later
// repaints, so the object must live as long as it is set here.
void DrillCardsView::SetImages(DrillCardImages* images, std::string form) {
    m_images = images;
    m_form = std::move(form);
    m_stale = true;
    update();
}

void DrillCardsView::SetBackground(const QColor& colour) {
    // An unchanged colour returns early and spares rebuilding the picture.
    if (colour == m_back) return;
    m_back = colour;
    m_stale = true;
    update();
}

AnswerPadView::AnswerPadView(QWidget* parent) : QWidget(parent) {}

// Sets every face back to idle, so a new pad starts without marks from the last one. Faces and
// labels are both stored row by row.
void AnswerPadView::DrawPad(int rows, int columns, std::vector<QString> labels) {
    m_rows = rows;
    m_columns = columns;
    m_labels = std::move(labels);
    m_faces.assign(static_cast<std::size_t>(rows * columns), Idle);
    setFixedSize(columns * kPadCellWidth, rows * kPadCellHeight);
    update();
}

void AnswerPadView::SetFace(int row, int column, Face face) {
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns) return;
    m_faces[static_cast<std::size_t>(row * m_columns + column)] = face;
    // repaint draws at once, where update would wait for the event loop, so a pressed face shows
    // even if the caller goes on working.
    repaint();
}

void AnswerPadView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c) {
            const std::size_t i = static_cast<std::size_t>(r * m_columns + c);
            // The face's value is the index into kFields, so the colours must stay in the order of
            // the Face values.
            const Face face = m_faces[i];
            static const QColor kFields[] = {QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 0, 0),
                                             QColor(0, 255, 0), QColor(255, 255, 0)};
            const bool sunken = face == RightPressed || face == WrongPressed || face == NearPressed;
            const QRect cell(c * kPadCellWidth, r * kPadCellHeight, kPadCellWidth, kPadCellHeight);
            // A 1-pixel outline, a 2-pixel bevel and a 36 x 28 field; the outline's corners take
            // the pad's grey, where a click does nothing.
            p.fillRect(cell, Qt::black);
            const QRect inner = cell.adjusted(1, 1, -1, -1);
            // The bevel comes from overlapping fills: this one remains visible as 2 pixels at the
            // top and left, the next as 2 pixels at the right and bottom. Swapping their colours
            // makes the button look pressed.
            p.fillRect(inner, sunken ? QColor(128, 128, 128) : Qt::white);
            p.fillRect(inner.adjusted(2, 2, 0, 0), sunken ? Qt::white : QColor(128, 128, 128));
            p.fillRect(inner.adjusted(2, 2, -2, -2), kFields[face]);
            p.setPen(QColor(192, 192, 192));
            p.drawPoint(cell.topLeft());
            p.drawPoint(cell.topRight());
            p.drawPoint(cell.bottomLeft());
            p.drawPoint(cell.bottomRight());
            p.setPen(face == Idle || face == WrongPressed ? Qt::white : Qt::black);
            // A pad with fewer labels than cells leaves the remaining cells blank.
            p.drawText(cell, Qt::AlignCenter, i < m_labels.size() ? m_labels[i] : QString());
        }
}

// Clicked receives pixels within the pad, not a row and column; the receiver has to work out the
// cell.
void AnswerPadView::mousePressEvent(QMouseEvent* event) {
    if (Clicked) Clicked(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
}

DrillClockDial::DrillClockDial(QWidget* parent) : QWidget(parent) {}

void DrillClockDial::SetSeconds(int seconds) {
    m_seconds = seconds;
    update();
}

void DrillClockDial::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Taking 8 off leaves a 4-pixel margin, so the 3-pixel rim is not cut off at the edge.
    const int side = std::min(width(), height()) - 8;
    const QPointF centre(width() / 2.0, height() / 2.0);
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(QColor(250, 250, 240));
    p.drawEllipse(centre, side / 2.0, side / 2.0);
    for (int i = 0; i < 60; ++i) {
        // Angles start at twelve o'clock and run clockwise, hence sine for x and minus cosine for
        // y: i = 15 points straight right.
        const double a = i * 6.0 * M_PI / 180.0;
        const double outer = side / 2.0 - 3;
        const double inner = outer - (i % 5 == 0 ? 8 : 3);
        p.setPen(QPen(Qt::black, i % 5 == 0 ? 2 : 1));
        p.drawLine(centre + QPointF(inner * std::sin(a), -inner * std::cos(a)),
                   centre + QPointF(outer * std::sin(a), -outer * std::cos(a)));
    }
    auto needle = [&](double turns, double length, const QColor& colour, int width) {
        const double a = turns * 2 * M_PI;
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, centre + QPointF(length * std::sin(a), -length * std::cos(a)));
    };
    // A negative time is shown by its size, with a red seconds needle as the only sign. 754
    // seconds put the minute needle at 12 and the seconds needle at 34; the minute needle moves in
    // whole minutes and starts over after an hour.
    const int s = std::abs(m_seconds);
    needle((s / 60 % 60) / 60.0, side * 0.30, Qt::black, 4);
    needle((s % 60) / 60.0, side * 0.42, m_seconds < 0 ? Qt::red : QColor(0, 0, 160), 2);
}

DrillTape::DrillTape(QWidget* parent) : QWidget(parent) {}

void DrillTape::SetTraces(std::vector<double> accuracy, std::vector<double> speed) {
    m_accuracy = std::move(accuracy);
    m_speed = std::move(speed);
    update();
}

void DrillTape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setPen(QColor(0, 80, 0));
    for (int y = 0; y < height(); y += 10)
        p.drawLine(0, y, width(), y);
    auto trace = [&](const std::vector<double>& values, double top, const QColor& colour) {
        p.setPen(QPen(colour, 1.5));
        // Each sample takes 3 pixels and only the newest that fit are drawn: a tape 300 pixels
        // wide shows the last 100. Fewer than two samples draw no line.
        const int shown = std::min<int>(static_cast<int>(values.size()), width() / 3);
        const std::size_t first = values.size() - static_cast<std::size_t>(shown);
        for (int i = 1; i < shown; ++i) {
            const auto y = [&](double v) {
                // Values beyond the scale stay at the edge instead of leaving the tape. On a tape
                // 80 high, an accuracy of 50 lies at 78 - 38 = 40.
                return height() - 2 - std::clamp(v / top, 0.0, 1.0) * (height() - 4);
            };
            p.drawLine(QPointF((i - 1) * 3.0, y(values[first + i - 1])),
                       QPointF(i * 3.0, y(values[first + i])));
        }
    };
    trace(m_accuracy, 100.0, QColor(0, 255, 0));
    trace(m_speed, 60.0, QColor(255, 255, 0));
    QFont caption = p.font();
    caption.setPixelSize(9);
    p.setFont(caption);
    p.setPen(QColor(160, 160, 160));
    p.drawText(rect().adjusted(2, 0, -2, -1), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Speed & Accuracy Tape"));
    if (m_mark.isEmpty()) return;
    const int samples = static_cast<int>(std::max(m_accuracy.size(), m_speed.size()));
    // x is 0 while the first sample is still on the tape and negative once it has scrolled off, so
    // the mark stands at the left edge and then disappears. The longer of the two traces decides.
    const int x = -3 * std::max(0, samples - width() / 3);
    if (x < 0) return;
    p.setPen(QColor(255, 255, 255));
    p.drawLine(x, 0, x, height());
    p.drawText(x + 2, 10, m_mark);
}

// An empty label removes the mark.
void DrillTape::SetStartMark(const QString& label) {
    m_mark = label;
    update();
}

}  // namespace ovanta
