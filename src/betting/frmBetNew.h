#pragma once

#include <QDialog>
#include <functional>

#include "betting/BettingHost.h"
#include "betting/FRMSIMBET.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace ovanta {

class frmMultB;

// The Betting Strategies hub: attaches the player's betting strategy or multi-depth set, opens
// the configurator, multi-betting and the betting side count, and keeps the unit size and the
// betting options. Everything is written back when it closes, however it closes.
class frmBetNew : public QDialog {
    Q_OBJECT
  public:
    explicit frmBetNew(BettingHost host, QWidget* parent = nullptr);

    // Seams for tests: how the hub shows its dialogs. Unset: modally.
    std::function<BetConfiguratorOutcome(const BetConfiguratorRequest&)> ShowConfigurator;
    std::function<void(frmMultB&)> ShowMultiBetting;

    QString PrimaryName() const;

  protected:
    void done(int result) override;

  private:
    void BuildControls();
    void AttachStrategy();
    void DefineStrategies();
    void OpenCurrent(bool modify);
    void AssembleSet();
    void EditSideCounts();
    void ClearSideCounts();
    void ShowSideCountState();
    // Runs the multi-betting dialog; the saved set's number, or 0.
    int RunMultiBetting(bool openExisting, int setNumber, const BetStrategyRecord& setRecord);
    // Loads the player's strategy; when it is refused, shows why and puts back `number`, `name`.
    void LoadOrRestore(std::int32_t number, const QString& name);
    BetConfiguratorOutcome RunConfigurator(const BetConfiguratorRequest& request);
    void Notice(const QString& text);

    BettingHost m_host;
    QLabel* m_primary = nullptr;
    QLabel* m_sideCount = nullptr;
    QSpinBox* m_unit = nullptr;
    QCheckBox* m_warning = nullptr;
    QCheckBox* m_correction = nullptr;
    QCheckBox* m_camouflage = nullptr;
    QCheckBox* m_forceShuffle = nullptr;
    QPushButton* m_balloons = nullptr;
    bool m_closed = false;
};

}  // namespace ovanta
