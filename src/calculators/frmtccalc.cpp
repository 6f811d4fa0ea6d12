/*
 * Builds a dialog in which five groups of radio buttons select how a true count is worked out, and
 * recounts at every click. The constructor repairs the player's stored settings, checks the
 * matching boxes, and only then lets recounts through. A click leads to the member
 * RecalcTrueCount, which gathers the button ids with Chosen, passes them with the live game state
 * to the free function of the same name, and writes the results into the labels. Reset returns to
 * the settings held since opening, and done saves the player record.
 */
#include "calculators/frmtccalc.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

constexpr int kHelpTopic = 49;

// One group of radio buttons as data. The id of a button is first plus its position in boxes, and
// a null entry ends the list.
struct GroupDesign {
    int panel;
    const char* caption;
    const char* boxName;
    int first;
    std::array<const char*, 4> boxes;
};

// In window order; a box's id is the value it stands for.
constexpr std::array<GroupDesign, 5> kGroups = {{
    {3,
     "True Count Resolution",
     "opttcr",
     0,
     {"Full Deck", "Half Deck", "Quarter Deck", "Exact Calculation"}},
    {4, "Last Deck Resolution", "opttcl", 1, {"Half Deck", "Quarter Deck", "Exact Calculation", nullptr}},
    {5, "TC Division", "opttcd", 0, {"Round", "Truncate", "Floor", nullptr}},
    {6, "Deck Estimate", "opttde", 0, {"Round", "Truncate", "95th %", nullptr}},
    {7,
     "Remaining Cards Calculation",
     "opttcx",
     0,
     {"Subtract cards dealt", "Subtract cards shown", "Subtract cards in tray", nullptr}},
}};

// Maps a group index to its field by reference, so one loop can both read and write the settings.
// The indexes are the Group values, so kGroups and m_groups must keep the enum's order; an index
// outside the named cases lands on RemainingCards.
std::int16_t& Field(PlayerRecord::TrueCountSettingsGroup& s, int group) {
    switch (group) {
        case frmtccalc::Resolution:
            return s.Resolution;
        case frmtccalc::LastDeck:
            return s.LastDeck;
        case frmtccalc::Division:
            return s.Division;
        case frmtccalc::DeckEstimate:
            return s.DeckEstimate;
        default:
            return s.RemainingCards;
    }
}

QLabel* Line(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(240);
    return label;
}

// The strip starts without a parent and gets one when its layout is installed in the window.
QLabel* Strip(const QString& name, const QString& text) {
    auto* strip = new QLabel(text);
    strip->setObjectName(name);
    strip->setMinimumHeight(22);
    strip->setAutoFillBackground(true);
    return strip;
}

// A half of the window with the thin coloured strip that runs down its left edge.
QLayout* WithSideStrip(const QString& name, QLayout* half) {
    // Returns a row layout that belongs to nobody until the caller adds it to another layout.
    QLabel* strip = Strip(name, QString());
    strip->setFixedWidth(6);
    auto* row = new QHBoxLayout;
    row->addWidget(strip);
    row->addLayout(half);
    return row;
}

