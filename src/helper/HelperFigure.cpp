#include "helper/HelperFigure.h"

#include <qpa/qplatformnativeinterface.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBitmap>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <algorithm>
#include <optional>

#include "helper/HelperBalloon.h"
#include "helper/HelperModel.h"
#include "platform/SpeechVoice.h"

namespace ovanta {
namespace {

constexpr int kGestureCount = 7;
constexpr int kFrameMs = 220;
constexpr int kGestureMs = 900;
constexpr int kRestMs = 250;

int SpeakingMs(const QString& text) {
    return std::clamp(800 + 55 * static_cast<int>(text.size()), 1200, 15000);
}

// Every pixel that is not fully clear.
QRegion Outline(const QImage& pose) {
    QImage shape(pose.size(), QImage::Format_Mono);
    shape.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});  // 1: black, inside the mask
    shape.fill(0);
    for (int y = 0; y < pose.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pose.constScanLine(y));
        for (int x = 0; x < pose.width(); ++x)
            if (qAlpha(line[x]) > 0) shape.setPixel(x, y, 1);
    }
    return QRegion(QBitmap::fromImage(shape));
}

}  // namespace

bool SeeThroughWindowsShow(const QString& platform, bool compositorRunning) {
    return platform != QLatin1String("xcb") || compositorRunning;
}

bool SeeThroughWindowsShow() {
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb")) return SeeThroughWindowsShow(platform, false);
    // The X platform answers whether a manager holds the screen's compositing selection.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = QGuiApplication::primaryScreen();
    const bool running = native != nullptr && screen != nullptr &&
                         native->nativeResourceForScreen("compositingEnabled", screen) != nullptr;
    return SeeThroughWindowsShow(platform, running);
}

const QStringList& HelperFigure::Gestures() {
    static const QStringList names = {QStringLiteral("Greet"),       QStringLiteral("RestPose"),
                                      QStringLiteral("GestureLeft"), QStringLiteral("GestureRight"),
                                      QStringLiteral("GestureUp"),   QStringLiteral("GestureDown"),
                                      QStringLiteral("ShowHands")};
    return names;
}

HelperFigure::HelperFigure(QWidget* parent)
    // Mouse only (her menu): the keys stay with the window a person plays in. Placed by us alone: a
    // window manager keeps the windows it manages on the screen, and stood her over the table's
    // controls where she was sent off it.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint),
      m_balloon(new HelperBalloon(this)) {
    setAttribute(Qt::WA_TranslucentBackground, SeeThroughWindowsShow());
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Mira"));
    m_step.setSingleShot(true);
    connect(&m_step, &QTimer::timeout, this, &HelperFigure::Finish);
    m_animate.setInterval(kFrameMs);
    connect(&m_animate, &QTimer::timeout, this, [this] {
        m_frame = 1 - m_frame;
        Redraw();
    });
    // Now and then, while idle in the rest pose, the figure blinks.
    m_idleTimer.setInterval(4000);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] {
        if (!m_idle || m_busy || m_gesture != QLatin1String("RestPose")) return;
        m_frame = 1;
        Redraw();
        QTimer::singleShot(180, this, [this] {
            if (!m_busy) m_frame = 0;
            Redraw();
        });
    });
    m_idleTimer.start();
}

HelperFigure::~HelperFigure() = default;

bool HelperFigure::Load(const QString& sheetPath) {
    QImage sheet(sheetPath);
    if (sheet.isNull() || sheet.width() <= 0 || sheet.height() != sheet.width() / 2 * kGestureCount)
        return false;
    m_sheet = sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_size = sheet.width() / 2;
    setFixedSize(m_size, m_size);
    m_outlines.clear();
    m_outlineShown = -1;
    for (int gesture = 0; gesture < kGestureCount; ++gesture)
        for (int frame = 0; frame < 2; ++frame)
            m_outlines.push_back(Outline(Frame(gesture, frame)));
    Redraw();
    return true;
}

QImage HelperFigure::Frame(int gesture, int frame) const {
    return m_sheet.copy(frame * m_size, gesture * m_size, m_size, m_size);
}

void HelperFigure::Speak(const QString& text, bool balloon, std::function<void()> seen) {
    m_requests << QStringLiteral("Speak ") + text;
    m_queue.push_back({true, text, balloon, std::move(seen)});
    if (!m_busy) Next();
}

void HelperFigure::Play(const QString& gesture) {
    m_requests << QStringLiteral("Play ") + gesture;
    m_queue.push_back({false, gesture, true, {}});
    if (!m_busy) Next();
}

void HelperFigure::Stop() {
    m_requests << QStringLiteral("Stop");
    m_queue.clear();
    m_step.stop();
    m_animate.stop();
    if (m_speech) m_speech->Stop();
    m_balloon->hide();
    m_busy = false;
    m_frame = 0;
    Redraw();
}

