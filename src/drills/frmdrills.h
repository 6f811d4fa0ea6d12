#pragma once

#include <QDialog>
#include <QPoint>
#include <array>
#include <functional>

#include "drills/DrillsHost.h"

class QPushButton;

namespace ovanta {

// The drills screen: the menu of the drill programs, the general options and the way back.
class frmdrills : public QDialog {
    Q_OBJECT
  public:
    frmdrills(DrillsHost& host, QWidget* parent = nullptr);

    // Opens the drill window of a button (0..6); the counting and full-table drills exist so far.
    void OpenDrill(int index);
    void OpenGeneralOptions();

    // Tests reach into the drill windows and the options while they are open.
    std::function<void(QDialog&)> DialogShown;

    std::array<QPushButton*, 7> DrillButtons{};
    QPushButton* Options = nullptr;
    QPushButton* Charts = nullptr;
    QPushButton* ExitProgram = nullptr;
    QPushButton* Exit = nullptr;

  private:
    void RunModal(QDialog& dialog);

    DrillsHost& m_host;
    // Where the screen stood as it hid for a drill: the drill opens centred there.
    QPoint m_centre;
};

// Shows the drills screen modally over parent, with the table hidden meanwhile.
void RunDrillsScreen(DrillsHost& host, QWidget* table, const std::function<void(frmdrills&)>& shown = {});

}  // namespace ovanta