// The hourglass for as long as a recount runs, always put back.
struct Hourglass {
    // Qt stacks override cursors, so a nested pair restores the outer cursor properly.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    // A copy would call restoreOverrideCursor a second time for a single set, hence no copying.
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace

// Keeps references to game, services and check, so all three must outlive the dialog. While the
// widgets are built m_busy is true, which holds recounts back until the boxes show the stored
// settings.
frmtccalc::frmtccalc(Game& game, Services& services, const PlayCheckState& check,
                     std::function<void()> hideHelper, QWidget* parent)
    : QDialog(parent), m_game(game), m_services(services), m_check(check) {
    setObjectName(QStringLiteral("frmtccalc"));
    setWindowTitle(QStringLiteral("True Count Calculator"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint &
                   ~Qt::WindowMinMaxButtonsHint);
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* intro = new QLabel(
        QStringLiteral("Changing the count calculation options at the left will change the True Count. The "
                       "action that would be correct with these changes will appear in the third line of "
                       "Actions on the right."));
    intro->setObjectName(QStringLiteral("pnlsys(0)"));
    intro->setWordWrap(true);
    intro->setFrameShape(QFrame::Panel);
    layout->addWidget(intro, 0, 0, 1, 2);
    layout->addWidget(Strip(QStringLiteral("WebBar(24)"), QStringLiteral("     TC Calculation Options")), 1,
                      0);
    layout->addWidget(Strip(QStringLiteral("WebBar(0)"), QStringLiteral("     TC Calculation Results")), 1,
                      1);

    auto* options = new QVBoxLayout;
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        const GroupDesign& design = kGroups[g];
        auto* panel = new QGroupBox(QString::fromLatin1(design.caption));
        panel->setObjectName(QStringLiteral("SSPanel1(%1)").arg(design.panel));
        auto* boxes = new QGridLayout(panel);
        m_groups[g] = new QButtonGroup(this);
        int placed = 0;
        for (std::size_t i = 0; i < design.boxes.size() && design.boxes[i] != nullptr; ++i, ++placed) {
            // Last Deck Resolution starts at 1, so its Half Deck, Quarter Deck and Exact
            // Calculation get the ids 1, 2 and 3; the other groups count from 0.
            const int value = design.first + static_cast<int>(i);
            auto* box = new QRadioButton(QString::fromLatin1(design.boxes[i]));
            box->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(design.boxName)).arg(value));
            m_groups[g]->addButton(box, value);
            // Two boxes to a row: the fourth one, placed = 3, goes to row 1, column 1.
            boxes->addWidget(box, placed / 2, placed % 2);
        }
        // idClicked comes from a user's click and not from setChecked, so checking boxes in code
        // does not start a recount through this connection.
        connect(m_groups[g], &QButtonGroup::idClicked, this, [this] { RecalcTrueCount(); });
        options->addWidget(panel);
    }
    options->addStretch();
    layout->addLayout(WithSideStrip(QStringLiteral("WebBar(25)"), options), 2, 0);

    auto* results = new QVBoxLayout;
    auto* actions = new QGroupBox(QStringLiteral("Actions"));
    actions->setObjectName(QStringLiteral("SSPanel1(2)"));
    auto* actionLines = new QVBoxLayout(actions);
    m_act2 = Line(QStringLiteral("Act2"), actions);
    m_act1 = Line(QStringLiteral("Act1"), actions);
    m_act3 = Line(QStringLiteral("act3"), actions);
    // The display order is Act2, Act1, act3, which differs from the numbering of the names.
    for (QLabel* line : {m_act2, m_act1, m_act3})
        actionLines->addWidget(line);
    results->addWidget(actions);
    auto* remaining = new QGroupBox(QStringLiteral("Remaining Cards"));
    remaining->setObjectName(QStringLiteral("SSPanel1(0)"));
    auto* remainingLine = new QVBoxLayout(remaining);
    m_rem1 = Line(QStringLiteral("Rem1"), remaining);
    remainingLine->addWidget(m_rem1);
    results->addWidget(remaining);
    auto* counts = new QGroupBox(QStringLiteral("Counts"));
    counts->setObjectName(QStringLiteral("SSPanel1(1)"));
    auto* countLines = new QVBoxLayout(counts);
    auto* peek = new QFrame(counts);
    peek->setObjectName(QStringLiteral("pnlpeek"));
    peek->setFrameShape(QFrame::Panel);
    peek->setFrameShadow(QFrame::Sunken);
    auto* peekLines = new QVBoxLayout(peek);
    for (std::size_t i = 0; i < m_counts.size(); ++i) {
        m_counts[i] = Line(QStringLiteral("pnlpeeka(%1)").arg(i), peek);
        peekLines->addWidget(m_counts[i]);
    }
    countLines->addWidget(peek);
    results->addWidget(counts);
    results->addStretch();
    layout->addLayout(WithSideStrip(QStringLiteral("WebBar(1)"), results), 2, 1);

    auto* footer = new QHBoxLayout;
    footer->addStretch();
    auto* reset = new QPushButton(QStringLiteral("&Reset"));
    reset->setObjectName(QStringLiteral("cmdReset"));
    auto* exitButton = new QPushButton(QStringLiteral("E&xit"));
    exitButton->setObjectName(QStringLiteral("cmdExit"));
    auto* help = new QPushButton(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("cmdhelp"));
    help->setFixedSize(34, 36);
    // Enter on an option box neither resets nor closes.
    for (QPushButton* button : {reset, exitButton, help})
        button->setAutoDefault(false);
    footer->addWidget(reset);
    footer->addWidget(exitButton);
    footer->addWidget(help);
    layout->addLayout(footer, 3, 0, 1, 2);
    connect(reset, &QPushButton::clicked, this, &frmtccalc::Reset);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] {
        const Hourglass busy;
        m_services.Help.ShowHelp(kHelpTopic);
    });
    StyleForm(*this, services.Look, game.Player());

    // Load: a last-deck resolution of 0, or a field no box stands for, opens on the group's first
    // box and is stored so.
    PlayerRecord::TrueCountSettingsGroup& settings = game.Player().TrueCountSettings;
    // settings refers to the player's own record, so the repair changes what done will later save.
    // It has to come before SelectBoxes, which leaves a group unchecked when no button has the
    // stored value.
    RepairTrueCountSettings(settings);
    SelectBoxes(settings);
    // From here on RecalcTrueCount does its work; the call below would return at once if this line
    // came later.
    m_busy = false;
    const OpeningActionLines opening =
        OpeningActions(check.LastErrorText, check.LastCheckedAction, check.LastErrorBustOut);
    m_act1->setText(QString::fromStdString(opening.Act1));
    m_act2->setText(QString::fromStdString(opening.Act2));
    // This first recount fills the count and remaining-cards labels, but also the third action
    // line, which is why that one is cleared straight after.
    RecalcTrueCount();
    m_act3->clear();  // empty until a setting changes
    // Taken after the repair, so Reset can never bring back a value that has no button.
    m_opening = settings;
    if (hideHelper) hideHelper();
    exitButton->setFocus();
}

