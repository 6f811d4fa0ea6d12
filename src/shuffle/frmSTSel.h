#pragma once

#include <QDialog>
#include <optional>
#include <set>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ovanta {

class ShuffleHost;

// "OVShuffle Select Shuffle": the library of shuffle files. Open and Alternate choose the current
// and the alternate shuffle, New copies the selected shuffle (or the template) under a new number,
// Rename, Delete, Import and Export work on the files. The player record is saved when it closes.
class frmSTSel : public QDialog {
    Q_OBJECT

  public:
    explicit frmSTSel(ShuffleHost& host, QWidget* parent = nullptr);

    // Refills the tree and the alternate's name.
    void LoadSST3();
    // Selects the node of a shuffle number (false when it is not listed).
    bool SelectShuffle(int number);
    void SetNewName(const QString& name);

    void Open();
    void Alternate();
    void New();
    void Rename();
    void Delete();
    void Import();
    void Export();

  protected:
    void done(int result) override;

  private:
    // The selected shuffle's number; nothing for no selection or a folder.
    std::optional<int> SelectedNumber() const;

    ShuffleHost& m_host;
    QTreeWidget* SST = nullptr;
    QTreeWidgetItem* m_standard = nullptr;
    QTreeWidgetItem* m_user = nullptr;
    QLineEdit* optname = nullptr;
    QLabel* m_current = nullptr;
    QLabel* m_alternate = nullptr;
    std::set<std::string> m_damageTold;  // each damaged file is named once a window
    QPushButton* cmdRename = nullptr;
    bool m_saved = false;
};

}  // namespace ovanta
