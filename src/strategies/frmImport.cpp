/*
 * Builds the import dialog and carries one old strategy into the data folder as a new user
 * strategy. Import() is a chain in which each step needs the one before: read the source record,
 * find a free number, write the file, then raise the counter and rewrite the names header. A
 * failure in the first three steps shows a message and returns with the dialog still open, so the
 * user can correct the folder or number and try again.
 */
#include "strategies/frmImport.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "strategies/DefineFiles.h"
#include "strategies/DefineHost.h"
#include "strategies/StrategyHost.h"
#include "strategies/UserStrategyFiles.h"

namespace ovanta {

frmImport::frmImport(DefineHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Import OV Strategy"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QLabel(
        QStringLiteral(
            "A OVBJ V2.1 or lower User Strategy can be imported here. Fill in the directory for OV in "
            "the box below, set the spin control to the number of the OV strategy, and click on "
            "Import. The strategy will be imported and will appear in the list of strategies under "
            "its name."),
        this);
    panel->setObjectName(QStringLiteral("Panel3D2"));
    panel->setWordWrap(true);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMargin(6);
    layout->addWidget(panel);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Directory:"), this), 0, 0);
    m_folder = new QLineEdit(QDir::homePath(), this);
    m_folder->setObjectName(QStringLiteral("Text1"));
    grid->addWidget(m_folder, 0, 1);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    browse->setToolTip(QStringLiteral("Choose the folder"));
    connect(browse, &QPushButton::clicked, this, &frmImport::ChooseFolder);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Strategy:"), this), 1, 0);
    m_spin = new QSpinBox(this);
    m_spin->setObjectName(QStringLiteral("sp(0)"));
    // Ten values for the ten source files. The spin box clamps whatever is set, so SetStrategy(12)
    // leaves 10 and Import() can't pass on a number outside 1 to 10.
    m_spin->setRange(1, 10);
    m_spin->setValue(1);
    grid->addWidget(m_spin, 1, 1, Qt::AlignLeft);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* import = new QPushButton(QStringLiteral("&Import"), this);
    import->setObjectName(QStringLiteral("cmdImport"));
    auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    connect(import, &QPushButton::clicked, this, &frmImport::Import);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(import);
    buttons->addWidget(exit);
    layout->addLayout(buttons);
    // Only the width is a real request: the layout raises the height of 0 to what the controls
    // need.
    resize(520, 0);

    // Comes after all controls are built, so the host is handed a complete form.
    m_host.Strategies().StyleForm(*this);
    m_host.HideHelper();
}

void frmImport::SetFolderText(const QString& text) {
    m_folder->setText(text);
}

void frmImport::SetStrategy(int spinValue) {
    m_spin->setValue(spinValue);
}

void frmImport::ChooseFolder() {
    // The chooser starts in the folder now in the box. It returns an empty string when cancelled,
    // and the box then keeps its text.
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Directory"), m_folder->text());
    if (!folder.isEmpty()) m_folder->setText(QDir::toNativeSeparators(folder));
}

void frmImport::Import() {
    StrategyHost& strategies = m_host.Strategies();
    std::string error;
    // An empty record means the source could not be read, and error then holds the text to show.
    const auto record = ReadImportSource(m_folder->text().toStdString(), m_spin->value(), error);
    if (!record) return strategies.ShowMessage(QString::fromStdString(error), this);
    // Numbered as the wizard numbers, so no included or user strategy is overwritten.
    const std::filesystem::path dataFolder = strategies.DataFolder();
    // A reference into the host: the assignment further down changes the host's own counter, not a
    // copy.
    std::int32_t& counter = m_host.UserStrategyCounter();
    // The callback tests candidate numbers against the data folder itself, so a number can be
    // refused even when the counter knows nothing of it.
    const auto number = NextUserStrategyNumber(
        counter, [&dataFolder](int n) { return UserStrategyNumberTaken(dataFolder, n); });
    if (!number)
        return strategies.ShowMessage(
            QStringLiteral(
                "Every user strategy number is in use. Please delete a strategy you no longer need "
                "before you import one."),
            this);
    if (!SaveUserStrategy(dataFolder, *number, *record, error))
        return strategies.ShowMessage(QString::fromStdString(error), this);
    // The counter rises only for a file that was written.
    counter = *number;
    m_host.WriteNamesHeader(this);
    // Set only after a successful write, so ImportedNumber() stays 0 if the user gives up after
    // failed attempts.
    m_imported = *number;
    strategies.ShowMessage(QStringLiteral("Done"), this);
    accept();
}

}  // namespace ovanta