// Returns null for a value without a button, for example 0 in LastDeck; group itself must be one
// of the five enum values.
QRadioButton* frmtccalc::Box(Group group, int value) const {
    return qobject_cast<QRadioButton*>(m_groups[static_cast<std::size_t>(group)]->button(value));
}

QString frmtccalc::Act1() const {
    return m_act1->text();
}
QString frmtccalc::Act2() const {
    return m_act2->text();
}
QString frmtccalc::Act3() const {
    return m_act3->text();
}
QString frmtccalc::Remaining() const {
    return m_rem1->text();
}

// Starts from a copy of the player's settings and overwrites just the groups that have a checked
// button. The record itself is not touched here.
PlayerRecord::TrueCountSettingsGroup frmtccalc::Chosen() const {
    PlayerRecord::TrueCountSettingsGroup s = m_game.Player().TrueCountSettings;
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        // checkedId gives -1 when no button in the group is checked.
        const int id = m_groups[g]->checkedId();
        if (id >= 0) Field(s, static_cast<int>(g)) = static_cast<std::int16_t>(id);  // none chosen: kept
    }
    return s;
}

void frmtccalc::SelectBoxes(const PlayerRecord::TrueCountSettingsGroup& settings) {
    // Field needs a modifiable object, so the constant argument is copied first.
    PlayerRecord::TrueCountSettingsGroup s = settings;
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        // Silences the group while its selection changes.
        const QSignalBlocker block(m_groups[g]);
        // Checking one button unchecks the others of its exclusive group; a LastDeck value of 2
        // selects Quarter Deck. A value without a button leaves the group's selection as it was.
        if (QAbstractButton* box = m_groups[g]->button(Field(s, static_cast<int>(g)))) box->setChecked(true);
    }
}

void frmtccalc::RecalcTrueCount() {
    // Tested before the hourglass is created, so a suppressed call does not touch the cursor.
    if (m_busy) return;
    const Hourglass busy;
    // The qualified name is needed: inside the class a plain RecalcTrueCount would find this
    // member, which takes no arguments.
    const TrueCountResults r = ovanta::RecalcTrueCount(
        Chosen(), {m_game.Player(), m_game.Strategy, m_game.Count, m_game.CountIn, m_game.Peek}, m_check);
    for (std::size_t i = 0; i < m_counts.size(); ++i) {
        m_counts[i]->setText(QString::fromStdString(r.Counts.Lines[i]));
        m_counts[i]->setEnabled(i < 2 || r.Counts.Enabled[i]);
    }
    m_rem1->setText(QString::fromStdString(r.Remaining));
    m_act3->setText(QString::fromStdString(r.NowYouShould));
}

void frmtccalc::Reset() {
    // The record goes back first because Chosen falls back on it for a group without a checked
    // button.
    m_game.Player().TrueCountSettings = m_opening;
    // Holds recounts back until all five groups are set, so none runs on a mixture of old and
    // opening settings; one recount follows at the end.
    m_busy = true;
    SelectBoxes(m_opening);
    m_busy = false;
    RecalcTrueCount();
}

void frmtccalc::done(int result) {
    // Unload: the record is written however the window closes, changed or not.
    if (!m_saved) {
        // Set before the write, so a second call to done neither saves again nor repeats the
        // message.
        m_saved = true;
        const PlayerFileStatus saved = SavePlayer(m_services.Players, m_game.Player(), m_game.PlayerNumber());
        // A failed save is reported, but the dialog still closes.
        if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message), this);
    }
    QDialog::done(result);
}

}  // namespace ovanta
