#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

namespace ovanta {

class BalloonSwitch;
struct Game;

// Answers the tool-tip requests of every window with help balloons from the balloon text table,
// by the control's window and object name. Installed on the application; silent while the switch
// is off and while a hand is being played. A window whose balloon text changes under the mouse
// (the map's casino under the mouse) sends its control a new tool-tip request.
class BalloonService : public QObject {
    Q_OBJECT

  public:
    BalloonService(BalloonSwitch& balloons, const Game& game, QObject* parent = nullptr);
    ~BalloonService() override;

    // The balloon a control shows now; "" for none. Unknown windows and keys give "".
    QString TextFor(const QWidget& control) const;
    // Whether the control belongs to a window with balloons and has a key there.
    bool Answers(const QWidget& control) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowFor(QWidget* control, QPoint globalPos);

    BalloonSwitch& m_balloons;
    const Game& m_game;
};

}  // namespace ovanta
