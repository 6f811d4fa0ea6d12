/*
 * Runs the main casino dialog, which offers three ways to a rule set: the maps, the online link
 * and the tree. A tree choice goes through PickCasino, which asks the chain to select the rule
 * set. The maps and the online link open other windows, whose result comes back in CasinoState's
 * RuleSetChosen: it is set to 0 before the call, and -1 afterwards means a choice was made. While
 * such a window is open, m_busy blocks the other ways and closing by reject.
 */
#include "casinos/frmcasinos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "casinos/CasinoChain.h"
#include "casinos/CasinoTexts.h"
#include "casinos/CasinoTree.h"
#include "casinos/CasinoTreeFill.h"
#include "casinos/CasinoWindowKit.h"
#include "casinos/MapWindows.h"
#include "engine/PlayerRecord.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {
// A player record with this casino number cannot cancel the dialog: the constructor disables the
// button, and reject checks the button's state.
constexpr std::int16_t kNoCasino = 9999;
}

frmcasinos::frmcasinos(CasinoChain& chain, QWidget* parent) : QDialog(parent), m_chain(chain) {
    setObjectName(QStringLiteral("frmcasinos"));
    setWindowTitle(QStringLiteral("Casinos"));
    // Closed only through its own buttons or by a choice made in a window it opened.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(714, 550);

    auto* layout = new QVBoxLayout(this);
    m_text1 = PanelText(QString(), "text1");
    layout->addWidget(m_text1);

    auto* methods = new QGridLayout;
    methods->addWidget(
        TitleStrip(QStringLiteral("     Select Casino using Maps"), QStringLiteral("WebBar(4)")), 0, 0);
    methods->addWidget(TitleStrip(QStringLiteral("     Select using Tabscout"), QStringLiteral("WebBar(2)")),
                       0, 1);
    auto* maps = new QHBoxLayout;
    auto* city = NamedButton(QStringLiteral("Display &City Maps"), "cmdMap(1)");
    auto* state = NamedButton(QStringLiteral("Display &State Maps"), "cmdMap(3)");
    connect(city, &QPushButton::clicked, this, [this] { cmdMap_Click(1); });
    connect(state, &QPushButton::clicked, this, [this] { cmdMap_Click(3); });
    maps->addWidget(city);
    maps->addWidget(state);
    methods->addLayout(maps, 1, 0);
    m_cmdTS = NamedButton(QStringLiteral("OV/&Tabscout Link"), "cmdTS(0)");
    connect(m_cmdTS, &QPushButton::clicked, this, &frmcasinos::cmdTS_Click);
    methods->addWidget(m_cmdTS, 1, 1);
    layout->addLayout(methods);

    layout->addWidget(
        TitleStrip(QStringLiteral("     Select Casino using Explorer Tree"), QStringLiteral("WebBar(0)")));
    auto* body = new QHBoxLayout;
    m_sst4 = new QTreeWidget;
    m_sst4->setObjectName(QStringLiteral("SST4"));
    m_sst4->setToolTip(
        QStringLiteral("Open up folders until you find the game you want. Then click on the game and click "
                       "Rules or Select"));
    // Only an item without children counts as a choice; a double click on a folder is left to the
    // tree, which opens or closes it.
    connect(m_sst4, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr && item->childCount() == 0) PickCasino(3);
    });
    body->addWidget(m_sst4, 3);
    auto* side = new QVBoxLayout;
    side->addWidget(
        PanelText(QStringLiteral("Select a table in one of the casinos from a folder at the left and "
                                 "click on the Select button to use the rules for that game."),
                  "SSPanel1"));
    side->addStretch();
    m_cmdRules = NamedButton(QStringLiteral("&Rules"), "cmdRules");
    // SettingsFolder is reset before the rules are shown, so a value left from an earlier use does
    // not carry over.
    connect(m_cmdRules, &QPushButton::clicked, this, [this] {
        m_chain.Casino().SettingsFolder = 0;
        PickCasino(1);
    });
    auto* select = NamedButton(QStringLiteral("Se&lect"), "Command1");
    connect(select, &QPushButton::clicked, this, [this] { PickCasino(3); });
    m_cmdCancel = NamedButton(QStringLiteral("&Cancel"), "cmdCancel");
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmcasinos::cmdCancel_Click);
    side->addWidget(m_cmdRules);
    side->addWidget(select);
    side->addWidget(m_cmdCancel);
    const HelpButtons help = MakeHelpButtons(*this, m_chain, 7);
    auto* helpRow = new QHBoxLayout;
    helpRow->addStretch();
    helpRow->addWidget(help.Balloon);
    helpRow->addWidget(help.Help);
    side->addLayout(helpRow);
    body->addLayout(side, 1);
    layout->addLayout(body, 1);

    // Load.
    m_chain.Style(*this);
    const CasinoState& casino = m_chain.Casino();
    const PlayerRecord& player = m_chain.Player();
    // This state is more than looks: reject reads it to decide whether the dialog may be left
    // without a choice.
    m_cmdCancel->setEnabled(player.CasinoNumber != kNoCasino);
    m_cmdRules->setVisible(casino.KeepRules != -1);
    // Not while the data base editor picks a casino, nor before the online client exists.
    m_cmdTS->setEnabled(casino.NoOnlineRules != -1 &&
                        static_cast<bool>(m_chain.Hooks().ShowOnlineConditions));
    LoadSST4();
    CenterForm(*this);
    m_chain.Introduce(this, 104);
}

