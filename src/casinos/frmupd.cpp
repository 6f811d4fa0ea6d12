/*
 * Edits one record of the casino data base through a form. The working record is CasinoBuffer in
 * the shared CasinoState: ShowCasinoRecord copies it to the widgets, and WriteCasinoRecord checks
 * the widgets, rebuilds the buffer and has WriteBuffer put it in the file. The player's
 * CasinoNumber says which record Update and Delete act on, and a successful write moves it to the
 * record written. When a write fails, the callers of WriteBuffer put the earlier buffer back, so
 * memory doesn't run ahead of the file.
 */
#include "casinos/frmupd.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/FileLookup.h"
#include "base/RecordCodec.h"
#include "base/RecordFile.h"
#include "base/Waits.h"
#include "casinos/CasinoChain.h"
#include "casinos/CasinoWindowKit.h"
#include "engine/PlayerRecord.h"
#include "platform/MessageBox.h"
#include "platform/Notices.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Penetration options by index and their class letters.
constexpr std::array<char, 7> kClassOf = {'b', 'u', 'g', 'v', 'x', 'm', '1'};

}  // namespace

frmupd::frmupd(CasinoChain& chain, std::filesystem::path dataFolder, Waits* waits, QWidget* parent)
    : QDialog(parent), m_chain(chain), m_dataFolder(std::move(dataFolder)), m_waits(waits) {
    setObjectName(QStringLiteral("frmupd"));
    setWindowTitle(QStringLiteral("Update Casino Data Base"));
    resize(600, 420);
    auto* layout = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;

    auto* casinoFrame = new QGroupBox(QStringLiteral("Casino"));
    auto* casinoGrid = new QGridLayout(casinoFrame);
    auto box = [](QGridLayout* grid, int row, const QString& label, const char* name) {
        grid->addWidget(new QLabel(label), row, 0);
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        grid->addWidget(edit, row, 1);
        return edit;
    };
    m_name = box(casinoGrid, 0, QStringLiteral(" Name"), "optname");
    // The limit also cuts text set from code, so a longer name coming from a record is shown
    // shortened to 30 characters.
    m_name->setMaxLength(30);
    m_city = box(casinoGrid, 1, QStringLiteral(" City"), "optcity");
    m_city->setMaxLength(35);
    auto* parms = new QGroupBox(QStringLiteral("Parameters"));
    auto* parmGrid = new QGridLayout(parms);
    m_decks = box(parmGrid, 0, QStringLiteral(" Decks"), "optdecks");
    m_tables = box(parmGrid, 1, QStringLiteral(" Tables"), "opttables");
    m_min = box(parmGrid, 2, QStringLiteral(" Lower Limit"), "optmin");
    m_max = box(parmGrid, 3, QStringLiteral(" Upper Limit"), "optmax");
    auto* left = new QVBoxLayout;
    left->addWidget(casinoFrame);
    left->addWidget(parms);
    upper->addLayout(left, 2);

    auto* pen = new QGroupBox(QStringLiteral("Penetration"));
    auto* penLayout = new QVBoxLayout(pen);
    // Listed in display order; the number is the index into m_optc and kClassOf. "Always Shuffle"
    // is shown sixth but has index 6 and so class '1', while "Awful (33%)" has index 5 and class
    // 'm'. All seven indexes must appear, because Boxes and SetBoxes use m_optc without a null
    // test.
    const std::pair<int, const char*> penOptions[] = {
        {0, "Bad (60%)"}, {1, "Fair (66%)"},     {2, "Good (80%)"}, {3, "Varies"},
        {4, "Unknown"},   {6, "Always Shuffle"}, {5, "Awful (33%)"}};
    for (const auto& [index, caption] : penOptions) {
        auto* option = new QRadioButton(QLatin1String(caption));
        option->setObjectName(QStringLiteral("optc(%1)").arg(index));
        m_optc[static_cast<std::size_t>(index)] = option;
        penLayout->addWidget(option);
    }
    upper->addWidget(pen, 1);
    auto* area = new QGroupBox(QStringLiteral("Area"));
    auto* areaLayout = new QVBoxLayout(area);
    // The number is the area value kept in the boxes, not the position on screen. No button has
    // index 1, so m_opta[1] stays null and every loop or lookup over m_opta has to test for that.
    const std::pair<int, const char*> areaOptions[] = {
        {0, "Las Vegas"}, {5, "Reno/Sparks"}, {6, "Nevada Other"},  {4, "Atlantic City"},
        {2, "Colorado"},  {3, "US Other"},    {7, "International"}, {8, "Internet"}};
    for (const auto& [index, caption] : areaOptions) {
        auto* option = new QRadioButton(QLatin1String(caption));
        option->setObjectName(QStringLiteral("opta(%1)").arg(index));
        m_opta[static_cast<std::size_t>(index)] = option;
        areaLayout->addWidget(option);
    }
    upper->addWidget(area, 1);
    layout->addLayout(upper, 1);

    m_statbox = PanelText(QStringLiteral("Data Base Updated"), "statbox");
    m_statbox->setAlignment(Qt::AlignCenter);
    m_statbox->hide();
    layout->addWidget(m_statbox);
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char*> captions[] = {{"&Load Casino", "cmdLoad"},
                                                            {"&Delete Casino", "cmdDel"},
                                                            {"&Update Casino", "cmdSave"},
                                                            {"&Add New Casino", "cmdAdd"},
                                                            {"E&xit", "cmdExit"}};
    // The object name, not the position, decides which slot a button gets, so the captions can be
    // reordered freely.
    for (const auto& [caption, name] : captions) {
        auto* button = NamedButton(QLatin1String(caption), name);
        buttons->addWidget(button);
        const QString n = QLatin1String(name);
        if (n == QLatin1String("cmdLoad"))
            connect(button, &QPushButton::clicked, this, &frmupd::cmdLoad_Click);
        if (n == QLatin1String("cmdDel")) connect(button, &QPushButton::clicked, this, &frmupd::cmdDel_Click);
        if (n == QLatin1String("cmdSave"))
            connect(button, &QPushButton::clicked, this, &frmupd::cmdSave_Click);
        if (n == QLatin1String("cmdAdd")) connect(button, &QPushButton::clicked, this, &frmupd::cmdAdd_Click);
        if (n == QLatin1String("cmdExit")) connect(button, &QPushButton::clicked, this, &QDialog::reject);
    }
    const HelpButtons help = MakeHelpButtons(*this, m_chain, 27);
    buttons->addWidget(help.Balloon);
    buttons->addWidget(help.Help);
    layout->addLayout(buttons);

    // Load.
    m_chain.Casino().KeepRules = -1;
    m_chain.Style(*this);
    // Fills the widgets from the buffer, so all of them must exist by now.
    ShowCasinoRecord();
    CenterForm(*this);
}

