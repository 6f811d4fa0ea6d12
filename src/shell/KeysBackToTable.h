#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace ovanta {

// A dialog closed hands the keys back to the window below it, the table for most. A window manager
// would activate that window; without one the keyboard's focus falls to the screen's root and the
// table's keys went nowhere until the table was clicked.
class KeysBackToTable : public QObject {
  public:
    explicit KeysBackToTable(QWidget& table) : m_table(&table) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> m_table;
};

}  // namespace ovanta
