/*
 * Builds one tab of the Settings dialog for each call of Build. The page gets its note, its titled
 * group boxes and a panel named "loose" first, because everything after that looks up its holder
 * by title or name. AddBoxes then places the catalogue's check boxes, and the folder's own builder
 * adds lists, spin boxes and text fields. The widgets are owned by Qt's parent chain, while the
 * dialog keeps plain pointers to them, together with the least expertise level of restricted ones.
 * Changes flow back through signals into the dialog's handlers.
 */
#include "settings/SettingsFolders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>

#include "settings/OptionCatalogue.h"
#include "settings/frmenvopt.h"

namespace ovanta {
namespace {

// Indexed by folder number, so the order must follow the folders. Each folder needs an entry, if
// only an empty one, because Build reads the first character without testing for null.
const char* const kNotes[kSettingsFolders] = {
    "On this folder, you will find the more common Blackjack variations.  If your Expertise level "
    "is not Maven, some options will be whited out. You can change your Expertise level at the "
    "bottom of the screen.",
    "You will find that dealers act very differently from casino to casino and sometimes even at "
    "different tables in the same casino. ",
    "Only one of the specialty games to the right can be selected. To find casinos that support "
    "odd rules, use the File Search feature from the main menu.",
    "A few casinos provide special bonuses. Sometimes they are only offered on certain days of the "
    "week or on holidays. If you don't find a desired bonus here, click on Define Custom Bonuses "
    "to create your own.",
    "",
    "",
    "It is better to use the system's own sound settings for volumes if you know how. The "
    "options on the right can be used to customize the way True Count calculations are performed.",
    "The options on this folder support expert casino play. \nNote: Many expert methods like "
    "Wonging, Multi-Parameter tables, Counting by Inference and different strategies by deck "
    "depth can now be found on the Strategy screens.",
    "Click on Multi-Player tab above to program tournament players.\nUnusual options (like "
    "over/under) are not valid in tournaments. Once you have started a tournament, option changes "
    "are locked out. To enter Tournament Mode, Set Tournament Length below.",
    "Multi-Player mode is only valid in Tournament Mode. First, select the number of players at "
    "the left. Then, program each player by clicking on the appropriate tab below.",
};

// Passes the length explicitly, since a string_view need not end in a null character.
QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

}  // namespace

// Searches the page at any depth and returns the first box whose title matches exactly, or null.
// Callers use the result at once, so the titles they pass must be spelled as in FolderGroups, and
// a title should occur once on a page.
QGroupBox* SettingsFolderBuilder::Group(QWidget* page, const QString& title) {
    for (QGroupBox* g : page->findChildren<QGroupBox*>())
        if (g->title() == title) return g;
    return nullptr;
}

// Levels above 1 are recorded in m_leastLevel under the label's pointer; level 1 means no
// restriction and leaves no entry.
QLabel* SettingsFolderBuilder::Label(QWidget* parent, const QString& text, int leastLevel) {
    auto* label = new QLabel(text, parent);
    if (leastLevel > 1) m_dialog.m_leastLevel[label] = leastLevel;
    return label;
}

// The order of steps matters: group boxes and the loose panel come before the controls that go
// into them, and the folder-specific builders come before or after AddBoxes depending on where
// their rows should stand.
void SettingsFolderBuilder::Build(int folder) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("folder%1").arg(folder));
    auto* layout = new QVBoxLayout(page);
    if (*kNotes[folder]) {
        // The Multi-Player note is whited out below Experienced, as its folder's controls are.
        auto* note = Label(page, QString::fromLatin1(kNotes[folder]), folder == 9 ? kExperienced : 1);
        note->setObjectName(QStringLiteral("Label(%1)").arg(folder));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    int i = 0;
    // Two groups to a row, filled left to right: the third one (i = 2) lands in row 1, column 0.
    // Each gets a QVBoxLayout because later code casts the group's layout to that type.
    for (std::string_view name : FolderGroups(folder)) {
        auto* g = new QGroupBox(Text(name), page);
        new QVBoxLayout(g);
        grid->addWidget(g, i / 2, i % 2);
        ++i;
    }
    // Takes the option boxes that name no group, and extra controls such as the custom bonus
    // button. Other methods find it by its object name, so that name must not change.
    auto* loose = new QWidget(page);
    loose->setObjectName(QStringLiteral("loose"));
    new QVBoxLayout(loose);
    layout->addWidget(loose);
    layout->addStretch();
    // A folder taller than a small screen scrolls rather than pushing the dialog off it.
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("folderScroll(%1)").arg(folder));
    // The page follows the width of the viewport, so its notes wrap to fit; with the horizontal
    // bar turned off, only the height can scroll.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the page, which was created without a parent.
    scroller->setWidget(page);
    // addTab appends, so the tabs stand in the order in which Build is called.
    m_dialog.m_tabs->addTab(scroller, Text(FolderCaption(folder)));
    // Runs before AddBoxes so that the two double down lists stand above any check boxes in the
    // same group.
    if (folder == 0) BuildBasicRules(page);
    AddBoxes(folder, page);
    // BuildSpeedBars extends the "Parameters" group that BuildSpeeds fills, so these two calls
    // cannot be swapped.
    if (folder == 4) {
        BuildSpeeds(page);
        BuildSpeedBars(page);
    }
    if (folder == 6) BuildSound(page);
    if (folder == 9) BuildMultiPlayer(page);
    if (folder == 3) {
        auto* bonuses = new QPushButton(QStringLiteral("Define Custom Bonuses"), page);
        bonuses->setObjectName(QStringLiteral("cmdCustBonus(3)"));
        page->findChild<QWidget*>(QStringLiteral("loose"))->layout()->addWidget(bonuses);
        // Tested once, while the folder is built, so the callback must already be in the request.
        // Without one the button stays disabled and cannot be clicked, and the empty callback is
        // not called.
        bonuses->setEnabled(static_cast<bool>(m_dialog.m_request.DefineCustomBonuses));
        QObject::connect(bonuses, &QPushButton::clicked, &m_dialog,
                         [d = &m_dialog] { d->m_request.DefineCustomBonuses(d); });
    }
    // BuildExpertControls puts spin boxes beside check boxes made by AddBoxes, so it has to come
    // after it.
    if (folder == 7) {
        BuildExpert(page);
        BuildExpertControls(page);
    }
    if (folder == 8) BuildTournament(page);
}

