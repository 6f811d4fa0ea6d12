/*
 * Runs a modal dialog in which a player gets a playing strategy, index limits, table rules and an
 * index range. The constructor builds the controls, fills the strategy tree and shows the record's
 * present values; after that the handlers write changes straight into the host's player record,
 * and the host reloads the strategy and saves the player. There is no pending copy, so leaving
 * through Exit has to put the opening strategy number back. In Inference mode a click in the tree
 * changes the number alone, and the strategy in force is not reloaded.
 */
#include "strategies/frmsystems.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "strategies/StrategyHost.h"
#include "strategies/frmtabhn.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 20;
constexpr int kScreenId = 48;
// Option numbers by rule box position. Box 1, "Multiple deck", has none: it acts on the deck
// count, and RuleBoxClicked branches on it before this array is read, so -1 never reaches
// SetOption.
constexpr std::array<int, 4> kRuleOptions = {Opt::DoubleDownAfterSplit, -1, Opt::DealerHitsSoft17,
                                             Opt::NoDealerHoleCard};

// The parent owns the label, as with the other widgets built here, so nothing has to be deleted by
// hand.
QLabel* Panel(const QString& name, const QString& text, QWidget* parent) {
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(name);
    panel->setWordWrap(true);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMargin(4);
    return panel;
}

QCheckBox* Box(const QString& name, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

}  // namespace