QString HelperFigure::BalloonText() const {
    return m_balloon->Text();
}

bool HelperFigure::BalloonShown() const {
    return m_balloon->isVisible();
}

void HelperFigure::Next() {
    if (m_queue.empty()) {
        m_busy = false;
        return;
    }
    m_busy = true;
    const Request request = m_queue.front();
    m_queue.pop_front();
    if (!request.speak) {
        m_balloon->hide();
        m_gesture = Gestures().contains(request.text) ? request.text : QStringLiteral("RestPose");
        m_frame = 0;
        const bool rest = m_gesture == QLatin1String("RestPose");
        if (!rest) m_animate.start();
        Redraw();
        m_step.start(rest ? kRestMs : kGestureMs);
        return;
    }
    m_animate.stop();
    if (!isVisible() || !WhollyOnScreen()) {
        // Where the user cannot see her, her words would come from nowhere: dropped, not said.
        m_balloon->hide();
        m_requests << QStringLiteral("Unsaid ") + request.text;
        m_step.start(0);
        return;
    }
    m_balloon->SetText(request.text);
    const bool shown = request.balloon && PlaceBalloon();
    if (shown) {
        m_balloon->show();
        m_balloon->raise();
    } else {
        m_balloon->hide();
    }
    // Said where the user sees it: in her balloon, or beside the text the screen shows itself.
    if ((shown || !request.balloon) && request.seen) request.seen();
    if (m_voice && !m_speech && m_speechSource) m_speech = m_speechSource();
    if (m_voice && m_speech) m_speech->Say(request.text);
    m_step.start(SpeakingMs(request.text));
}

void HelperFigure::Finish() {
    m_animate.stop();
    m_frame = 0;
    Redraw();
    // The balloon stays while speech is still going; it goes with the next request.
    if (!m_queue.empty() && !m_queue.front().speak) m_balloon->hide();
    if (m_queue.empty() && !(m_speech && m_speech->Speaking())) m_balloon->hide();
    Next();
}

std::vector<HelperBox> DialogControlBoxes() {
    std::vector<HelperBox> boxes;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isMinimized() || qobject_cast<const QDialog*>(w) == nullptr) continue;
        for (const QWidget* control : w->findChildren<QWidget*>()) {
            // A tab bar takes clicks on its tabs, though it holds its (hidden) scroll buttons.
            const bool tabs = qobject_cast<const QTabBar*>(control) != nullptr;
            if (!control->isVisible() || !control->isEnabled() ||
                (!tabs && !control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()))
                continue;
            // A picture takes no click: her words may stand over one (a page that is one picture).
            if (const auto* label = qobject_cast<const QLabel*>(control);
                label != nullptr && !label->pixmap().isNull())
                continue;
            const QPoint at = control->mapToGlobal(QPoint(0, 0));
            boxes.push_back({at.x(), at.y(), control->width(), control->height()});
        }
        // The window's own buttons lie in the title bar the window manager draws above it.
        const QRect frame = w->frameGeometry();
        const int titleBar = w->geometry().top() - frame.top();
        if (titleBar > 0) boxes.push_back({frame.x(), frame.y(), frame.width(), titleBar});
    }
    return boxes;
}

std::vector<HelperBox> InputBoxesOf(const QWidget& window) {
    std::vector<HelperBox> boxes;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || (qobject_cast<const QAbstractButton*>(control) == nullptr &&
                                      qobject_cast<const QLineEdit*>(control) == nullptr &&
                                      qobject_cast<const QAbstractItemView*>(control) == nullptr &&
                                      qobject_cast<const QTabBar*>(control) == nullptr &&
                                      qobject_cast<const QAbstractSlider*>(control) == nullptr &&
                                      qobject_cast<const QAbstractSpinBox*>(control) == nullptr &&
                                      qobject_cast<const QComboBox*>(control) == nullptr))
            continue;
        const QPoint at = control->mapToGlobal(QPoint(0, 0));
        boxes.push_back({at.x(), at.y(), control->width(), control->height()});
    }
    return boxes;
}

std::vector<HelperBox> DialogInputBoxes() {
    std::vector<HelperBox> boxes;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isMinimized() || qobject_cast<const QDialog*>(w) == nullptr) continue;
        const std::vector<HelperBox> inputs = InputBoxesOf(*w);
        boxes.insert(boxes.end(), inputs.begin(), inputs.end());
    }
    return boxes;
}

QSize HelperFigure::ScreenSize() const {
    if (m_screenSize) return m_screenSize();
    return screen() != nullptr ? screen()->geometry().size() : QSize(1 << 20, 1 << 20);
}

bool HelperFigure::WhollyOnScreen() const {
    const QRect at = frameGeometry();
    return QRect(QPoint(0, 0), ScreenSize()).contains(at);
}