// Goes through the whole catalogue for each folder and keeps only that folder's entries, so boxes
// appear within a group in catalogue order.
void SettingsFolderBuilder::AddBoxes(int folder, QWidget* page) {
    for (const OptionBox& b : OptionBoxes()) {
        if (b.Folder != folder) continue;
        // An entry without a group goes into the loose panel. A group name must match a box that
        // Build made for this folder, because the holder's layout is used right away.
        QWidget* holder = b.Group.empty() ? page->findChild<QWidget*>(QStringLiteral("loose"))
                                          : static_cast<QWidget*>(Group(page, Text(b.Group)));
        auto* box = new QCheckBox(Text(b.Caption), holder);
        box->setObjectName(QString::fromStdString(OptionControlName(b.Number)));
        box->setProperty("helpContext", FolderHelpContext(folder));
        holder->layout()->addWidget(box);
        // Keyed by option number, not by position, so other code can reach a box by its number.
        m_dialog.m_boxes[b.Number] = box;
        m_dialog.m_locatorControls.push_back(box);
        if (b.LeastLevel > 1) m_dialog.m_leastLevel[box] = b.LeastLevel;
        // Copied so that the handler, which lives as long as the box, holds the number by value.
        const int n = b.Number;
        // toggled fires for setChecked as well as for clicks, so changes made by the program pass
        // through the same handlers. Numbers below 100 are rules and the rest environment options:
        // 118, for example, goes to EnvironmentBoxClicked.
        QObject::connect(box, &QCheckBox::toggled, &m_dialog, [d = &m_dialog, n](bool on) {
            if (n < 100)
                d->RuleBoxClicked(n, on);
            else
                d->EnvironmentBoxClicked(n, on);
        });
    }
}

