/*
 * Asks the user for a journal copy's path and applies the program's look to a journal window.
 */
#include "journal/JournalHost.h"

#include <QFileDialog>

#include "platform/QtPath.h"
#include "shell/StyleForm.h"

namespace ovanta {

std::optional<std::filesystem::path> PickJournalFile(QWidget* parent, const QString& title, bool save,
                                                     const std::filesystem::path& folder) {
    const QString start = QtPath(folder);
    const QString filter = QStringLiteral("Journal copies (*.jrn)");
    QString file;
    if (save) {
        // Saving uses a dialog object because the static helper takes no default suffix: a typed
        // "june" comes back as "june.jrn". Opening needs no suffix, so it uses the helper.
        QFileDialog dialog(parent, title, start, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("jrn"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            file = dialog.selectedFiles().front();
    } else {
        file = QFileDialog::getOpenFileName(parent, title, start, filter);
    }
    if (file.isEmpty()) return std::nullopt;
    return std::filesystem::path(file.toStdString());
}

void StyleJournalWindow(QWidget& window, JournalHost& host) {
    if (host.Look != nullptr) StyleForm(window, *host.Look, host.Player);
}

}  // namespace ovanta
