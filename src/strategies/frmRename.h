#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "strategies/RenameFile.h"

class QLineEdit;

namespace ovanta {

// What the rename dialog needs of its caller (the strategy wizards, the shuffle library).
struct RenameServices {
    std::filesystem::path DataFolder;
    std::function<void(const QString& text, QWidget* over)> ShowMessage;
    std::function<void(QWidget& window)> StyleForm;  // empty: Qt's own look
};

// Renames one strategy or shuffle file: the name field of its record 1, nothing else. The caller
// passes the number of the tree node chosen (a negative playing-strategy number names USC<n>.dat).
class frmRename : public QDialog {
    Q_OBJECT

  public:
    frmRename(RenameKind kind, const QString& number, RenameServices services, QWidget* parent = nullptr);

    // False when the file could not be read at load (the message was shown); Rename then writes
    // nothing.
    bool Loaded() const { return m_record.has_value(); }
    QString NameText() const;
    void SetNameText(const QString& text);
    // cmdinit "&Rename": writes the name and closes; a failed write is shown and the dialog closes.
    void Rename();
    bool Renamed() const { return m_renamed; }

  private:
    RenameServices m_services;
    std::optional<RenameRecord> m_record;
    QLineEdit* m_text = nullptr;
    bool m_renamed = false;
};

// Shows the dialog modally when the file can be read; true when the name was written.
bool RunRenameDialog(RenameKind kind, const QString& number, const RenameServices& services,
                     QWidget* parent = nullptr);

}  // namespace ovanta
