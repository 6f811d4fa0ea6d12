/*
 * Lets the user pick, copy, rename, delete, import or export shuffles kept as numbered files. The
 * tree is rebuilt from the data folder by LoadSST3, and each command learns its target from
 * SelectedNumber, which reads the key stored on the current node. Commands change the host's
 * player record in memory, and done saves it on closing unless Open already has. New and Import
 * record a used number only after the file is written.
 */
#include "shuffle/frmSTSel.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/FileLookup.h"
#include "engine/ShuffleFiles.h"
#include "shuffle/ShuffleHost.h"
#include "shuffle/ShuffleLibrary.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 451;
// Each node keeps a text key here. Shuffles hold their number in decimal and folders hold their
// caption, which is how SelectedNumber tells them apart.
constexpr int kKeyRole = Qt::UserRole;

QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// Builds the controls, then fills in the names. The current shuffle's name is read here, once,
// while the alternate's is refreshed by LoadSST3 on each rebuild. A file that cannot be loaded
// leaves its label blank.
frmSTSel::frmSTSel(ShuffleHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("frmSTSel"));
    setWindowTitle(QStringLiteral("OVShuffle Select Shuffle"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QLabel(QStringLiteral("     Create/Open a Shuffle"), this);
    bar->setObjectName(QStringLiteral("WebBar(4)"));
    bar->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;padding:3px;"));
    layout->addWidget(bar);
    auto* text =
        new QLabel(QStringLiteral("Click on a shuffle and Open to select it. Click on a shuffle, type in a "
                                  "new name and hit New to create a new shuffle based on a current "
                                  "shuffle."),
                   this);
    text->setObjectName(QStringLiteral("Panel3D8(0)"));
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* middle = new QHBoxLayout;
    SST = new QTreeWidget(this);
    SST->setObjectName(QStringLiteral("SST"));
    SST->setHeaderHidden(true);
    SST->setMinimumSize(280, 260);
    middle->addWidget(SST, 1);
    auto* buttons = new QVBoxLayout;
    // Ties each button's name and caption to the method it runs. The loop must meet "cmdRename",
    // because that pointer is used straight after it.
    const struct {
        const char* name;
        const char* text;
        void (frmSTSel::*run)();
    } commands[] = {
        {"cmdAttach", "&Open", &frmSTSel::Open},        {"cmdInit", "&New", &frmSTSel::New},
        {"cmdAlt", "&Alternate", &frmSTSel::Alternate}, {"cmdRename", "&Rename", &frmSTSel::Rename},
        {"CmdDel", "&Delete", &frmSTSel::Delete},       {"cmdImpExp(0)", "&Import", &frmSTSel::Import},
        {"cmdImpExp(1)", "&Export", &frmSTSel::Export}};
    for (const auto& c : commands) {
        QPushButton* b = Button(QString::fromLatin1(c.name), QString::fromLatin1(c.text), this);
        connect(b, &QPushButton::clicked, this, c.run);
        buttons->addWidget(b);
        if (QString::fromLatin1(c.name) == QStringLiteral("cmdRename")) cmdRename = b;
    }
    // Renaming is the strategies' rename dialog; without it the button stays off.
    cmdRename->setEnabled(static_cast<bool>(m_host.RenameShuffle));
    buttons->addStretch();
    QPushButton* help = Button(QStringLiteral("cmdhelp"), QStringLiteral("?"), this);
    connect(help, &QPushButton::clicked, this, [this] { m_host.ShowHelp(kHelpContext); });
    buttons->addWidget(help);
    QPushButton* exit = Button(QStringLiteral("cmdExit2"), QStringLiteral("E&xit"), this);
    // Rejecting still goes through done, so leaving with Exit saves the player record too.
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(exit);
    middle->addLayout(buttons);
    layout->addLayout(middle);

    auto* nameBox = new QGroupBox(QStringLiteral("New Shuffle Name"), this);
    nameBox->setObjectName(QStringLiteral("SSPanel1(2)"));
    auto* nameLayout = new QHBoxLayout(nameBox);
    // The box starts with a single space, so New treats that the same as an empty name.
    optname = new QLineEdit(QStringLiteral(" "), nameBox);
    optname->setObjectName(QStringLiteral("optname"));
    optname->setMaxLength(50);
    nameLayout->addWidget(optname);
    layout->addWidget(nameBox);
    auto* current = new QGroupBox(QStringLiteral("Current Shuffles"), this);
    current->setObjectName(QStringLiteral("SSPanel1(0)"));
    auto* currentLayout = new QVBoxLayout(current);
    m_current = new QLabel(current);
    m_current->setObjectName(QStringLiteral("SSPanel2(0)"));
    m_alternate = new QLabel(current);
    m_alternate->setObjectName(QStringLiteral("SSPanel2(1)"));
    currentLayout->addWidget(m_current);
    currentLayout->addWidget(m_alternate);
    layout->addWidget(current);

    m_host.StyleForm(*this);
    const auto shown = LoadShuffleFile(ShuffleFilePath(m_host.DataFolder(), m_host.Player().ShuffleNumber));
    m_current->setText(shown ? QString::fromStdString(shown->ShuffleName.Trimmed()) : QString());
    LoadSST3();
}

// Clearing the tree deletes its nodes, so m_standard and m_user are set again and the selection is
// lost. Callers that want the selection back must call SelectShuffle afterwards.
void frmSTSel::LoadSST3() {
    SST->clear();
    auto* root = new QTreeWidgetItem(SST, {QStringLiteral("Shuffles")});
    root->setData(0, kKeyRole, QStringLiteral("Shuffles"));
    m_standard = new QTreeWidgetItem(root, {QStringLiteral("Standard Shuffles")});
    m_standard->setData(0, kKeyRole, QStringLiteral("Standard Shuffles"));
    m_user = new QTreeWidgetItem(root, {QStringLiteral("User Shuffles")});
    m_user->setData(0, kKeyRole, QStringLiteral("User Shuffles"));
    const bool names = m_host.ShowFileNames();
    const std::vector<ShuffleFileEntry> entries = ListShuffleFiles(m_host.DataFolder());
    // The insert succeeds only the first time a file name is seen, so a damaged file is reported
    // once per window and not at each rebuild. It still gets its node below.
    for (const ShuffleFileEntry& e : entries)
        if (!e.Damage.empty() && m_damageTold.insert(e.FileName).second)
            m_host.ShowMessage(QString::fromStdString(e.Damage), this);
    for (const ShuffleFileEntry& e : entries) {
        auto* node = new QTreeWidgetItem(IsStandardShuffle(e.Number) ? m_standard : m_user,
                                         {QString::fromStdString(ShuffleNodeText(e, names))});
        node->setData(0, kKeyRole, QString::number(e.Number));
    }
    SST->expandAll();
    const PlayerRecord& p = m_host.Player();
    QString alternate;
    // A negative number means that no alternate is chosen, and the label then stays blank.
    if (p.AltShuffleNumber >= 0)
        if (const auto r = LoadShuffleFile(ShuffleFilePath(m_host.DataFolder(), p.AltShuffleNumber)))
            alternate = QString::fromStdString(r->ShuffleName.Trimmed());
    m_alternate->setText(alternate);
}

// Looks through both folders for the number's text key, so 7 matches the node keyed "7". If
// nothing matches, the selection is left as it was and the result is false.
bool frmSTSel::SelectShuffle(int number) {
    for (QTreeWidgetItem* folder : {m_standard, m_user})
        for (int i = 0; i < folder->childCount(); ++i)
            if (folder->child(i)->data(0, kKeyRole).toString() == QString::number(number)) {
                SST->setCurrentItem(folder->child(i));
                return true;
            }
    return false;
}

void frmSTSel::SetNewName(const QString& name) {
    optname->setText(name);
}

// Empty both when nothing is selected and when a folder is, since a caption such as "User
// Shuffles" does not convert to a number. Callers that must tell the two apart check the current
// item themselves, as New does.
std::optional<int> frmSTSel::SelectedNumber() const {
    const QTreeWidgetItem* item = SST->currentItem();
    if (item == nullptr) return std::nullopt;
    bool ok = false;
    const int n = item->data(0, kKeyRole).toString().toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

// Makes the selected shuffle the player's current one and saves at once. If SavePlayer returns
// false, m_saved stays false and done, reached through accept, tries again.
void frmSTSel::Open() {
    const auto n = SelectedNumber();
    if (!n) return m_host.ShowMessage(QStringLiteral("You must select a shuffle first."), this);
    OpenShuffle(m_host.Player(), *n);
    m_saved = m_host.SavePlayer(this);
    accept();
}

void frmSTSel::Alternate() {
    const auto n = SelectedNumber();
    if (!n) return m_host.ShowMessage(QStringLiteral("You must select a shuffle first."), this);
    const auto r = LoadShuffleFile(ShuffleFilePath(m_host.DataFolder(), *n));
    // If the file cannot be read, the number is still chosen, with an empty name. The record is
    // saved by done.
    ChooseAlternate(m_host.Player(), *n, r ? r->ShuffleName.Trimmed() : std::string());
    accept();
}

// Copies an existing shuffle under a new name and number. The source is the selected shuffle, or
// defush.dat when nothing is selected, and a selected folder is refused. Each failure returns
// before the number or the player record is changed, and the window stays open for another try.
void frmSTSel::New() {
    if (optname->text().isEmpty() || optname->text() == QStringLiteral(" ")) {
        m_host.ShowMessage(QStringLiteral("Type in a shuffle name"), this);
        optname->setFocus();
        return;
    }
    const auto n = SelectedNumber();
    if (SST->currentItem() != nullptr && !n)
        return m_host.ShowMessage(QStringLiteral("You are not clicked on a shuffle."), this);
    const std::filesystem::path folder = m_host.DataFolder();
    const auto source =
        LoadShuffleFile(n ? ShuffleFilePath(folder, *n) : ResolveFileNoCase(folder, "defush.dat"));
    if (!source) return m_host.ShowMessage(QStringLiteral("The shuffle to copy could not be read."), this);
    const auto number = NextShuffleNumber(m_host.LastShuffleNumber(), folder);
    if (!number) return m_host.ShowMessage(QStringLiteral("There is no free shuffle number left."), this);
    // Everything but the name is taken over from the source.
    ShuffleRecord copy = *source;
    copy.ShuffleName.Assign(optname->text().toStdString());
    // Number 12 is written as USH12.dat.
    if (!SaveShuffleFile(folder / ("USH" + std::to_string(*number) + ".dat"), copy))
        return m_host.ShowMessage(QStringLiteral("The new shuffle could not be written."), this);
    // Recorded after the save, so a failed write does not use up the number.
    m_host.WriteLastShuffleNumber(*number, this);
    // The copy becomes the current shuffle, and done saves that choice as the window closes.
    m_host.Player().ShuffleNumber = static_cast<std::int16_t>(*number);
    accept();
}

// The host's dialog does the renaming. The list is then read again to pick up the new name, and
// the shuffle is found by its number, which does not depend on its text.
void frmSTSel::Rename() {
    const auto n = SelectedNumber();
    if (!n)
        return m_host.ShowMessage(QStringLiteral("Select a shuffle from the list before hitting Rename."),
                                  this);
    if (m_host.RenameShuffle) m_host.RenameShuffle(*n, this);
    // Waiting events are handled while the old nodes still exist, before the rebuild deletes them.
    QApplication::processEvents();
    LoadSST3();
    SelectShuffle(*n);
}

void frmSTSel::Delete() {
    const auto n = SelectedNumber();
    if (!n)
        return m_host.ShowMessage(QStringLiteral("Select a shuffle from the list before hitting DELETE."),
                                  this);
    // Number 0 is refused before the question is asked.
    if (*n == 0) return m_host.ShowMessage(QStringLiteral("You cannot delete the standard shuffle."), this);
    if (!m_host.AskYesNo(
            QStringLiteral("Delete Confirm"),
            QStringLiteral("Are you sure you want to delete shuffle ") + SST->currentItem()->text(0), this))
        return;
    std::error_code ec;
    // With an error code the call reports failure instead of throwing. A file that is already gone
    // is not an error, so the record and the list are still brought up to date.
    std::filesystem::remove(ShuffleFilePath(m_host.DataFolder(), *n), ec);
    if (ec) return m_host.ShowMessage(QString::fromStdString(ec.message()), this);
    // Done only after the removal went through, so a file that could not be deleted keeps its
    // place in the player record.
    ForgetDeletedShuffle(m_host.Player(), *n);
    LoadSST3();
}

// Copies the selected shuffle to a file the user picks. Only a failure gives a message, and
// neither the list nor the player record changes.
void frmSTSel::Export() {
    const auto n = SelectedNumber();
    if (!n) return m_host.ShowMessage(QStringLiteral("You must select one of the shuffle to export."), this);
    const auto to = m_host.PickFile(QStringLiteral("Export a shuffle"), true, this);
    if (!to) return m_host.ShowMessage(QStringLiteral("Canceled"), this);
    std::string error;
    if (!ExportShuffleFile(m_host.DataFolder(), *n, *to, error))
        m_host.ShowMessage(QString::fromStdString(error), this);
}

// Copies a picked file into the data folder under the next free number. Unlike New, it keeps the
// window open and does not make the new shuffle current, so the user still has to select it.
void frmSTSel::Import() {
    const auto from = m_host.PickFile(QStringLiteral("Import a shuffle"), false, this);
    if (!from) return m_host.ShowMessage(QStringLiteral("Canceled"), this);
    const std::filesystem::path folder = m_host.DataFolder();
    const auto number = NextShuffleNumber(m_host.LastShuffleNumber(), folder);
    if (!number) return m_host.ShowMessage(QStringLiteral("There is no free shuffle number left."), this);
    std::string error;
    // The number is used up only once the copy is complete.
    if (ImportShuffleFile(*from, folder, *number, error) != ShuffleCopyResult::Copied)
        return m_host.ShowMessage(QString::fromStdString(error), this);
    m_host.WriteLastShuffleNumber(*number, this);
    // Read back from the data folder to name the shuffle in the message. If that fails, the
    // message simply has no name.
    const auto r = LoadShuffleFile(ShuffleFilePath(folder, *number));
    m_host.ShowMessage(QStringLiteral("Shuffle ") +
                           QString::fromStdString(r ? r->ShuffleName.Trimmed() : std::string()) +
                           QStringLiteral(" imported."),
                       this);
    LoadSST3();
}

// Accepting and rejecting both pass through here, so changes from commands that leave the window
// open, such as Delete, are saved as well. m_saved is set so that a second call does not save
// again.
void frmSTSel::done(int result) {
    if (!m_saved) m_host.SavePlayer(this);
    m_saved = true;
    QDialog::done(result);
}

}  // namespace ovanta
