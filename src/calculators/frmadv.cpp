/*
 * Shows the starting advantage for seven deck choices and updates it with each change of a rule
 * box. The constructor builds the boxes from two tables, loads them from the player's options and
 * shows the figures. After that each toggle goes through BoxClicked, which changes m_state, copies
 * it back to all the boxes and calls Show. The rule set lives in m_state and the boxes only mirror
 * it, so signals are blocked whenever the code itself sets a box.
 */
#include "calculators/frmadv.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/Options.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/ToggleBalloons.h"

namespace ovanta {

namespace {
constexpr int kHelpTopic = 52;

struct RuleBox {
    // The option number asked of GetOption and also the key in m_boxes and m_state, so it ties a
    // caption to its rule. The order in the tables only decides the row on screen.
    int option;
    const char* caption;
};
constexpr RuleBox kLeft[] = {{0, "Double down after split"},        {1, "Double down on any soft count"},
                             {22, "Double down on 10, 11"},         {24, "Double down on 9"},
                             {15, "Double on any number of cards"}, {6, "Dealer hits soft 17"},
                             {23, "No dealer hole card dealt"}};
constexpr RuleBox kRight[] = {
    {3, "Resplit to four hands"},       {4, "Resplit Aces"},        {69, "No Ace Splits"},
    {27, "Six cards unbusted wins"},    {30, "Blackjack pays 2:1"}, {2, "Late Surrender (Common form)"},
    {16, "Early Surrender (Rare form)"}};
const char* const kDecks[7] = {"1", "2", "3", "4", "6", "8", ">>"};
}  // namespace

frmadv::frmadv(Game& game, Services& services, QWidget* parent)
    : QDialog(parent), m_game(game), m_services(services) {
    setObjectName(QStringLiteral("frmadv"));
    setWindowTitle(QStringLiteral("Basic Strategy Advantage Calculator"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed-size window
    auto* intro =
        new QLabel(QStringLiteral("Change the rules and your starting advantage percentages will be shown "
                                  "for different numbers of decks."));
    intro->setObjectName(QStringLiteral("text1"));
    intro->setWordWrap(true);
    intro->setFrameShape(QFrame::Panel);
    layout->addWidget(intro);

    auto* rules = new QGroupBox(QStringLiteral("Rules"));
    rules->setObjectName(QStringLiteral("SSPanel1(0)"));
    auto* grid = new QGridLayout(rules);
    auto addColumn = [&](const auto& list, int column) {
        int row = 0;
        for (const RuleBox& r : list) {
            auto* box = new QCheckBox(QString::fromLatin1(r.caption));
            box->setObjectName(QStringLiteral("optx(%1)").arg(r.option));
            m_boxes[r.option] = box;
            grid->addWidget(box, row++, column);
            // Copied to a local of its own because the lambda outlives the loop and keeps the
            // number by value.
            const int option = r.option;
            // The toggled signal also fires when code calls setChecked, not just on a click, which
            // is why the loading and BoxClicked block it.
            connect(box, &QCheckBox::toggled, this, [this, option](bool on) { BoxClicked(option, on); });
        }
    };
    addColumn(kLeft, 0);
    addColumn(kRight, 1);
    layout->addWidget(rules);

    auto* advantages = new QGroupBox(QStringLiteral("Advantages"));
    advantages->setObjectName(QStringLiteral("SSPanel1(10)"));
    auto* row = new QGridLayout(advantages);
    row->addWidget(new QLabel(QStringLiteral("Decks:")), 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Advantage:")), 1, 0);
    for (int i = 0; i < 7; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(kDecks[i]));
        caption->setObjectName(QStringLiteral("SSPanel1(%1)").arg(i + 1));
        caption->setAlignment(Qt::AlignCenter);
        row->addWidget(caption, 0, i + 1);
        m_figures[i] = new QLineEdit;
        // The names run from Boxaa(3) to Boxaa(9) for figures 0 to 6, while the captions above
        // them run from SSPanel1(1) to SSPanel1(7).
        m_figures[i]->setObjectName(QStringLiteral("Boxaa(%1)").arg(i + 3));
        m_figures[i]->setAlignment(Qt::AlignCenter);
        m_figures[i]->setReadOnly(true);
        m_figures[i]->setMaximumWidth(64);
        row->addWidget(m_figures[i], 1, i + 1);
    }
    layout->addWidget(advantages);

    auto* buttons = new QHBoxLayout;
    m_balloon = new QPushButton(QStringLiteral("Balloons"));
    m_balloon->setObjectName(QStringLiteral("cmdball"));
    auto* help = new QPushButton(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("cmdhelp"));
    auto* exitButton = new QPushButton(QStringLiteral("E&xit"));
    exitButton->setObjectName(QStringLiteral("cmdExit"));
    buttons->addStretch();
    buttons->addWidget(exitButton);
    buttons->addWidget(m_balloon);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { m_services.Help.ShowHelp(kHelpTopic); });
    connect(m_balloon, &QPushButton::clicked, this, [this] {
        ToggleBalloons(*m_balloon, m_game.Player(), m_services.Balloons, m_services.Players,
                       m_game.PlayerNumber());
    });

    StyleForm(*this, services.Look, game.Player());
    // Follows StyleForm, so the balloon button's own colour is applied last.
    ColorBalloonButton(*m_balloon, game.Player());
    // Loaded silently, then shown once.
    m_state = AdvantageBoxesFromRules([&game](int n) { return GetOption(game.Player(), n); });
    for (auto& [option, box] : m_boxes) {
        // Without the block each box set here would run BoxClicked, which applies the click rules
        // to a set only half copied to the boxes.
        const QSignalBlocker block(box);
        box->setChecked(m_state[option]);
    }
    Show();
    adjustSize();
    // The focus starts on Exit and not on a rule box, so a stray press of the space bar changes no
    // rule.
    exitButton->setFocus();
}

void frmadv::BoxClicked(int option, bool checked) {
    // The click is recorded first, since ClickAdvantageBox works on the set with the new value in
    // it. It may change other rules as well, so the loop refreshes all the boxes and not just the
    // clicked one.
    m_state[option] = checked;
    ClickAdvantageBox(m_state, option);
    for (auto& [n, box] : m_boxes) {
        const QSignalBlocker block(box);  // the busy flag
        box->setChecked(m_state[n]);
    }
    Show();
}

// Works out all seven figures from m_state in one call, so it must run after each change to the
// set.
void frmadv::Show() {
    const AdvantageFigures f = ShowAdvantages(m_state);
    for (int i = 0; i < 7; ++i) {
        m_figures[i]->setText(QString::fromStdString(f.Text[i]));
        QPalette palette = m_figures[i]->palette();
        // Black is set explicitly, since a figure that was red under the last rules would
        // otherwise stay red.
        palette.setColor(QPalette::Text, f.Red[i] ? QColor(255, 0, 0) : QColor(0, 0, 0));
        m_figures[i]->setPalette(palette);
    }
}

}  // namespace ovanta