void SettingsFolderBuilder::BuildBasicRules(QWidget* page) {
    QGroupBox* g = Group(page, QStringLiteral("Double Down Options"));
    auto* row = new QGridLayout;
    auto addList = [&](int r, const QString& label, const char* name,
                       std::span<const std::string_view> entries) {
        row->addWidget(Label(g, label), r, 0);
        auto* list = new QComboBox(g);
        list->setObjectName(QString::fromLatin1(name));
        for (std::string_view e : entries)
            list->addItem(Text(e));
        row->addWidget(list, r, 1);
        return list;
    };
    m_dialog.m_hardDouble = addList(0, QStringLiteral(" Hard DD on "), "cmbHDD", HardDoubleEntries());
    m_dialog.m_softDouble = addList(1, QStringLiteral(" Soft DD on "), "cmbSDD", SoftDoubleEntries());
    static_cast<QVBoxLayout*>(g->layout())->addLayout(row);
    // Turns one list entry into a set of options: each option the list governs is switched on or
    // off according to the entry. Nothing happens while settings are loading, or when the list has
    // no selection (entry -1).
    auto choose = [d = &m_dialog](bool hard, int entry) {
        if (!d->m_loaded || entry < 0) return;
        const auto& options =
            hard ? std::span<const int>(kHardDoubleOptions) : std::span<const int>(kSoftDoubleOptions);
        for (int n : options) {
            // An option with a check box is changed through it, and its toggled signal does the
            // rest only if the state differs. An option without a box is compared with the board
            // by hand, so RuleBoxClicked is likewise called only on a real change.
            bool on = hard ? HardDoubleEntrySets(entry, n) : SoftDoubleEntrySets(entry, n);
            if (QCheckBox* box = d->OptionBox(n))
                box->setChecked(on);
            else if (d->m_board.Ticked[n] != on)
                d->RuleBoxClicked(n, on);
        }
    };
    // Connected after the entries are in, since the first entry added to an empty list selects
    // itself and emits currentIndexChanged.
    QObject::connect(m_dialog.m_hardDouble, &QComboBox::currentIndexChanged, &m_dialog,
                     [choose](int e) { choose(true, e); });
    QObject::connect(m_dialog.m_softDouble, &QComboBox::currentIndexChanged, &m_dialog,
                     [choose](int e) { choose(false, e); });
}

