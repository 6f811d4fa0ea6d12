#include "settings/BalloonService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <optional>

#include "game/Game.h"
#include "platform/BalloonSwitch.h"
#include "settings/BalloonTexts.h"

namespace ovanta {
namespace {

// The window whose list answers for a control: its own top-level window, by name.
std::optional<BalloonWindow> WindowOf(const QWidget& control) {
    const QWidget* window = control.window();
    if (window == nullptr) return std::nullopt;
    return BalloonWindowNamed(window->objectName().toStdString());
}

}  // namespace

BalloonService::BalloonService(BalloonSwitch& balloons, const Game& game, QObject* parent)
    : QObject(parent), m_balloons(balloons), m_game(game) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

BalloonService::~BalloonService() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool BalloonService::Answers(const QWidget& control) const {
    const std::optional<BalloonWindow> window = WindowOf(control);
    return window && FindBalloonEntry(*window, control.objectName().toStdString()) != nullptr;
}

QString BalloonService::TextFor(const QWidget& control) const {
    const std::optional<BalloonWindow> window = WindowOf(control);
    if (!window) return {};
    std::string caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        caption = button->text().remove(QLatin1Char('&')).toStdString();
    BalloonFacts facts;
    facts.HandInProgress = m_game.Table.HandInProgress;
    facts.ButtonCaption = caption;
    facts.MapHoverText = m_game.Start.Casino.MapHoverText;
    return QString::fromStdString(BalloonText(*window, control.objectName().toStdString(), facts));
}

void BalloonService::ShowFor(QWidget* control, QPoint globalPos) {
    if (!m_balloons.IsOn() || m_game.Table.HandInProgress) {
        QToolTip::hideText();
        return;
    }
    const QString text = TextFor(*control);
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(globalPos, text, control);
}

bool BalloonService::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
    // No balloon at all while off or while a hand is played, not even a control's own tip.
    if (!m_balloons.IsOn() || m_game.Table.HandInProgress) {
        QToolTip::hideText();
        return true;
    }
    auto* control = qobject_cast<QWidget*>(watched);
    // A control without a key lets the request pass on to its parent, as Qt does.
    if (control == nullptr || !Answers(*control)) return QObject::eventFilter(watched, event);
    ShowFor(control, static_cast<QHelpEvent*>(event)->globalPos());
    return true;
}

}  // namespace ovanta
