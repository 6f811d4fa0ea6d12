/*
 * Fills four of the dialog's folders with controls that the option catalogue does not supply:
 * scroll bars, radio buttons, spin boxes and the seat tabs. Each builder finds its group boxes by
 * title through Group, adds widgets to the layouts Build gave them, and leaves the pointers in
 * members of the dialog, which later reads and writes the settings through them. Buttons and check
 * boxes also join the dialog's locator list, and controls that need a higher expertise level are
 * entered in m_leastLevel. Build calls these methods after AddBoxes, and two of them depend on
 * controls made earlier.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include "settings/OptionCatalogue.h"
#include "settings/SettingsFolders.h"
#include "settings/frmenvopt.h"

namespace ovanta {

namespace {

// The range is set here, before callers connect any signal, so the jump of a new bar from 0 to its
// lower limit triggers no handler.
QScrollBar* Bar(QWidget* parent, const QString& name, int lo, int hi) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(lo, hi);
    bar->setMinimumWidth(140);
    return bar;
}

// One group of option buttons, named name(first..), added to the group box.
template <std::size_t N>
void Buttons(QGroupBox* box, const char* name, int first, const std::array<const char*, N>& captions,
             std::array<QRadioButton*, N>& out, std::vector<QWidget*>& locator, int folder) {
    // The ids in the button group count from 0 whatever first is, so an id is also the index into
    // out. With first = 1, the button named "opttcl(1)" has id 0.
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < N; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(captions[i]), box);
        b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(first + static_cast<int>(i)));
        b->setProperty("helpContext", FolderHelpContext(folder));
        group->addButton(b, static_cast<int>(i));
        box->layout()->addWidget(b);
        out[i] = b;
        locator.push_back(b);
    }
}

}  // namespace

// Must run after BuildSpeeds: the search near the end looks for the penetration caption that
// BuildSpeeds puts in the "Parameters" group.
void SettingsFolderBuilder::BuildSpeedBars(QWidget* page) {
    frmenvopt& d = m_dialog;
    QGroupBox* speeds = Group(page, QStringLiteral("Speeds"));
    auto* grid = new QGridLayout;
    const char* captions[] = {" Dealer", " Players", " Bet/Insure", " Payoffs", " Animation"};
    // Both captions share one cell with opposite alignment, so they stand over the two ends of the
    // bar column.
    grid->addWidget(new QLabel(QStringLiteral("Slow"), speeds), 0, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Fast"), speeds), 0, 1, Qt::AlignRight);
    for (int i = 0; i < 5; ++i) {
        auto* label = Label(speeds, QString::fromLatin1(captions[i]));
        // The first four labels are numbered 2 to 5, but the animation label is 13, so the number
        // cannot be derived from the row alone.
        label->setObjectName(QStringLiteral("Panel3D2(%1)").arg(i < 4 ? i + 2 : 13));
        grid->addWidget(label, i + 1, 0);
        // The first four bars run from 1 to 100; the animation bar runs from 4 to 25.
        d.m_speeds[static_cast<std::size_t>(i)] =
            Bar(speeds, QStringLiteral("optspeed(%1)").arg(i), i < 4 ? 1 : 4, i < 4 ? 100 : 25);
        grid->addWidget(d.m_speeds[static_cast<std::size_t>(i)], i + 1, 1);
    }
    // The cast holds because Build gives each group box a QVBoxLayout. Index 0 puts the bars above
    // any option boxes AddBoxes has already placed in the group.
    static_cast<QVBoxLayout*>(speeds->layout())->insertLayout(0, grid);

    QGroupBox* bias = Group(page, QStringLiteral("Deck Bias"));
    auto* biasGrid = new QGridLayout;
    const char* biasCaptions[] = {"Neg./Pos.", "Switch point"};
    for (int i = 0; i < 2; ++i) {
        biasGrid->addWidget(Label(bias, QString::fromLatin1(biasCaptions[i]), kExperienced), i, 0);
        // The first bar is centred on zero, from -60 to 60; the second runs from 20 to 80.
        d.m_bias[static_cast<std::size_t>(i)] =
            Bar(bias, QStringLiteral("optbias(%1)").arg(i), i == 0 ? -60 : 20, i == 0 ? 60 : 80);
        biasGrid->addWidget(d.m_bias[static_cast<std::size_t>(i)], i, 1);
        auto* value = Label(bias, QString(), i == 1 ? kExperienced : 1);
        value->setObjectName(QStringLiteral("txtbias(%1)").arg(i));
        value->setMinimumWidth(36);
        // A label does not paint its own background by default, so without this the white Window
        // colour set below would not show.
        value->setAutoFillBackground(true);
        QPalette p = value->palette();
        p.setColor(QPalette::Window, Qt::white);
        value->setPalette(p);
        biasGrid->addWidget(value, i, 2);
        d.m_biasLabels[static_cast<std::size_t>(i)] = value;
        // Connected after the bar has its range and the label is stored, so the second bar's move
        // from 0 to 20 during setup does not call ShowBiasValues.
        QObject::connect(d.m_bias[static_cast<std::size_t>(i)], &QScrollBar::valueChanged, &d,
                         [&d](int) { d.ShowBiasValues(); });
    }
    static_cast<QVBoxLayout*>(bias->layout())->insertLayout(0, biasGrid);

    QGroupBox* parameters = Group(page, QStringLiteral("Parameters"));
    auto* rounds = new QHBoxLayout;
    d.m_fixedRounds = new QCheckBox(QStringLiteral("Fixed number of rounds"), parameters);
    d.m_fixedRounds->setObjectName(QStringLiteral("optRounds"));
    d.m_fixedRounds->setProperty("helpContext", FolderHelpContext(4));
    d.m_locatorControls.push_back(d.m_fixedRounds);
    d.m_roundsSpin = new QSpinBox(parameters);
    d.m_roundsSpin->setObjectName(QStringLiteral("spnRounds"));
    d.m_roundsSpin->setRange(1, 20);
    rounds->addWidget(d.m_fixedRounds);
    rounds->addWidget(d.m_roundsSpin);
    rounds->addStretch();
    // Appended below the grid that BuildSpeeds has already added to the same group.
    static_cast<QVBoxLayout*>(parameters->layout())->addLayout(rounds);
    // The caption beside the penetration bar.
    for (QLabel* l : parameters->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Penetration by Percent")) d.m_penetrationCaption = l;
    // clicked reports only the user's own clicks, unlike toggled, so calling setChecked while
    // settings are loaded does not run FixedRoundsClicked.
    QObject::connect(d.m_fixedRounds, &QCheckBox::clicked, &d, [&d](bool on) { d.FixedRoundsClicked(on); });
    QObject::connect(d.m_roundsSpin, &QSpinBox::valueChanged, &d, [&d](int v) {
        // The number reaches the player only after loading is done and while the box is ticked;
        // otherwise turning the spin box changes nothing stored. Its range of 1 to 20 fits the
        // 16-bit field.
        if (d.m_loaded && d.m_fixedRounds->isChecked())
            d.m_player.RoundsPerShoe = static_cast<std::int16_t>(v);
    });
}

void SettingsFolderBuilder::BuildSound(QWidget* page) {
    frmenvopt& d = m_dialog;
    QGroupBox* sound = Group(page, QStringLiteral("Sound Options"));
    auto* grid = new QGridLayout;
    const char* captions[] = {" Effects Volume", " Voice Volume"};
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(Label(sound, QString::fromLatin1(captions[i])), i, 0);
        // The index into m_volumes starts at 0 but the object names at 5: "optvol(5)" is effects
        // and "optvol(6)" is voice.
        d.m_volumes[static_cast<std::size_t>(i)] =
            Bar(sound, QStringLiteral("optvol(%1)").arg(i + 5), 1, 100);
        grid->addWidget(d.m_volumes[static_cast<std::size_t>(i)], i, 1);
    }
    static_cast<QVBoxLayout*>(sound->layout())->addLayout(grid);

    std::vector<QWidget*>& locator = d.m_locatorControls;
    // Records the level for a whole row of buttons. A level of 1 is left out, as in Label, so a
    // control without an entry has no restriction.
    auto level = [&d](auto& buttons, int least) {
        for (QRadioButton* b : buttons)
            if (least > 1) d.m_leastLevel[b] = least;
    };
    Buttons<4>(Group(page, QStringLiteral("True Count Resolution")), "opttcr", 0,
               {"Full Deck", "Half Deck", "Quarter Deck", "Exact"}, d.m_tcResolution, locator, 6);
    level(d.m_tcResolution, kExperienced);
    // The locator lists these three once, from the last-deck group below.
    for (std::size_t i = 1; i < d.m_tcResolution.size(); ++i)
        d.m_tcResolution[i]->setProperty("helpContext", 0);
    QGroupBox* last = Group(page, QStringLiteral("Last Deck Resolution"));
    // The four last-deck buttons come from two calls because their names belong to two series:
    // "opttcr(4)" continues the group above, while the others are "opttcl(1)" to "opttcl(3)".
    std::array<QRadioButton*, 1> full{};
    Buttons<1>(last, "opttcr", 4, {"Full Deck"}, full, locator, 6);
    std::array<QRadioButton*, 3> lastDeck{};
    Buttons<3>(last, "opttcl", 1, {"Half Deck", "Quarter Deck", "Exact"}, lastDeck, locator, 6);
    // One group of four: "Full Deck" stores nothing.
    auto* lastGroup = new QButtonGroup(last);
    // Each Buttons call made its own button group, which would let "Full Deck" stay on beside one
    // of the others. Adding a button to lastGroup takes it out of its former group, so the four
    // exclude each other, with ids 0 to 3.
    d.m_lastDeck = {full[0], lastDeck[0], lastDeck[1], lastDeck[2]};
    for (int i = 0; i < 4; ++i)
        lastGroup->addButton(d.m_lastDeck[static_cast<std::size_t>(i)], i);
    // Only the three finer choices get a level; "Full Deck" in this group has no entry.
    level(lastDeck, kExperienced);
    Buttons<3>(Group(page, QStringLiteral("Remaining Cards Calc")), "opttcx", 0,
               {"Subtract cards dealt", "Subtract cards shown", "Subtract cards in tray"}, d.m_remaining,
               locator, 6);
    level(d.m_remaining, kMaven);
    Buttons<3>(Group(page, QStringLiteral("TC Division")), "opttcd", 0, {"Round", "Truncate", "Floor"},
               d.m_division, locator, 6);
    level(d.m_division, kExperienced);
    Buttons<3>(Group(page, QStringLiteral("Deck Est.")), "opttde", 0, {"Round", "Truncate", "95th %"},
               d.m_deckEstimate, locator, 6);
    level(d.m_deckEstimate, kExperienced);

    QGroupBox* accuracy = Group(page, QStringLiteral("Deck Estimate Accuracy"));
    auto* row = new QHBoxLayout;
    d.m_accuracy = new QSpinBox(accuracy);
    d.m_accuracy->setObjectName(QStringLiteral("optACC"));
    d.m_accuracy->setRange(0, 26);
    auto* text =
        Label(accuracy, QStringLiteral("Allowed error in estimating deck depth without flagging an error"));
    text->setWordWrap(true);
    row->addWidget(d.m_accuracy);
    row->addWidget(text, 1);
    static_cast<QVBoxLayout*>(accuracy->layout())->addLayout(row);
}

void SettingsFolderBuilder::BuildExpertControls(QWidget* page) {
    frmenvopt& d = m_dialog;
    QGroupBox* errors = Group(page, QStringLiteral("Dealer Errors"));
    auto* row = new QGridLayout;
    d.m_errorBar = Bar(errors, QStringLiteral("opterrspeed"), 0, 100);
    row->addWidget(new QLabel(QStringLiteral("No errs"), errors), 0, 0);
    row->addWidget(d.m_errorBar, 0, 1);
    row->addWidget(new QLabel(QStringLiteral("Many errs"), errors), 0, 2);
    static_cast<QVBoxLayout*>(errors->layout())->insertLayout(0, row);
    // The chance of each peek, beside its box.
    const int peeks[] = {118, 117, 192};
    for (int i = 0; i < 3; ++i) {
        // The three option boxes must exist by now, which is why Build runs AddBoxes first. The
        // order of peeks is also the order of m_peeks: slot 0 belongs to option 118.
        QCheckBox* box = d.OptionBox(peeks[i]);
        auto* spin = new QSpinBox(box->parentWidget());
        spin->setObjectName(QStringLiteral("OptEX(%1)").arg(i));
        spin->setRange(5, 100);
        // The step applies to the arrows and keys only; a typed value such as 7 is still accepted.
        spin->setSingleStep(5);
        spin->setSuffix(QStringLiteral("%"));
        auto* pair = new QHBoxLayout;
        auto* layout = static_cast<QBoxLayout*>(box->parentWidget()->layout());
        // The position is read before the box is taken out. For a box at position 2, the following
        // items move up, and inserting the pair at 2 pushes them back, so the order on screen
        // stays the same. removeWidget leaves the box's parent alone.
        const int at = layout->indexOf(box);
        layout->removeWidget(box);
        pair->addWidget(box);
        pair->addWidget(spin);
        pair->addStretch();
        layout->insertLayout(at, pair);
        d.m_peeks[static_cast<std::size_t>(i)] = spin;
    }
}

void SettingsFolderBuilder::BuildMultiPlayer(QWidget* page) {
    frmenvopt& d = m_dialog;
    std::vector<QWidget*>& locator = d.m_locatorControls;
    QGroupBox* players = Group(page, QStringLiteral("Players"));
    auto* countGroup = new QButtonGroup(players);
    const char* counts[] = {"Two", "Three", "Four", "Five", "Six"};
    // The id, the object name and the index in m_playerCount are all the player count itself, so
    // slots 0 and 1 are not filled here.
    for (int n = 2; n <= 6; ++n) {
        auto* b = new QRadioButton(QString::fromLatin1(counts[n - 2]), players);
        b->setObjectName(QStringLiteral("optnump(%1)").arg(n));
        // Without a help context of its own: the locator does not list the player counts.
        b->setProperty("helpContext", 0);
        countGroup->addButton(b, n);
        players->layout()->addWidget(b);
        d.m_playerCount[static_cast<std::size_t>(n)] = b;
        d.m_leastLevel[b] = kExperienced;
        locator.push_back(b);
        QObject::connect(b, &QRadioButton::clicked, &d, [&d, n] { d.PlayerCountClicked(n); });
    }
    // Build creates this panel on each page for controls outside the group boxes; it is found by
    // its object name.
    auto* loose = page->findChild<QWidget*>(QStringLiteral("loose"));
    d.m_seatTabs = new QTabBar(loose);
    d.m_seatTabs->setObjectName(QStringLiteral("vtab2"));
    for (int seat = 1; seat <= 6; ++seat)
        d.m_seatTabs->addTab(QStringLiteral("Seat %1").arg(seat));
    loose->layout()->addWidget(d.m_seatTabs);
    auto* seatPanel = new QWidget(loose);
    auto* seatGrid = new QGridLayout(seatPanel);
    loose->layout()->addWidget(seatPanel);
    // Build has already laid the group out on the page's own grid; this moves it into the seat
    // panel, below the tabs. Group searches at any depth, so a moved box can still be found by its
    // title.
    auto group = [&](const char* title, int r, int c) {
        auto* g = Group(page, QString::fromLatin1(title));
        g->setParent(seatPanel);
        seatGrid->addWidget(g, r, c);
        return g;
    };
    QGroupBox* dna = group("DNA", 0, 0);
    Buttons<2>(dna, "optdna", 0, {"Computer Player", "Human Player"}, d.m_who, locator, 9);
    QGroupBox* name = group("Player Name", 0, 1);
    d.m_name = new QLineEdit(name);
    d.m_name->setObjectName(QStringLiteral("pname"));
    d.m_name->setMaxLength(10);
    name->layout()->addWidget(d.m_name);
    // The order matters: the calls below fill these groups by index, and the human/computer switch
    // shows or hides all four together.
    d.m_seatGroups = {group("Risk Level", 1, 0), group("Aggression", 1, 1), group("Playing Mode", 2, 0),
                      group("Betting Mode", 2, 1)};
    Buttons<3>(d.m_seatGroups[0], "optcd", 0, {"Low Risk", "Medium Risk", "High Risk"}, d.m_risk, locator, 9);
    Buttons<4>(d.m_seatGroups[1], "optcc", 0,
               {"Aggressive at Start", "Aggressive at End", "Aggressive Player", "Non-Aggressive"},
               d.m_aggression, locator, 9);
    Buttons<2>(d.m_seatGroups[2], "optca", 0, {"Basic Player", "Counting Player"}, d.m_play, locator, 9);
    Buttons<3>(d.m_seatGroups[3], "optcb", 0, {"Flat Bettor", "Counting Bettor", "Doubling Bettor"}, d.m_bet,
               locator, 9);
    d.m_bet[1]->setProperty("helpContext", 0);  // nor "Counting Bettor"
    for (auto* buttons : {&d.m_risk, &d.m_bet})
        for (QRadioButton* b : *buttons)
            d.m_leastLevel[b] = kMaven;
    for (QRadioButton* b : d.m_aggression)
        d.m_leastLevel[b] = kMaven;
    for (QRadioButton* b : d.m_play)
        d.m_leastLevel[b] = kMaven;
    for (QRadioButton* b : d.m_who)
        d.m_leastLevel[b] = kExperienced;
    // toggled also fires when the program checks a button, so showing another seat updates the
    // groups too. Only the button being turned on acts: index 0 (computer) shows the four groups,
    // index 1 (human) hides them.
    for (int i = 0; i < 2; ++i)
        QObject::connect(d.m_who[static_cast<std::size_t>(i)], &QRadioButton::toggled, &d, [&d, i](bool on) {
            if (on)
                for (QGroupBox* g : d.m_seatGroups)
                    g->setVisible(i == 0);
        });
    auto* reset = new QPushButton(QStringLiteral("&Reset"), loose);
    reset->setObjectName(QStringLiteral("cmdReset"));
    loose->layout()->addWidget(reset);
    QObject::connect(reset, &QPushButton::clicked, &d, [&d] { d.ResetSeats(); });
    // Connected last because adding the first tab to an empty bar emits currentChanged, which
    // would call ShowSeat before the seat controls exist.
    QObject::connect(d.m_seatTabs, &QTabBar::currentChanged, &d, [&d](int) { d.ShowSeat(); });
}

}  // namespace ovanta
