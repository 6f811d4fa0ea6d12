/*
 * Edits an over/under count strategy as text boxes and moves it between the screen, the caller's
 * record in memory and a record file. m_inUse.Strategy refers to the caller's record, so storing
 * or loading takes effect outside the dialog at once, and Changed is called to announce it. Saving
 * a preset and leaving by Exit both go through ValidateOverUnder, then StoreOverUnder, then
 * WriteRecord, in that order. The file stays open from the constructor until done().
 */
#include "betting/frmover.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/FileLookup.h"
#include "base/OwnFileNames.h"
#include "betting/BettingBanner.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "platform/HelpService.h"
#include "platform/Notices.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

QString Indexed(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i);
}

QLineEdit* Box(QWidget* parent, const QString& name, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

}  // namespace

// The file is opened before BuildControls because the captions of the fixed presets are read from
// it. If it cannot be opened the dialog still comes up, and reads and writes test IsOpen().
frmover::frmover(BettingHost host, OverUnderInUse inUse, QWidget* parent)
    : QDialog(parent), m_host(std::move(host)), m_inUse(std::move(inUse)) {
    setObjectName(QStringLiteral("frmover"));
    const std::filesystem::path path = ResolveFileNoCase(m_host.DataFolder, OwnFiles::kOverUnder);
    if (!m_file.Open(path, OverUnderRecord::kSize, RecordFile::OpenMode::CreateIfMissing))
        m_host.Messages.ShowMessage(
            QString::fromStdString("The Over/Under strategies could not be opened: " + m_file.LastError()),
            parent);
    BuildControls();
    StyleForm(*this, m_host.Look, m_host.Player);
    setWindowTitle(QStringLiteral("Over/Under Strategy"));
    ShowOverUnder();
    // Set last: ShowOverUnder fills the boxes, their textChanged signals run Tick, and Tick would
    // leave this box checked whatever the saved option says.
    m_warning->setChecked(GetOption(m_host.Player, Opt::WarningOnOverUnderError));
}

frmover::~frmover() = default;

void frmover::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    AddBettingBanner(*layout, this, QStringLiteral("     Create/Use Over/Under Strategies"),
                     QStringLiteral("WebBar(2)"));

    auto* presets = new QGroupBox(QStringLiteral("Load/Save Betting Strategy"), this);
    auto* presetGrid = new QGridLayout(presets);
    for (int k = 0; k < 9; ++k) {
        auto* button = new QPushButton(presets);
        button->setObjectName(Indexed("cmdLoad", k));
        m_load[static_cast<std::size_t>(k)] = button;
        // Fills column by column: k = 7 lands in row 1, column 2, as Save User II. LoadClicked
        // relies on the same groups of three: fixed presets, user loads, user saves.
        presetGrid->addWidget(button, k % 3, k / 3);
        connect(button, &QPushButton::clicked, this, [this, k] { LoadClicked(k); });
    }
    static const char* const kUser[] = {"I", "II", "III"};
    for (int k = 0; k < 3; ++k) {
        OverUnderRecord preset;
        std::vector<std::uint8_t> bytes(OverUnderRecord::kSize);
        // A failed read leaves preset at its default, so the button still gets a caption.
        if (m_file.IsOpen() && m_file.Read(OverUnderRecord::kFirstPreset + k, bytes))
            preset = DecodeRecord<OverUnderRecord>(bytes);
        m_load[static_cast<std::size_t>(k)]->setText(QStringLiteral("Load ") +
                                                     QString::fromStdString(preset.OverUnderName.Trimmed()));
        m_load[static_cast<std::size_t>(k + 3)]->setText(QStringLiteral("Load User %1").arg(kUser[k]));
        m_load[static_cast<std::size_t>(k + 6)]->setText(QStringLiteral("Save User %1").arg(kUser[k]));
        m_names[static_cast<std::size_t>(k)] = Box(presets, Indexed("boxname", k), 150);
        m_names[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignLeft);
        m_names[static_cast<std::size_t>(k)]->setMaxLength(25);
        presetGrid->addWidget(m_names[static_cast<std::size_t>(k)], k, 3);
    }
    layout->addWidget(presets);

    auto* table = new QGroupBox(QStringLiteral("Point Count Table"), this);
    auto* tableGrid = new QGridLayout(table);
    for (int i = 0; i < 10; ++i) {
        auto* caption = new QLabel(i == 0 ? QStringLiteral("A") : QString::number(i + 1), table);
        caption->setObjectName(Indexed("boxt", 200 + i));
        caption->setAlignment(Qt::AlignCenter);
        tableGrid->addWidget(caption, 0, i);
        m_points[static_cast<std::size_t>(i)] = Box(table, Indexed("boxa", i), 40);
        tableGrid->addWidget(m_points[static_cast<std::size_t>(i)], 1, i);
        // textChanged also fires when the program sets a different text, so loaded and corrected
        // values count as changes too.
        connect(m_points[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, &frmover::Tick);
    }
    layout->addWidget(table);

    auto* row = new QHBoxLayout;
    auto* triggers = new QGroupBox(QStringLiteral("Trigger Values"), this);
    auto* triggerGrid = new QGridLayout(triggers);
    m_over = Box(triggers, QStringLiteral("overbox"), 50);
    m_under = Box(triggers, QStringLiteral("underbox"), 50);
    triggerGrid->addWidget(new QLabel(QStringLiteral("Over >="), triggers), 0, 0);
    triggerGrid->addWidget(m_over, 0, 1);
    triggerGrid->addWidget(new QLabel(QStringLiteral("Under <="), triggers), 1, 0);
    triggerGrid->addWidget(m_under, 1, 1);
    row->addWidget(triggers);

    auto* divisor = new QGroupBox(QStringLiteral("O/U Count Divisor"), this);
    auto* divisorLayout = new QVBoxLayout(divisor);
    auto* group = new QButtonGroup(this);
    static const char* const kDivisors[] = {"Half decks remaining", "Full decks remaining", "No Adjustment"};
    for (int d = 0; d < 3; ++d) {
        auto* option = new QRadioButton(QString::fromLatin1(kDivisors[d]), divisor);
        option->setObjectName(Indexed("optd", d));
        group->addButton(option, d);
        divisorLayout->addWidget(option);
        m_divisor[static_cast<std::size_t>(d)] = option;
        // clicked, unlike toggled, stays silent when ShowOverUnder checks a button, so here only
        // the user's choice runs Tick.
        connect(option, &QRadioButton::clicked, this, &frmover::Tick);
    }
    row->addWidget(divisor);

    auto* start = new QGroupBox(QStringLiteral("Starting Count"), this);
    auto* startLayout = new QHBoxLayout(start);
    m_start = Box(start, QStringLiteral("boxs"), 50);
    m_adjust = Box(start, QStringLiteral("boxadj"), 50);
    startLayout->addWidget(m_start);
    startLayout->addWidget(m_adjust);
    row->addWidget(start);
    layout->addLayout(row);
    for (QLineEdit* box : {m_over, m_under, m_start, m_adjust})
        connect(box, &QLineEdit::textChanged, this, &frmover::Tick);

    auto* bottom = new QHBoxLayout;
    m_warning = new QCheckBox(QStringLiteral("Warning on Over/Under Error"), this);
    m_warning->setObjectName(QStringLiteral("optx(0)"));
    auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    help->setFixedSize(34, 36);
    bottom->addWidget(m_warning);
    bottom->addStretch();
    bottom->addWidget(exit);
    bottom->addWidget(help);
    layout->addLayout(bottom);
    connect(exit, &QPushButton::clicked, this, &frmover::Exit);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_host.Help) m_host.Help->ShowHelp(kOverUnderHelp);
    });
}

