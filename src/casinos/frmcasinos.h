#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace ovanta {

class CasinoChain;

// "Casinos": choose the player's rule set by the maps, the explorer tree or the online link, or
// look at a rule set's rules. Closes after a choice made here or in a window it opened.
class frmcasinos : public QDialog {
    Q_OBJECT

  public:
    explicit frmcasinos(CasinoChain& chain, QWidget* parent = nullptr);

    // Rebuilds the tree from the casino data base.
    void LoadSST4();
    // The rule-set choice on the tree's selection: 1 Rules, 3 Select.
    void PickCasino(int action);
    bool Busy() const { return m_busy; }

    void done(int result) override;
    // Escape is Cancel, and only while Cancel is offered.
    void reject() override;

  private:
    void cmdMap_Click(int index);
    void cmdTS_Click();
    void cmdCancel_Click();

    CasinoChain& m_chain;
    bool m_busy = false;
    bool m_closing = false;
    QLabel* m_text1 = nullptr;
    QTreeWidget* m_sst4 = nullptr;
    QPushButton* m_cmdRules = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdTS = nullptr;
};

}  // namespace ovanta