// Exit and closing the window both end here through reject(), so KeepRules is reset on either
// path. Left at -1, it would go on hiding the Rules button of the table selection.
void frmupd::done(int result) {
    m_chain.Casino().KeepRules = 0;
    QDialog::done(result);
}

// When no option of a group is checked, Penetration or Area keeps the default of a new
// CasinoEditorBoxes.
CasinoEditorBoxes frmupd::Boxes() const {
    CasinoEditorBoxes boxes;
    boxes.Name = m_name->text().toStdString();
    boxes.City = m_city->text().toStdString();
    boxes.Decks = m_decks->text().toStdString();
    boxes.Tables = m_tables->text().toStdString();
    boxes.LowerLimit = m_min->text().toStdString();
    boxes.UpperLimit = m_max->text().toStdString();
    for (std::size_t i = 0; i < m_optc.size(); ++i)
        if (m_optc[i]->isChecked()) boxes.Penetration = kClassOf[i];
    for (std::size_t i = 0; i < m_opta.size(); ++i)
        if (m_opta[i] != nullptr && m_opta[i]->isChecked()) boxes.Area = static_cast<int>(i);
    return boxes;
}

// Checking one radio button unchecks the others of its group box. A penetration letter or area
// without a button leaves that group as it was.
void frmupd::SetBoxes(const CasinoEditorBoxes& boxes) {
    m_name->setText(Q(boxes.Name));
    m_city->setText(Q(boxes.City));
    m_decks->setText(Q(boxes.Decks));
    m_tables->setText(Q(boxes.Tables));
    m_min->setText(Q(boxes.LowerLimit));
    m_max->setText(Q(boxes.UpperLimit));
    for (std::size_t i = 0; i < m_optc.size(); ++i)
        if (kClassOf[i] == boxes.Penetration) m_optc[i]->setChecked(true);
    // A negative area becomes a huge unsigned number here and fails the range test below, so one
    // comparison covers both ends.
    const auto area = static_cast<std::size_t>(boxes.Area);
    if (area < m_opta.size() && m_opta[area] != nullptr) m_opta[area]->setChecked(true);
}

