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

// The table window the drills screen hides while it is up and gives back at its end.
struct DrillsTable {
    QWidget& Window;
    // The table was given up meanwhile (the model's TableAway): it takes no keys.
    const bool& Away;
};

// Shows the drills screen modally over the table, with the table hidden meanwhile; no table: the
// drills alone. Keys typed just after the screen was left go to the table once it takes keys again.
void RunDrillsScreen(DrillsHost& host, const DrillsTable* table,
                     const std::function<void(frmdrills&)>& shown = {});

}  // namespace ovanta