void SettingsFolderBuilder::BuildSpeeds(QWidget* page) {
    QGroupBox* g = Group(page, QStringLiteral("Parameters"));
    auto* grid = new QGridLayout;
    // Adds one labelled row and returns the spin box. Callers connect signals later, so raising
    // the deck count from 0 to its minimum of 1 here runs no handler.
    auto spin = [&](int r, const QString& label, const char* name, int lo, int hi) {
        grid->addWidget(Label(g, label), r, 0);
        auto* s = new QSpinBox(g);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(lo, hi);
        grid->addWidget(s, r, 1);
        return s;
    };
    m_dialog.m_decks = spin(0, QStringLiteral(" Decks"), "optdecks", 1, 8);
    m_dialog.m_otherPlayers = spin(1, QStringLiteral(" Other Players"), "optplayers", 0, 7);
    m_dialog.m_burnCards = spin(2, QStringLiteral(" Burn Cards"), "optburn", 0, 5);
    // BuildSpeedBars finds this label by its exact text, so a change of wording has to be made in
    // both places.
    grid->addWidget(Label(g, QStringLiteral("Penetration by Percent")), 3, 0);
    m_dialog.m_penetration = new QScrollBar(Qt::Horizontal, g);
    m_dialog.m_penetration->setObjectName(QStringLiteral("scrdealpercent"));
    m_dialog.m_penetration->setRange(0, 100);
    grid->addWidget(m_dialog.m_penetration, 3, 1);
    auto* value = new QLabel(g);
    value->setObjectName(QStringLiteral("optdealpercent"));
    value->setAutoFillBackground(true);
    QPalette p = value->palette();
    p.setColor(QPalette::Window, Qt::white);
    value->setPalette(p);
    grid->addWidget(value, 3, 2);
    m_dialog.m_penetrationLabel = value;
    m_dialog.m_startMoney = Edit(g, grid, 4, QStringLiteral(" Starting Money"), "startmoney", 1);
    m_dialog.m_handCharge = Edit(g, grid, 5, QStringLiteral(" Hand Charge"), "handcharge", 1);
    // Rows must be filled before they are named. Rows 1 and 3, the other players and the
    // penetration, keep unnamed labels.
    NameLabels(grid, {{0, "Panel3D4"}, {2, "Panel3D6"}, {4, "Panel3D1(0)"}, {5, "Panel3D1(1)"}});
    static_cast<QVBoxLayout*>(g->layout())->addLayout(grid);
    QObject::connect(m_dialog.m_penetration, &QScrollBar::valueChanged, &m_dialog,
                     [d = &m_dialog](int) { d->ApplyPenetrationLimits(); });
    QObject::connect(m_dialog.m_otherPlayers, &QSpinBox::valueChanged, &m_dialog,
                     [d = &m_dialog](int) { d->ClampOtherPlayers(); });
    // Only a change to one deck matters here: LimitPenetration has its tighter cap of 60 for a
    // single deck, so moving to any other count cannot lower the limit.
    QObject::connect(m_dialog.m_decks, &QSpinBox::valueChanged, &m_dialog, [d = &m_dialog](int v) {
        if (v == 1) d->ApplyPenetrationLimits();
    });
}

QLineEdit* SettingsFolderBuilder::Edit(QWidget* group, QGridLayout* grid, int row, const QString& label,
                                       const char* name, int leastLevel) {
    grid->addWidget(Label(group, label, leastLevel), row, 0);
    auto* edit = new QLineEdit(group);
    edit->setObjectName(QString::fromLatin1(name));
    // The dialog sees the field's events before the field does, through its eventFilter.
    edit->installEventFilter(&m_dialog);
    grid->addWidget(edit, row, 1);
    // The level passed in applies to the label alone; the field itself gets no entry in
    // m_leastLevel.
    return edit;
}

// The labels beside the settings carry names of their own: their balloons explain the setting.
void SettingsFolderBuilder::NameLabels(QGridLayout* grid,
                                       std::initializer_list<std::pair<int, const char*>> names) {
    // Looks at column 0 only, where the captions stand, and passes over a row that has no widget
    // there.
    for (const auto& [row, name] : names)
        if (QLayoutItem* item = grid->itemAtPosition(row, 0); item != nullptr && item->widget() != nullptr)
            item->widget()->setObjectName(QString::fromLatin1(name));
}

void SettingsFolderBuilder::BuildExpert(QWidget* page) {
    QGroupBox* g = Group(page, QStringLiteral("Improving the Odds"));
    auto* grid = new QGridLayout;
    m_dialog.m_wong = Edit(g, grid, 0, QStringLiteral("(Wong Level)"), "txtwong", 1);
    static_cast<QVBoxLayout*>(g->layout())->addLayout(grid);
}