void frmupd::ShowCasinoRecord() {
    // The ovanta:: qualifier is needed: the member of the same name hides the free function that
    // turns a record into box texts.
    const CasinoEditorBoxes boxes = ovanta::ShowCasinoRecord(m_chain.Casino().CasinoBuffer);
    SetBoxes(boxes);
    // Kept as the reference for the name-change question in cmdSave_Click and for the name in the
    // delete question.
    m_shownName = boxes.Name;
}

// Resolved anew on each call, so a changed CasinoFileName takes effect at the next read or write.
std::filesystem::path frmupd::CasinoPath() const {
    return ResolveFileNoCase(m_dataFolder, m_chain.Casino().CasinoFileName);
}

// Writes the whole CasinoBuffer as record n and reports a failure itself. It does not undo changes
// to the buffer; the caller must keep a copy and restore it on false.
bool frmupd::WriteBuffer(std::int64_t n) {
    RecordFile file;
    const auto bytes = EncodeRecord(m_chain.Casino().CasinoBuffer);
    // If opening fails, Write is not tried, and LastError then tells of the opening.
    if (!file.Open(CasinoPath(), CasinoRecord::kSize, RecordFile::OpenMode::ExistingOnly) ||
        !file.Write(n, bytes)) {
        m_chain.ShowMessage(
            QStringLiteral("The casino data base could not be written: ") + Q(file.LastError()), this);
        return false;
    }
    return true;
}

void frmupd::ShowUpdated() {
    m_statbox->show();
    // Painted at once, because control doesn't return to the event loop before the label is hidden
    // again.
    m_statbox->repaint();
    if (m_waits != nullptr) m_waits->Delay(1.0);
    m_statbox->hide();
}

// Nothing in the buffer or the player changes until the boxes pass the check. The player's
// CasinoNumber moves to n only after the file is written, so a failed Add leaves the player on the
// old record.
bool frmupd::WriteCasinoRecord(std::int64_t n) {
    CasinoEditorBoxes boxes = Boxes();
    EditorBox refused{};
    const auto numbers = CheckCasinoBoxes(boxes, &refused);
    if (!numbers) {
        m_chain.Messages().Boxes().InputError(Q(EditorBoxMessage(refused)), this);
        // The order must match the values of EditorBox, which index this array: value 2 puts the
        // focus on Lower Limit.
        QLineEdit* const fields[] = {m_decks, m_tables, m_min, m_max};
        fields[static_cast<int>(refused)]->setFocus();
        return false;
    }
    // The checked boxes go back to the widgets, so the form shows the same texts the record is
    // built from.
    SetBoxes(boxes);
    CasinoRecord& buffer = m_chain.Casino().CasinoBuffer;
    const CasinoRecord before = buffer;
    // True from cmdSave_Click, which passes the player's own number. It has to be worked out
    // before CasinoNumber is set to n further down, or it would be true for an added record too.
    const bool update = n == m_chain.Player().CasinoNumber;
    BuildCasinoRecord(boxes, *numbers, m_chain.Player(), update, buffer);
    if (!WriteBuffer(n)) {
        buffer = before;
        return false;
    }
    m_chain.Player().CasinoNumber = static_cast<std::int16_t>(n);
    ShowUpdated();
    return true;
}