// The order counts: the controls must exist before the tree and the values are put into them, and
// the host styles the form once it is complete. Showing the opening values must not run the
// handlers, since those reload and save.
frmsystems::frmsystems(StrategyHost& host, AttachRequest request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_host(host),
      m_request(request) {
    setObjectName(QStringLiteral("frmsystems"));
    setWindowTitle(QStringLiteral("Attach Playing Strategy"));
    setModal(true);
    BuildControls();
    m_host.StyleForm(*this);
    PlayerRecord& player = m_host.Player();
    // Kept for ExitClicked, which writes it back when the user leaves without attaching.
    m_openingNumber = player.PlayStrategyNumber;
    m_decksInPlay = player.Decks;
    FillTree();
    // Nothing is selected when OpeningSelection finds no node for the player's number.
    if (const auto node = OpeningSelection(m_tree, player.PlayStrategyNumber)) SelectNode(*node);
    {
        const QSignalBlocker a(m_rangeTo), b(m_rangeFrom);
        // The To box holds the ceiling and the From box the floor; RangeLeft reads them back in
        // the same pairing.
        m_rangeTo->setText(QString::fromStdString(RangeText(player.IndexCeiling)));
        m_rangeFrom->setText(QString::fromStdString(RangeText(player.IndexFloor)));
    }
    ShowIndexBoxes(ShowIndexSet(player.IndexSet));
    // The rule boxes are connected to clicked, which setChecked does not emit, so these ticks do
    // not run RuleBoxClicked.
    m_ruleBoxes[0]->setChecked(GetOption(player, Opt::DoubleDownAfterSplit));
    m_ruleBoxes[1]->setChecked(player.Decks != 1);
    m_ruleBoxes[2]->setChecked(GetOption(player, Opt::DealerHitsSoft17));
    m_ruleBoxes[3]->setChecked(GetOption(player, Opt::NoDealerHoleCard));
    EnableRuleBoxes();
    ShowDescription(player.PlayStrategyNumber);
    // When the request shows no limits, the three group boxes and the hint give way to the note,
    // which tells the user where those settings come from.
    if (!m_request.ShowsLimits()) {
        for (QGroupBox* panel : m_panels)
            panel->hide();
        m_rulesHint->hide();
        m_note->show();
    }
    // Showing the tables of a count-by-inference choice would leave an unrelated strategy in force.
    m_display->setEnabled(m_request.Mode != AttachMode::Inference);
    m_host.IntroduceScreenFor(this, kScreenId);
}

// Creates and connects the widgets without reading the player record; the constructor fills in the
// values afterwards.
void frmsystems::BuildControls() {
    auto* layout = new QGridLayout(this);
    m_sst = new QTreeWidget(this);
    m_sst->setObjectName(QStringLiteral("SST"));
    m_sst->setHeaderHidden(true);
    m_sst->setMinimumSize(260, 360);
    // Translates the clicked item into its position in m_items, which equals the node's index in
    // m_tree.Nodes, the number ClickNode takes. SelectNode does not emit itemClicked, so selecting
    // from code cannot come back here.
    connect(m_sst, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const auto it = std::find(m_items.begin(), m_items.end(), item);
        if (it != m_items.end()) ClickNode(static_cast<int>(it - m_items.begin()));
    });
    layout->addWidget(m_sst, 0, 0, 6, 1);

    layout->addWidget(
        Panel(QStringLiteral("pnlsys(0)"),
              QStringLiteral("Strategies are organized by author. Click on the desired strategy for "
                             "this player. You can click on DISPLAY TABLES to show the details of "
                             "the strategy."),
              this),
        0, 1, 1, 2);
    // Holds the text of group 0 only until the constructor calls ShowDescription with the player's
    // number.
    m_description = Panel(QStringLiteral("t1"), QString::fromStdString(DescriptionText(0)), this);
    m_description->setMinimumHeight(60);
    layout->addWidget(m_description, 1, 1, 1, 2);

    m_panels[0] = new QGroupBox(QStringLiteral("Index Limits"), this);
    m_panels[0]->setObjectName(QStringLiteral("SSPanel1(0)"));
    auto* limits = new QVBoxLayout(m_panels[0]);
    // The position here is cast to IndexSetBox below and also indexes m_indexBoxes in
    // ShowIndexBoxes and IndexBoxClicked, so the order must stay the same in all of them.
    const std::array<std::pair<const char*, const char*>, 5> indexBoxes = {{{"optx(49)", "Mask"},
                                                                            {"optx(50)", "Full Indexes"},
                                                                            {"optx(51)", "Illustrious 18"},
                                                                            {"optx(52)", "Sweet 16"},
                                                                            {"optx(53)", "Fab 4"}}};
    for (std::size_t i = 0; i < indexBoxes.size(); ++i) {
        m_indexBoxes[i] = Box(QString::fromLatin1(indexBoxes[i].first),
                              QString::fromLatin1(indexBoxes[i].second), m_panels[0]);
        const auto box = static_cast<IndexSetBox>(i);
        connect(m_indexBoxes[i], &QCheckBox::clicked, this,
                [this, box](bool on) { IndexBoxClicked(box, on); });
    }
    // Mask has index 0 but is placed last, directly above the button that edits it.
    for (std::size_t i : {1U, 2U, 3U, 4U, 0U})
        limits->addWidget(m_indexBoxes[i]);
    auto* setMask = new QPushButton(QStringLiteral("Set &Mask"), m_panels[0]);
    setMask->setObjectName(QStringLiteral("cmdMask"));
    connect(setMask, &QPushButton::clicked, this, &frmsystems::SetMask);
    limits->addWidget(setMask);
    layout->addWidget(m_panels[0], 2, 1);

    m_panels[1] = new QGroupBox(QStringLiteral("Affecting Options"), this);
    m_panels[1]->setObjectName(QStringLiteral("SSPanel1(1)"));
    auto* rules = new QVBoxLayout(m_panels[1]);
    // Position i is shared by m_ruleBoxes, kRuleOptions and the VariantPresent entries read in
    // EnableRuleBoxes; reordering this list means reordering those as well.
    const std::array<std::pair<const char*, const char*>, 4> ruleBoxes = {
        {{"optx(0)", "Double down after split"},
         {"optx(200)", "Multiple deck"},
         {"optx(6)", "Dealer hits soft 17"},
         {"optx(23)", "European no hole card"}}};
    for (std::size_t i = 0; i < ruleBoxes.size(); ++i) {
        m_ruleBoxes[i] = Box(QString::fromLatin1(ruleBoxes[i].first),
                             QString::fromLatin1(ruleBoxes[i].second), m_panels[1]);
        rules->addWidget(m_ruleBoxes[i]);
        connect(m_ruleBoxes[i], &QCheckBox::clicked, this,
                [this, i](bool on) { RuleBoxClicked(static_cast<int>(i), on); });
    }
    layout->addWidget(m_panels[1], 2, 2);

    m_rulesHint =
        Panel(QStringLiteral("pnlsys(1)"),
              QStringLiteral("The options enabled below right affect the selected system's tables. You "
                             "do not need to set these options unless you intend to run a sim with the "
                             "wrong tables."),
              this);
    layout->addWidget(m_rulesHint, 3, 1, 1, 2);

    m_panels[2] = new QGroupBox(QStringLiteral("Index Range"), this);
    m_panels[2]->setObjectName(QStringLiteral("SSPanel1(2)"));
    auto* range = new QHBoxLayout(m_panels[2]);
    m_rangeFrom = new QLineEdit(m_panels[2]);
    m_rangeFrom->setObjectName(QStringLiteral("txtrange2"));
    m_rangeTo = new QLineEdit(m_panels[2]);
    m_rangeTo->setObjectName(QStringLiteral("txtrange"));
    for (QLineEdit* box : {m_rangeFrom, m_rangeTo}) {
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(60);
        // editingFinished comes on Enter as well as on loss of focus. Both boxes use one handler
        // because the two limits are read together.
        connect(box, &QLineEdit::editingFinished, this, &frmsystems::RangeLeft);
    }
    range->addWidget(new QLabel(QStringLiteral("From:"), m_panels[2]));
    range->addWidget(m_rangeFrom);
    range->addWidget(new QLabel(QStringLiteral("To:"), m_panels[2]));
    range->addWidget(m_rangeTo);
    layout->addWidget(m_panels[2], 4, 1, 1, 2);

    m_note = Panel(
        QStringLiteral("pnlM(2)"),
        QStringLiteral("NOTE: The Index Limits, Affecting Options and Index Ranges for a multi-Index or "
                       "SC Table Strategy are set by the first of the multiple strategies."),
        this);
    m_note->hide();
    layout->addWidget(m_note, 5, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    m_display = new QPushButton(QStringLiteral("&Display Tables"), this);
    m_display->setObjectName(QStringLiteral("cmdtable(0)"));
    connect(m_display, &QPushButton::clicked, this, &frmsystems::DisplayTables);
    auto* define = new QPushButton(QStringLiteral("Define/Edit &Strategy"), this);
    define->setObjectName(QStringLiteral("cmddefine"));
    define->setEnabled(m_host.CanDefine());
    // The qualified call to QDialog::reject goes past this class's own reject, which would run
    // ExitClicked and put the opening strategy number back.
    connect(define, &QPushButton::clicked, this, [this] {
        m_host.OpenDefine(this, m_request.Mode == AttachMode::SideCount);
        // Back from the wizard the dialog closes, without a further reload or save.
        QDialog::reject();
    });
    auto* attach = new QPushButton(QStringLiteral("&Attach"), this);
    attach->setObjectName(QStringLiteral("cmdexit"));
    connect(attach, &QPushButton::clicked, this, &frmsystems::AttachClicked);
    auto* exit = new QPushButton(QStringLiteral("E&xit"), this);
    exit->setObjectName(QStringLiteral("SSCommand1"));
    connect(exit, &QPushButton::clicked, this, &frmsystems::ExitClicked);
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    help->setFixedSize(34, 36);
    connect(help, &QPushButton::clicked, this, [this] { m_host.ShowHelp(kHelpContext); });
    for (QPushButton* b : {m_display, define, attach, exit})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(help);
    layout->addLayout(buttons, 6, 0, 1, 3);
}

void frmsystems::FillTree() {
    // Only the Ordinary and DepthSlot modes pass the generator folder; the others pass an empty
    // path.
    m_tree =
        BuildStrategyTree({m_request, m_host.DataFolder(),
                           m_request.Mode == AttachMode::Ordinary || m_request.Mode == AttachMode::DepthSlot
                               ? m_host.GeneratorFolder()
                               : std::filesystem::path()});
    const QSignalBlocker blocker(m_sst);
    m_sst->clear();
    m_items.clear();
    for (const StrategyNode& node : m_tree.Nodes) {
        const QStringList text{QString::fromStdString(node.Caption)};
        // Parent is an index into Nodes and must be lower than the node's own, because its item is
        // taken from the items made so far. With node 0 at Parent -1 and node 1 at Parent 0, node
        // 1 becomes a child of m_items[0].
        auto* item = node.Parent < 0
                         ? new QTreeWidgetItem(m_sst, text)
                         : new QTreeWidgetItem(m_items[static_cast<std::size_t>(node.Parent)], text);
        item->setData(0, Qt::UserRole, QString::fromStdString(node.Key));
        item->setIcon(0, style()->standardIcon(node.Folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
        m_items.push_back(item);
    }
    if (!m_items.empty()) m_items[0]->setExpanded(true);
}

// Takes an index into m_items without a range check. The ancestors are expanded first so that the
// chosen item is in view, and signals are blocked while the current item moves.
void frmsystems::SelectNode(int node) {
    const QSignalBlocker blocker(m_sst);
    QTreeWidgetItem* item = m_items[static_cast<std::size_t>(node)];
    for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent())
        up->setExpanded(true);
    m_sst->setCurrentItem(item);
}

// Chooses a strategy in steps that can be undone: the number is written, the strategy reloaded,
// and the player saved only if the reload worked. The highlight follows click.Node, the node
// ClickStrategyNode settled on, not the index passed in.
void frmsystems::ClickNode(int node) {
    const TreeClickResult click = ClickStrategyNode(m_tree, node);
    // A click that yields no number leaves the player record and the selection logic below
    // untouched.
    if (!click.Number) {
        m_host.ShowMessage(QString::fromLatin1(kNoStrategiesText.data()), this);
        return;
    }
    PlayerRecord& player = m_host.Player();
    const std::int16_t previous = player.PlayStrategyNumber;
    // Written before the reload because ReloadStrategy is given no number; previous is kept to
    // undo this.
    player.PlayStrategyNumber = static_cast<std::int16_t>(*click.Number);
    // For count by inference only the number and the highlight change here; saving waits for
    // Attach or Exit.
    if (m_request.Mode == AttachMode::Inference) {
        SelectNode(*click.Node);
        return;
    }
    if (!m_host.ReloadStrategy(this)) {
        // A file that cannot be loaded is not attached: the previous strategy stays.
        player.PlayStrategyNumber = previous;
        // The highlight returns to the previous strategy only if the tree has a node for it.
        if (const auto back = m_tree.FindKey(KeyOfStrategyNumber(previous))) SelectNode(*back);
        return;
    }
    SelectNode(*click.Node);
    // Has to follow the reload, since the boxes are enabled from the strategy then loaded.
    EnableRuleBoxes();
    m_host.SavePlayer(this);
    ShowDescription(*click.Number);
}

// Strategies share descriptions by group, so different numbers can show the same text.
void frmsystems::ShowDescription(int number) {
    m_description->setText(QString::fromStdString(DescriptionText(DescriptionGroup(number))));
}

QString frmsystems::Description() const {
    return m_description->text();
}

int frmsystems::ChosenNumber() const {
    return m_host.Player().PlayStrategyNumber;
}

// Enables a rule box only where the loaded strategy has the matching variant. If the first four
// entries are 1, 0, 0, 1, boxes 0 and 3 can be clicked and boxes 1 and 2 are greyed.
void frmsystems::EnableRuleBoxes() {
    const auto& present = m_host.Strategy().StrategyBuffer.VariantPresent;
    for (std::size_t i = 0; i < m_ruleBoxes.size(); ++i)
        m_ruleBoxes[i]->setEnabled(present[i] != 0);
}

// Shows a complete set of ticks, in the order of m_indexBoxes. Fab 4 is the one box whose enabled
// state also follows the set.
void frmsystems::ShowIndexBoxes(const IndexSetBoxes& b) {
    const std::array<bool, 5> ticked = {b.Mask, b.Full, b.Illustrious18, b.Sweet16, b.Fab4};
    for (std::size_t i = 0; i < m_indexBoxes.size(); ++i) {
        const QSignalBlocker blocker(m_indexBoxes[i]);
        m_indexBoxes[i]->setChecked(ticked[i]);
    }
    m_indexBoxes[4]->setEnabled(b.Fab4Enabled);
}

// Reads the state of all five boxes, lets ClickIndexSetBox work out which ticks go together, then
// shows the result and stores it as the player's index set. Qt has already changed the clicked box
// when this runs, so current includes the new tick.
void frmsystems::IndexBoxClicked(IndexSetBox box, bool ticked) {
    IndexSetBoxes current;
    current.Mask = m_indexBoxes[0]->isChecked();
    current.Full = m_indexBoxes[1]->isChecked();
    current.Illustrious18 = m_indexBoxes[2]->isChecked();
    current.Sweet16 = m_indexBoxes[3]->isChecked();
    current.Fab4 = m_indexBoxes[4]->isChecked();
    current.Fab4Enabled = m_indexBoxes[4]->isEnabled();
    const IndexSetBoxes next = ClickIndexSetBox(current, box, ticked);
    ShowIndexBoxes(next);
    m_host.Player().IndexSet = IndexSetOf(next);
    ReloadAndSave();
}

// Box 1 changes the deck count and the others set a rule option; both end in a reload and a save.
void frmsystems::RuleBoxClicked(int box, bool ticked) {
    PlayerRecord& player = m_host.Player();
    if (box == 1) {
        // The count changes only when it contradicts the tick. With 8 decks, unticking gives 1;
        // ticking again gives 6, not 8, because the earlier count is not kept.
        if (ticked && m_decksInPlay == 1) m_decksInPlay = 6;
        if (!ticked && m_decksInPlay > 1) m_decksInPlay = 1;
        player.Decks = m_decksInPlay;
    } else {
        SetOption(player, kRuleOptions[static_cast<std::size_t>(box)], ticked);
        // Without a dealer hole card there is nothing to peek at, so both peek options go off.
        // Unticking the box does not turn them on again.
        if (box == 3 && ticked) {
            SetOption(player, Opt::DealerPeeksOn10, false);
            SetOption(player, Opt::DealerPeeksOnAce, false);
        }
    }
    ReloadAndSave();
}

// Reads both limits whichever box was left. The busy flag stops re-entry: the message and the
// setFocus below move the focus, which can make a box emit editingFinished again.
void frmsystems::RangeLeft() {
    if (m_rangeBusy) return;
    m_rangeBusy = true;
    PlayerRecord& player = m_host.Player();
    const IndexRangeResult r =
        ReadIndexRange(m_rangeTo->text().toStdString(), m_rangeFrom->text().toStdString(),
                       player.IndexCeiling, player.IndexFloor);
    player.IndexCeiling = r.Ceiling;
    player.IndexFloor = r.Floor;
    // The To box is rewritten in standard form unless it is the bad one. If From is bad, To is
    // tidied while From keeps its text and gets the focus, so the user can correct it.
    if (r.BadBox != IndexRangeResult::Bad::To) {
        const QSignalBlocker blocker(m_rangeTo);
        m_rangeTo->setText(QString::fromStdString(RangeText(r.Ceiling)));
    }
    // The player is saved and the strategy reloaded only when both boxes could be read.
    if (r.BadBox == IndexRangeResult::Bad::None) {
        const QSignalBlocker blocker(m_rangeFrom);
        m_rangeFrom->setText(QString::fromStdString(RangeText(r.Floor)));
        m_host.SavePlayer(this);
        m_host.ReloadStrategy(this);
    } else {
        m_host.ShowMessage(QString::fromLatin1(kRangeError.data()), this);
        (r.BadBox == IndexRangeResult::Bad::To ? m_rangeTo : m_rangeFrom)->setFocus();
    }
    m_rangeBusy = false;
}

// Callers must put their change into the player record first, since neither host call is handed
// it.
void frmsystems::ReloadAndSave() {
    m_host.ReloadStrategy(this);
    m_host.SavePlayer(this);
}

// Switches the player to the mask and opens the table window for editing it. Index set -1 is
// stored before the reload, so the strategy is loaded with the mask chosen.
void frmsystems::SetMask() {
    ShowIndexBoxes(MaskChosen());
    PlayerRecord& player = m_host.Player();
    player.IndexSet = -1;
    m_host.SavePlayer(this);
    // Brings the remembered deck count back in line with the record; RuleBoxClicked decides from
    // the remembered one.
    m_decksInPlay = player.Decks;
    m_host.ReloadStrategy(this);
    StrategyTableRequest request;
    request.MaskEditing = true;
    {
        frmtabhn window(m_host, request, this);
        window.exec();
    }
    // The window toggles cells in the host's masks, so they are written only after exec has
    // returned and the window is gone.
    m_host.WriteMasks(this);
}

// In the SideCount and Inference modes number 0 means that nothing has been chosen yet, so there
// are no tables to show; in the other modes 0 is accepted.
void frmsystems::DisplayTables() {
    const bool choosing = m_request.Mode == AttachMode::SideCount || m_request.Mode == AttachMode::Inference;
    if (choosing && m_host.Player().PlayStrategyNumber == 0) {
        m_host.ShowMessage(QString::fromLatin1(kSelectStrategyText.data()), this);
        return;
    }
    m_decksInPlay = m_host.Player().Decks;
    m_host.ReloadStrategy(this);
    frmtabhn window(m_host, StrategyTableRequest{}, this);
    window.exec();
}

// The chosen number is already in the record, so attaching only settles the dependent strategies,
// reloads and saves.
void frmsystems::AttachClicked() {
    PlayerRecord& player = m_host.Player();
    if (m_request.Mode == AttachMode::Ordinary) {
        // A newly attached strategy starts without a side-count or count-by-inference strategy.
        player.SideCountStrategyNumber = 0;
        player.InferenceStrategyNumber = 0;
    }
    if (m_request.Mode != AttachMode::Inference) m_host.ReloadStrategy(this);
    m_host.SavePlayer(this);
    accept();
}

// Puts the opening number back, reloads that strategy and saves again, because ClickNode may
// already have saved another choice. Limits, rules and range stay as the user left them. It ends
// with QDialog::reject, since this class's own reject calls this method and would recurse.
void frmsystems::ExitClicked() {
    PlayerRecord& player = m_host.Player();
    player.PlayStrategyNumber = static_cast<std::int16_t>(m_openingNumber);
    if (m_request.Mode != AttachMode::Inference) m_host.ReloadStrategy(this);
    m_host.SavePlayer(this);
    QDialog::reject();
}

void frmsystems::reject() {
    ExitClicked();
}

}  // namespace ovanta