// Changing a box or the divisor, or pressing a preset button, switches the error warning on. The
// user may clear it again, and Exit stores the state it finds.
void frmover::Tick() {
    m_warning->setChecked(true);
}

// Overwrites the name boxes too, from PresetNames, so a caller with typed names to keep must
// restore them. The clamped divisor indexes three buttons and so has to be 0 to 2.
void frmover::ShowOverUnder() {
    const OverUnderBoxes boxes = OverUnderBoxesOf(m_inUse.Strategy);
    for (std::size_t i = 0; i < m_points.size(); ++i)
        m_points[i]->setText(QString::fromStdString(boxes.Points[i]));
    for (std::size_t k = 0; k < m_names.size(); ++k)
        m_names[k]->setText(QString::fromStdString(m_inUse.PresetNames[k]).trimmed());
    m_start->setText(QString::fromStdString(boxes.Start));
    m_adjust->setText(QString::fromStdString(boxes.Adjust));
    m_over->setText(QString::fromStdString(boxes.Over));
    m_under->setText(QString::fromStdString(boxes.Under));
    m_divisor[static_cast<std::size_t>(ClampOverUnderDivisor(m_inUse.Strategy.OverUnderDivisor))]->setChecked(
        true);
}

OverUnderBoxes frmover::Boxes() const {
    OverUnderBoxes boxes;
    for (std::size_t i = 0; i < m_points.size(); ++i)
        boxes.Points[i] = m_points[i]->text().toStdString();
    boxes.Over = m_over->text().toStdString();
    boxes.Under = m_under->text().toStdString();
    boxes.Start = m_start->text().toStdString();
    boxes.Adjust = m_adjust->text().toStdString();
    return boxes;
}

// Expects boxes that passed ValidateOverUnder, as both callers ensure. A divisor of -1 stands for
// no button checked. Changed comes last so that the listener sees the strategy and the names
// complete.
void frmover::StoreOverUnder() {
    int divisor = -1;
    for (std::size_t d = 0; d < m_divisor.size(); ++d)
        if (m_divisor[d]->isChecked()) divisor = static_cast<int>(d);
    StoreOverUnderBoxes(Boxes(), divisor, m_inUse.Strategy);
    for (std::size_t k = 0; k < m_names.size(); ++k)
        m_inUse.PresetNames[k] = m_names[k]->text().left(25).toStdString();
    if (m_inUse.Changed) m_inUse.Changed();
}

