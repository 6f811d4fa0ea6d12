/*
 * Edits the name stored in one strategy or shuffle file. The constructor builds the form and reads
 * the record into m_record; Rename hands that same record to SaveRenamedRecord with the edited
 * text. An empty m_record marks a failed read, and RunRenameDialog checks for it through Loaded()
 * so that the window is not shown. m_renamed carries the outcome back after the dialog has closed.
 */
#include "strategies/frmRename.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ovanta {

namespace {

// QLineEdit applies this limit to text set by code as well as to typing, so a stored name longer
// than 50 characters would be shown cut.
constexpr int kTypedLimit = 50;

}  // namespace

frmRename::frmRename(RenameKind kind, const QString& number, RenameServices services, QWidget* parent)
    : QDialog(parent), m_services(std::move(services)) {
    setObjectName(QStringLiteral("frmRename"));
    setWindowTitle(QStringLiteral("Rename"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* panel = new QLabel(QStringLiteral("Change the name and hit Rename"), this);
    panel->setObjectName(QStringLiteral("Panel3D2"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMargin(4);
    layout->addWidget(panel);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Name:"), this));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setMaxLength(kTypedLimit);
    m_text->setMinimumWidth(m_text->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 26);
    row->addWidget(m_text, 1);
    layout->addLayout(row);

    auto* button = new QPushButton(QStringLiteral("&Rename"), this);
    button->setObjectName(QStringLiteral("cmdinit"));
    button->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(button, &QPushButton::clicked, this, &frmRename::Rename);

    std::string error;
    m_record = LoadRenameRecord(m_services.DataFolder, kind, number.toStdString(), error);
    if (m_record) {
        // Shown as stored: the whole field with its trailing blanks.
        m_text->setText(QString::fromStdString(NameInRecord(m_record->Bytes, m_record->Target)));
    } else {
        // The message goes over the parent because this dialog is not on screen yet.
        button->setEnabled(false);
        if (m_services.ShowMessage) m_services.ShowMessage(QString::fromStdString(error), parent);
    }
    if (m_services.StyleForm) m_services.StyleForm(*this);
}

QString frmRename::NameText() const {
    return m_text->text();
}

void frmRename::SetNameText(const QString& text) {
    m_text->setText(text);
}

void frmRename::Rename() {
    // With no record m_renamed stays false, so the call falls through to reject().
    if (m_record) {
        std::string error;
        m_renamed = SaveRenamedRecord(*m_record, m_text->text().toStdString(), error);
        if (!m_renamed && m_services.ShowMessage) m_services.ShowMessage(QString::fromStdString(error), this);
    }
    if (m_renamed)
        accept();
    else
        reject();
}

bool RunRenameDialog(RenameKind kind, const QString& number, const RenameServices& services,
                     QWidget* parent) {
    frmRename dialog(kind, number, services, parent);
    // The constructor has already reported the failed read through ShowMessage, so the caller just
    // gets false.
    if (!dialog.Loaded()) return false;
    dialog.exec();
    return dialog.Renamed();
}

}  // namespace ovanta