void frmupd::cmdSave_Click() {
    std::error_code ec;
    const auto length = std::filesystem::file_size(CasinoPath(), ec);
    const std::int16_t number = m_chain.Player().CasinoNumber;
    // The error is tested first because length holds no real size when file_size fails.
    if (ec || !NamesCasinoRecord(number, length)) {
        m_chain.ShowMessage(
            QStringLiteral("No rule set of the casino data base is chosen: use Load Casino or Add "
                           "New Casino."),
            this);
        return;
    }
    if (NameChanged(m_name->text().toStdString(), m_shownName)) {
        const auto answer = m_chain.Messages().Boxes().Ask(
            QStringLiteral("Verify Name Change"),
            QStringLiteral(
                "You pressed UPDATE CASINO but changed the casino name. If you wish to change the name, "
                "press YES. If you wanted to add a new casino, press NO and then press ADD CASINO"),
            MessageBox::Buttons::YesNo, MessageBox::Icon::Exclamation, this);
        // Any answer but Yes leaves both the file and the typed boxes alone, so Add New Casino can
        // be pressed next with the same texts.
        if (answer != MessageBox::Answer::Yes) return;
    }
    WriteCasinoRecord(number);
}

void frmupd::cmdAdd_Click() {
    std::error_code ec;
    const auto length = std::filesystem::file_size(CasinoPath(), ec);
    // On error file_size returns the largest value of its type, so 0 is passed in its place; the
    // next test then stops the add anyway.
    const auto number = RecordNumberForAdd(ec ? 0 : length);
    if (ec || !number) {
        m_chain.ShowMessage(
            QStringLiteral("The casino data base could not be written: ") +
                (ec ? Q(ec.message()) : QStringLiteral("the file holds as many rule sets as it can")),
            this);
        return;
    }
    WriteCasinoRecord(*number);
}

// Deleting blanks the title and rewrites the record in place, so the numbers of the other records
// don't shift. It works on CasinoBuffer, not on the widgets, so unsaved edits in the boxes aren't
// written.
void frmupd::cmdDel_Click() {
    const QString name = Q(m_shownName).trimmed();
    if (!m_chain.Messages().Boxes().Confirm(
            QStringLiteral("Verify Delete"),
            QStringLiteral("Are you sure you want to delete this rule set for ") + name + QStringLiteral("?"),
            this))
        return;
    std::error_code ec;
    const auto length = std::filesystem::file_size(CasinoPath(), ec);
    PlayerRecord& player = m_chain.Player();
    if (ec || !NamesCasinoRecord(player.CasinoNumber, length)) {
        m_chain.ShowMessage(
            QStringLiteral("No rule set of the casino data base is chosen: nothing was deleted."), this);
        return;
    }
    CasinoRecord& buffer = m_chain.Casino().CasinoBuffer;
    const CasinoRecord before = buffer;
    buffer.CasinoTitle.Assign("");
    if (!WriteBuffer(player.CasinoNumber)) {
        buffer = before;
        return;
    }
    // The player is taken off the blanked record and saved before the Casinos dialog opens, since
    // that dialog can run for any length of time.
    player.CasinoNumber = 9999;
    m_chain.SavePlayer(this);
    if (m_showCasinos) m_showCasinos();
    // Reads the buffer again after the dialog; with no dialog set, the form shows the record with
    // its blanked title.
    ShowCasinoRecord();
    ShowUpdated();
}

void frmupd::cmdLoad_Click() {
    CasinoState& casino = m_chain.Casino();
    // In force only while the Casinos dialog runs. Afterwards it becomes 0, whatever it was
    // before.
    casino.NoOnlineRules = -1;
    if (m_showCasinos) m_showCasinos();
    casino.NoOnlineRules = 0;
    // Runs even if nothing was picked, so unsaved edits in the boxes are replaced by what the
    // buffer holds.
    ShowCasinoRecord();
}

}  // namespace ovanta