// pointIndex matters only for Points, where it must be 0 to 9. The return after the switch gives a
// value outside the listed cases a box as well.
QLineEdit* frmover::BoxFor(OverUnderBox box, int pointIndex) const {
    switch (box) {
        case OverUnderBox::Points:
            return m_points[static_cast<std::size_t>(pointIndex)];
        case OverUnderBox::Over:
            return m_over;
        case OverUnderBox::Under:
            return m_under;
        case OverUnderBox::Start:
            return m_start;
        case OverUnderBox::Adjust:
            return m_adjust;
    }
    return m_over;
}

// The check edits its copy of the texts, and the results go back to the boxes even when it
// succeeds, because StoreOverUnder reads the boxes again. On failure the offending box gets the
// focus with its text selected, ready to be retyped.
bool frmover::ValidateOverUnder() {
    OverUnderBoxes boxes = Boxes();
    const OverUnderCheck check = CheckOverUnderBoxes(boxes);
    // The boxes take what the check made of them (zeros, values rounded down) up to the failure.
    for (std::size_t i = 0; i < m_points.size(); ++i)
        if (m_points[i]->text().toStdString() != boxes.Points[i])
            m_points[i]->setText(QString::fromStdString(boxes.Points[i]));
    const std::pair<QLineEdit*, const std::string*> others[] = {
        {m_over, &boxes.Over}, {m_under, &boxes.Under}, {m_start, &boxes.Start}, {m_adjust, &boxes.Adjust}};
    for (const auto& [box, text] : others)
        if (box->text().toStdString() != *text) box->setText(QString::fromStdString(*text));
    if (check.Ok) return true;
    m_host.Messages.Boxes().InputError(QString::fromStdString(check.Message), this);
    QLineEdit* box = BoxFor(check.Box, check.PointIndex);
    box->setFocus();
    box->selectAll();
    return false;
}

// Writes the strategy in use under whatever record number is given, so callers must first put the
// wanted values in it. A failure is reported but not returned; the change in memory stays.
void frmover::WriteRecord(int number) {
    const std::vector<std::uint8_t> bytes = EncodeRecord(m_inUse.Strategy);
    if (!m_file.IsOpen() || !m_file.Write(number, bytes))
        m_host.Messages.ShowMessage(
            QString::fromStdString("The Over/Under strategy could not be saved: " + m_file.LastError()),
            this);
}

// Buttons 0 to 5 load record kFirstPreset + k; 6 to 8 save. Loading changes memory only, and the
// file's in-use record follows at Exit.
void frmover::LoadClicked(int k) {
    Tick();
    if (k < 6) {
        std::vector<std::uint8_t> bytes(OverUnderRecord::kSize);
        OverUnderRecord preset;  // a record never written reads as all zeros
        if (m_file.IsOpen() && m_file.Read(OverUnderRecord::kFirstPreset + k, bytes))
            preset = DecodeRecord<OverUnderRecord>(bytes);
        // Clamped before it is stored, so an out-of-range value from the file does not reach the
        // strategy in use.
        preset.OverUnderDivisor = ClampOverUnderDivisor(preset.OverUnderDivisor);
        m_inUse.Strategy = preset;
        // The name boxes keep what they hold.
        std::array<QString, 3> names;
        // ShowOverUnder would replace typed names with PresetNames, which this dialog updates only
        // in StoreOverUnder, so they are held here and put back.
        for (std::size_t n = 0; n < names.size(); ++n)
            names[n] = m_names[n]->text();
        ShowOverUnder();
        for (std::size_t n = 0; n < names.size(); ++n)
            m_names[n]->setText(names[n]);
        if (m_inUse.Changed) m_inUse.Changed();
        return;
    }
    if (!ValidateOverUnder()) return;
    StoreOverUnder();
    // Button 6 takes its name from box 0 and writes record 5, button 8 from box 2 into record 7.
    // The name goes into the strategy in use first because WriteRecord encodes exactly that
    // record.
    m_inUse.Strategy.OverUnderName.Assign(m_names[static_cast<std::size_t>(k - 6)]->text().toStdString());
    WriteRecord(k - 1);
}

void frmover::Exit() {
    // Read before ValidateOverUnder, because a box it rewrites would run Tick and check the
    // warning again.
    SetOption(m_host.Player, Opt::WarningOnOverUnderError, m_warning->isChecked());
    const bool valid = ValidateOverUnder();
    if (valid) {
        StoreOverUnder();
        WriteRecord(OverUnderRecord::kInUse);
    }
    // Runs for invalid boxes as well, so the warning option is saved though the dialog then stays
    // open.
    if (m_host.SavePlayer && !m_host.SavePlayer())
        m_host.Messages.ShowMessage(QStringLiteral("The player's settings could not be saved."), this);
    if (!valid) return;
    // Set only here, so done() can tell this way out from the others.
    m_exiting = true;
    accept();
}

void frmover::done(int result) {
    // ou.dat is closed however the dialog closes; the title bar writes nothing.
    m_file.Close();
    // Without m_exiting the result becomes Rejected, whatever was passed in.
    QDialog::done(m_exiting ? result : Rejected);
}

}  // namespace ovanta