// Reads the casino file, fills the tree and writes the introduction with the counts taken from
// that same tree. A new player, flag 'Y', gets an extra sentence in front; done later sets the
// flag to 'N'.
void frmcasinos::LoadSST4() {
    const CasinoFileScan scan = m_chain.Scan(this);
    const CasinoTree tree = BuildCasinoTree(scan.Records, CasinoTreeWords::CasinosDialog);
    FillCasinoTree(*m_sst4, tree);
    // The counts are those of the file read, not a fixed claim.
    QString text = QStringLiteral(
                       "Casino Ovanta contains %1 blackjack rule sets for %2 casinos. You can select a "
                       "casino below by three different methods.")
                       .arg(tree.RuleSets)
                       .arg(tree.Casinos);
    if (m_chain.Player().NewPlayerFlags.At(0) == 'Y')
        text = QStringLiteral(
                   "Since you are a new player, you need to select a casino in which to play. You can "
                   "change the selection later. ") +
               text;
    m_text1->setText(text);
}

// Handles the item selected in the tree: action 1 shows its rules and keeps the dialog open, any
// other value selects the rule set. No selection and a selected folder, whose key yields no
// number, each get their own message and change nothing.
void frmcasinos::PickCasino(int action) {
    if (m_busy) return;
    const std::optional<std::string> key = SelectedCasinoKey(*m_sst4);
    if (!key) {
        m_chain.ShowMessage(QStringLiteral("Select a casino game from the tree."), this);
        return;
    }
    const std::optional<std::int16_t> number = RuleSetKeyNumber(*key);
    if (!number) {
        m_chain.ShowMessage(QStringLiteral("You have selected a folder. Open the folder and select a game."),
                            this);
        return;
    }
    if (action == 1) {
        m_chain.ShowRules(*number, this);
        return;
    }
    // The dialog stays open when the chain reports that the rule set was not selected, so the
    // player can pick another.
    if (m_chain.SelectRuleSet(*number, this)) accept();
}

// Index 1 opens the city maps and 3 the state maps; the number is also stored as MapType.
void frmcasinos::cmdMap_Click(int index) {
    if (m_busy) return;
    CasinoState& casino = m_chain.Casino();
    casino.MapType = static_cast<std::int16_t>(index);
    m_busy = true;
    // Cleared first, since a -1 left from an earlier choice would close this dialog even if the
    // map window was left without one.
    casino.RuleSetChosen = 0;
    ShowMapWindow(m_chain, index == 1, this);
    m_busy = false;
    if (casino.RuleSetChosen == -1) accept();
}

void frmcasinos::cmdTS_Click() {
    // The hook can be empty, and calling an empty one would fail, so it is tested here as well as
    // when the button is enabled.
    if (m_busy || !m_chain.Hooks().ShowOnlineConditions) return;
    m_busy = true;
    m_chain.Casino().RuleSetChosen = 0;
    m_chain.Hooks().ShowOnlineConditions();
    m_busy = false;
    if (m_chain.Casino().RuleSetChosen == -1) accept();
}

void frmcasinos::cmdCancel_Click() {
    reject();
}

// The Escape key reaches this method without the Cancel button, so the button's state is tested
// here too. A permitted cancel first has the chain read back the player's casino, and only then
// closes.
void frmcasinos::reject() {
    if (!m_cmdCancel->isEnabled() || m_busy) return;
    m_chain.ReadBackPlayersCasino();
    QDialog::reject();
}

void frmcasinos::done(int result) {
    // However the dialog closes, the player has passed the casino choice.
    if (!m_closing) {
        // Set before saving, so that a further call to done, even one made during SavePlayer, goes
        // straight to closing.
        m_closing = true;
        m_chain.Player().NewPlayerFlags.Set(0, 'N');
        m_chain.SavePlayer(this);
    }
    QDialog::done(result);
}

}  // namespace ovanta
