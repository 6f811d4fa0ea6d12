#pragma once

#include <QObject>

namespace ovanta {

// Help balloons are the controls' tool tips, all behind this one switch. Installed as an event
// filter on the application, it swallows tool-tip requests while it is off.
class BalloonSwitch : public QObject {
    Q_OBJECT

  public:
    explicit BalloonSwitch(QObject* parent = nullptr) : QObject(parent) {}

    void SetOn(bool on);
    bool IsOn() const { return m_on; }

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool m_on = true;
};

}  // namespace ovanta
