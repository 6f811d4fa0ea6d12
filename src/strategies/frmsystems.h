#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "strategies/IndexLimits.h"
#include "strategies/StrategyTree.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ovanta {

class StrategyHost;

// "Attach Playing Strategy": the tree of strategies, the index limits, the rule options that pick
// the strategy's tables, and the buttons that attach or restore.
class frmsystems : public QDialog {
    Q_OBJECT

  public:
    frmsystems(StrategyHost& host, AttachRequest request, QWidget* parent = nullptr);

    // The strategy chosen (PlayStrategyNumber as the dialog leaves it).
    int ChosenNumber() const;
    const StrategyTree& Tree() const { return m_tree; }
    // Selects a node as a click in the tree does.
    void ClickNode(int node);
    QString Description() const;

  protected:
    void reject() override;  // Esc and the close button take the Exit path

  private:
    void BuildControls();
    void FillTree();
    void SelectNode(int node);
    void ShowDescription(int number);
    void EnableRuleBoxes();
    void ShowIndexBoxes(const IndexSetBoxes& boxes);
    void IndexBoxClicked(IndexSetBox box, bool ticked);
    void RuleBoxClicked(int box, bool ticked);
    void RangeLeft();
    void ReloadAndSave();
    void SetMask();
    void DisplayTables();
    void AttachClicked();
    void ExitClicked();

    StrategyHost& m_host;
    AttachRequest m_request;
    StrategyTree m_tree;
    std::int32_t m_openingNumber = 0;
    std::int16_t m_decksInPlay = 1;
    bool m_rangeBusy = false;
    std::vector<QTreeWidgetItem*> m_items;

    QTreeWidget* m_sst = nullptr;
    QLabel* m_description = nullptr;
    std::array<QGroupBox*, 3> m_panels{};
    QLabel* m_rulesHint = nullptr;
    QLabel* m_note = nullptr;
    // optx(49..53): Mask, Full Indexes, Illustrious 18, Sweet 16, Fab 4
    std::array<QCheckBox*, 5> m_indexBoxes{};
    // optx(0), optx(200), optx(6), optx(23)
    std::array<QCheckBox*, 4> m_ruleBoxes{};
    QLineEdit* m_rangeTo = nullptr;
    QLineEdit* m_rangeFrom = nullptr;
    QPushButton* m_display = nullptr;
};

}  // namespace ovanta