bool HelperFigure::PlaceBalloon() {
    // Her words point at her: with her off the screen they would point at nothing.
    if (!WhollyOnScreen()) {
        m_balloon->hide();
        return false;
    }
    // Over the figure where the dialogs on the screen leave room (their controls would lie under it),
    // else hidden.
    std::vector<HelperBox> dialogs;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized() && qobject_cast<const QDialog*>(w) != nullptr) {
            const QRect r = w->frameGeometry();
            dialogs.push_back({r.x(), r.y(), r.width(), r.height()});
        }
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QSize screenSize = ScreenSize();
    const auto clearOf = [&](const std::vector<HelperBox>& obstacles) {
        return HelperBalloonClearPlace(
            {origin.x(), origin.y(), width(), height()}, HelperBalloon::FullWidth(),
            HelperBalloon::LeastWidth(), [this](int w) { return m_balloon->HeightAt(w); }, obstacles,
            screenSize.width(), screenSize.height());
    };
    std::optional<HelperBalloonPlace> place = clearOf(dialogs);
    // A dialog as large as the screen: her words go where none of its controls lies under them, a
    // list or tree taking clicks as a whole, not only where its scroll bars lie.
    const std::vector<HelperBox> inputs = dialogs.empty() ? std::vector<HelperBox>{} : DialogInputBoxes();
    if (!place && !dialogs.empty()) {
        std::vector<HelperBox> controls = DialogControlBoxes();
        controls.insert(controls.end(), inputs.begin(), inputs.end());
        place = clearOf(controls);
    }
    // A small screen with a large dialog (User Setup at 800x600): her words stand apart from her,
    // under or over the dialog, else where they cover no button, box to type in or list.
    if (!place && !dialogs.empty()) {
        const HelperBox figure{origin.x(), origin.y(), width(), height()};
        const auto heightFor = [this](int w) { return m_balloon->HeightAt(w); };
        place = HelperBalloonApartPlace(figure, HelperBalloon::FullWidth(), heightFor, dialogs, dialogs,
                                        screenSize.width(), screenSize.height());
        if (!place)
            place = HelperBalloonApartPlace(figure, HelperBalloon::FullWidth(), heightFor, dialogs, inputs,
                                            screenSize.width(), screenSize.height());
        if (!place) place = clearOf(inputs);
    }
    if (!place) {
        m_balloon->hide();
        return false;
    }
    m_balloon->SetWidth(place->W);
    m_balloon->SetTail(place->TailDown, place->TailX);
    m_balloon->move(place->X, place->Y);
    return true;
}

void HelperFigure::Redraw() {
    // The window takes the outline of the pose it shows: without a compositor its see-through
    // parts would show black over the window behind.
    const int row = std::max(0, static_cast<int>(Gestures().indexOf(m_gesture)));
    const int shown = 2 * row + m_frame;
    if (shown != m_outlineShown && shown < static_cast<int>(m_outlines.size())) {
        m_outlineShown = shown;
        setMask(m_outlines[static_cast<std::size_t>(shown)]);
    }
    update();
}

void HelperFigure::paintEvent(QPaintEvent*) {
    if (m_sheet.isNull()) return;
    QPainter p(this);
    const int row = std::max(0, static_cast<int>(Gestures().indexOf(m_gesture)));
    p.drawImage(0, 0, Frame(row, m_frame));
}

void HelperFigure::contextMenuEvent(QContextMenuEvent* event) {
    emit MenuOpening();
    QMenu menu(this);
    menu.addAction(QStringLiteral("Explain (repeat)"), this, &HelperFigure::ExplainRequested);
    menu.addAction(QStringLiteral("Options"), this, &HelperFigure::OptionsRequested);
    menu.addSeparator();
    QAction* voice = menu.addAction(QStringLiteral("No Voice explanations"));
    voice->setCheckable(true);
    voice->setChecked(m_noVoice);
    connect(voice, &QAction::toggled, this, [this](bool on) { emit OptionToggled(196, on); });
    QAction* hidden = menu.addAction(QStringLiteral("Do not display Mira during play"));
    hidden->setCheckable(true);
    hidden->setChecked(m_hiddenInPlay);
    connect(hidden, &QAction::toggled, this, [this](bool on) { emit OptionToggled(197, on); });
    menu.exec(event->globalPos());
}

// "If I am in the way, you can move me": the figure is dragged with the left button.
void HelperFigure::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_dragFrom = event->globalPosition().toPoint() - pos();
}

void HelperFigure::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - m_dragFrom);
}

void HelperFigure::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Stays on top even where no window manager keeps it there: windows opened later (the table,
    // the backdrop) would cover it.
    if (isVisible()) raise();
    if (m_balloon->isVisible()) PlaceBalloon();
}

void HelperFigure::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    raise();
}

void HelperFigure::hideEvent(QHideEvent* event) {
    m_balloon->hide();
    QWidget::hideEvent(event);
}

}  // namespace ovanta