void SettingsFolderBuilder::BuildTournament(QWidget* page) {
    {
        QGroupBox* p = Group(page, QStringLiteral("Tournament Parameters"));
        auto* grid = new QGridLayout;
        m_dialog.m_rounds = Edit(p, grid, 0, QStringLiteral(" Rounds"), "pnlrounds", kExperienced);
        m_dialog.m_hands = Edit(p, grid, 1, QStringLiteral(" Hands per round"), "pnlhands1", kExperienced);
        // Kept because the caption changes with the tournament length further down. The cast holds
        // since Edit puts a QLabel in column 0.
        m_dialog.m_handsLabel = static_cast<QLabel*>(grid->itemAtPosition(1, 0)->widget());
        m_dialog.m_buyIn = Edit(p, grid, 2, QStringLiteral(" Buy in"), "pnlbuyin", kExperienced);
        m_dialog.m_increment =
            Edit(p, grid, 3, QStringLiteral(" Bankroll Increment"), "pnlinc", kExperienced);
        NameLabels(grid, {{0, "ssss"}, {1, "pnlhands"}, {2, "pnlx"}, {3, "Panel3D9"}});
        static_cast<QVBoxLayout*>(p->layout())->addLayout(grid);
        QGroupBox* l = Group(page, QStringLiteral("Tournament Limits"));
        auto* limits = new QGridLayout;
        m_dialog.m_minBet = Edit(l, limits, 0, QStringLiteral("Min Bet"), "optlimits(10)", kExperienced);
        m_dialog.m_maxBet = Edit(l, limits, 1, QStringLiteral("Max Bet"), "optlimits(11)", kExperienced);
        static_cast<QVBoxLayout*>(l->layout())->addLayout(limits);
        QGroupBox* o = Group(page, QStringLiteral("Tournament Options"));
        const char* names[] = {"optrotatedeal", "optrotatebet", "optsbet", "opttwoadvance"};
        const char* captions[] = {"Rotate Deal", "Rotate First Bet", "Secret Bet Allowed",
                                  "Two Players Advance"};
        // These four boxes are not in the catalogue, so AddBoxes does not see them; their help
        // context, locator entry and level are set by hand. The first two need Experienced, the
        // last two Maven.
        for (int i = 0; i < 4; ++i) {
            auto* box = new QCheckBox(QString::fromLatin1(captions[i]), o);
            box->setObjectName(QString::fromLatin1(names[i]));
            box->setProperty("helpContext", FolderHelpContext(8));
            o->layout()->addWidget(box);
            m_dialog.m_tournamentBoxes[i] = box;
            m_dialog.m_locatorControls.push_back(box);
            m_dialog.m_leastLevel[box] = i < 2 ? kExperienced : kMaven;
        }
        // "Two Players Advance" and "Two Players First Round" exclude each other.
        QObject::connect(m_dialog.m_tournamentBoxes[3], &QCheckBox::toggled, &m_dialog,
                         [d = &m_dialog](bool on) {
                             // Unticking box 144 emits its own toggled signal if it was ticked, so
                             // its handler learns of the change. Turning this box off leaves 144
                             // as it is.
                             if (QCheckBox* first = d->OptionBox(144); on && first) first->setChecked(false);
                         });
    }
    QGroupBox* g = Group(page, QStringLiteral("Tournament Length"));
    auto* group = new QButtonGroup(g);
    const char* captions[] = {"Timed", "Fixed # of Hands", "Tournament Mode Off"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(captions[i]), g);
        b->setObjectName(QStringLiteral("optc(%1)").arg(i));
        group->addButton(b, i);
        g->layout()->addWidget(b);
        b->setProperty("helpContext", FolderHelpContext(8));
        m_dialog.m_tournamentChoice[i] = b;
        m_dialog.m_locatorControls.push_back(b);
        m_dialog.m_leastLevel[b] = kExperienced;
        // Only the button being turned on sets the caption. The same text field holds minutes for
        // "Timed" (i = 0) and hands for the other two choices, and the label it changes was stored
        // in the block above.
        QObject::connect(b, &QRadioButton::toggled, &m_dialog, [d = &m_dialog, i](bool on) {
            if (on)
                d->m_handsLabel->setText(i == 0 ? QStringLiteral(" Minutes per round")
                                                : QStringLiteral(" Hands per round"));
        });
    }
}

}  // namespace ovanta
