#include "shell/WindowFit.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace ovanta {

namespace {

// A title bar and borders a window manager may add around the client area.
constexpr QSize kFrameRoom(8, 32);

QRect FreeArea(const QWidget& window) {
    QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The whole size of what a scroll area holds: a content laid out by hand gives no hint, only the
// size it is fixed at.
QSize ContentSize(const QWidget& content) {
    return content.sizeHint().expandedTo(content.minimumSizeHint()).expandedTo(content.minimumSize());
}

class RoomyScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    // The plain area caps its hint at a few dozen lines of text; this one asks for all it holds.
    QSize sizeHint() const override {
        if (widget() == nullptr) return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return ContentSize(*widget()) + QSize(frame, frame);
    }
};

// A column that scrolls down only: never narrower than what it holds and its scroll bar.
class ColumnScrollArea : public RoomyScrollArea {
  public:
    using RoomyScrollArea::RoomyScrollArea;
    QSize minimumSizeHint() const override {
        const QSize least = RoomyScrollArea::minimumSizeHint();
        if (widget() == nullptr) return least;
        const int bar = verticalScrollBar()->sizeHint().width();
        return {ContentSize(*widget()).width() + 2 * frameWidth() + bar, least.height()};
    }
};

}  // namespace

QScrollArea* ScrollWhereNoRoom(QWidget* content, QWidget* parent) {
    auto* area = new RoomyScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

QScrollArea* ScrollDownWhereNoRoom(QWidget* content, QWidget* parent) {
    auto* area = new ColumnScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    return area;
}

QSize ScreenRoom(const QWidget& window) {
    return FreeArea(window).size() - kFrameRoom;
}

void FitToScreen(QWidget& window) {
    if (window.isFullScreen()) return;
    // Without a window manager nothing maximises a window: it takes the screen's room itself.
    if (window.isMaximized()) {
        window.resize(ScreenRoom(window).expandedTo(window.minimumSize()).boundedTo(window.maximumSize()));
        window.move(FreeArea(window).topLeft());
        // A new size or place ends the maximised state: the window asks for it again, so that a
        // window manager (or the platform) still gives it the whole free area.
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        return;
    }
    const QRect area = FreeArea(window);
    const QSize room = ScreenRoom(window);
    QSize wanted = window.size();
    const QSize least = window.minimumSizeHint();
    if (least.isValid()) wanted = wanted.expandedTo(least);
    wanted = wanted.boundedTo(room).expandedTo(window.minimumSize()).boundedTo(window.maximumSize());
    if (wanted != window.size()) {
        const QPoint centre = window.geometry().center();
        window.resize(wanted);
        QRect placed(QPoint(), window.size());
        placed.moveCenter(centre);
        window.move(placed.topLeft());
    }
    // Back onto the screen, title bar first.
    const int x =
        std::clamp(window.x(), area.left(), std::max(area.left(), area.right() + 1 - window.width()));
    const int y = std::clamp(window.y(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - window.height() - kFrameRoom.height()));
    if (x != window.x() || y != window.y()) window.move(x, y);
}

QPoint FreeAreaCentre(const QWidget& window) {
    return FreeArea(window).center();
}

void PlaceBeforeShow(QWidget& window, QPoint centre) {
    if (window.testAttribute(Qt::WA_WState_Created) || window.isVisible()) return;
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    // The size the fit on showing gives it, so that the fit need not move it again.
    const QSize least = window.minimumSizeHint();
    QSize size = window.size();
    if (least.isValid()) size = size.expandedTo(least);
    size =
        size.boundedTo(ScreenRoom(window)).expandedTo(window.minimumSize()).boundedTo(window.maximumSize());
    if (size != window.size()) window.resize(size);
    const QRect area = FreeArea(window);
    const QSize frame = size + kFrameRoom;
    const int x = std::clamp(centre.x() - frame.width() / 2, area.left(),
                             std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(centre.y() - frame.height() / 2, area.top(),
                             std::max(area.top(), area.bottom() + 1 - frame.height()));
    // A move before the window exists places its frame; it also marks the place as chosen, so that
    // a dialog is not centred again each time it shows.
    window.move(x, y);
}

void SizeMaximised(QWidget& window) {
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.resize(ScreenRoom(window));
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    // A spontaneous show is the window system's (a restore from minimised): the window keeps the
    // size and state it gives back.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isWindow()) FitToScreen(*dialog);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ovanta
