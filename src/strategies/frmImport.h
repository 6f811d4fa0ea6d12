#pragma once

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace ovanta {

class DefineHost;

// "Import OV Strategy": copies a user strategy of the older version (US8.bin .. US17.bin) into a
// new user strategy file under the next free number.
class frmImport : public QDialog {
    Q_OBJECT

  public:
    explicit frmImport(DefineHost& host, QWidget* parent = nullptr);

    void SetFolderText(const QString& text);
    void SetStrategy(int spinValue);
    // cmdImport: "Done" and closes when the new file was written; else a notice and stays open.
    void Import();
    // The number the last import was written under; 0 none.
    int ImportedNumber() const { return m_imported; }

  private:
    void ChooseFolder();

    DefineHost& m_host;
    QLineEdit* m_folder = nullptr;
    QSpinBox* m_spin = nullptr;
    int m_imported = 0;
};

}  // namespace ovanta
