/*
 * Lets the user pick the player's primary, side-count and inference strategies, and writes the
 * choices straight into the host's player record. The attach dialog returns its choice through
 * PlayStrategyNumber, so the side-count and inference paths lend it that field and then restore
 * the primary number. Choices are saved as soon as a dialog closes, while the two check boxes
 * reach the record only in Finish(), which done() runs on closing. A multi-depth primary strategy
 * is shown in its own editor instead of the table window.
 */
#include "strategies/frmPlayAll.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "base/FileLookup.h"
#include "engine/StrategyFiles.h"
#include "shell/ToggleBalloons.h"
#include "strategies/MultiStrategySet.h"
#include "strategies/PlayingSetupHost.h"
#include "strategies/StrategyHost.h"
#include "strategies/StrategyTree.h"
#include "strategies/WaitCursor.h"
#include "strategies/frmMultP.h"
#include "strategies/frmsystems.h"
#include "strategies/frmtabhn.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 941;

QLabel* Panel(const QString& name, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMargin(3);
    panel->setMinimumWidth(260);
    panel->setStyleSheet(QStringLiteral("background:white;"));
    return panel;
}

// A stored 32-bit strategy number as the attach dialog's 16-bit starting number; one out of
// range starts from nothing.
std::int16_t StartingNumber(std::int32_t number) {
    // A plain cast would wrap: 40000 would become -25536 and name a wrong strategy. Here it gives
    // 0, while 12 passes through unchanged.
    if (number < std::numeric_limits<std::int16_t>::min() ||
        number > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(number);
}

}  // namespace

frmPlayAll::frmPlayAll(StrategyHost& host, PlayingSetupHost& setup, QWidget* parent)
    : QDialog(parent), m_host(host), m_setup(setup) {
    setObjectName(QStringLiteral("frmPlayAll"));
    setWindowTitle(QStringLiteral("Casino Ovanta Playing Strategies"));
    setModal(true);
    BuildControls();
    m_host.StyleForm(*this);
    ShowSideCountName();
    ShowInferenceName();
    // The primary name comes from the strategy the host has loaded, while the other two names are
    // read from files by number.
    m_based->setText(QString::fromStdString(m_host.Strategy().PlayStrategyName));
    const PlayerRecord& player = m_host.Player();
    // Any nonzero value counts as set; Finish() stores -1 for a ticked box.
    m_aces->setChecked(player.AceSideCount != 0);
    m_tens->setChecked(player.TenSideCount != 0);
}

void frmPlayAll::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("     Complex Playing Strategies"), this);
    header->setObjectName(QStringLiteral("lblheader"));
    header->setStyleSheet(QStringLiteral("background:#000080;color:white;font-weight:bold;padding:4px;"));
    layout->addWidget(header);
    auto* intro =
        new QLabel(QStringLiteral("Click Attach a Strategy to use a current strategy or Define/Edit "
                                  "Strategies to create a new strategy. Very complex strategies can be "
                                  "created by combining strategies. Click on the ? for more information."),
                   this);
    intro->setObjectName(QStringLiteral("lblintro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* frame = new QGroupBox(QStringLiteral("Playing Strategies"), this);
    auto* grid = new QGridLayout(frame);
    auto button = [this](const char* name, const QString& text, QWidget* parent) {
        auto* b = new QPushButton(text, parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_based = Panel(QStringLiteral("pnlbased"), frame);
    m_sideCount = Panel(QStringLiteral("pnlSC"), frame);
    m_inference = Panel(QStringLiteral("pnlInf"), frame);
    grid->addWidget(new QLabel(QStringLiteral("Primary Strategy:"), frame), 0, 0);
    grid->addWidget(m_based, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Side Count Strategy:"), frame), 1, 0);
    grid->addWidget(m_sideCount, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Counting by Inference:"), frame), 2, 0);
    grid->addWidget(m_inference, 2, 1);
    auto* attach = button("cmdsys", QStringLiteral("Attach a Strategy"), frame);
    connect(attach, &QPushButton::clicked, this, &frmPlayAll::AttachPrimary);
    grid->addWidget(attach, 0, 2);
    auto* attachSC = button("cmdSC", QStringLiteral("Attach a SC Strategy"), frame);
    connect(attachSC, &QPushButton::clicked, this, &frmPlayAll::AttachSideCount);
    grid->addWidget(attachSC, 1, 2);
    auto* attachInf = button("cmdInf", QStringLiteral("Attach Inference Tables"), frame);
    connect(attachInf, &QPushButton::clicked, this, &frmPlayAll::AttachInference);
    grid->addWidget(attachInf, 2, 2);
    // Clear button 0 belongs to the side count in grid row 1 and button 1 to inference in row 2,
    // the same numbering ClearRow() uses. The primary strategy has no Clear button.
    for (int i = 0; i < 2; ++i) {
        auto* clear = new QPushButton(QStringLiteral("Clear"), frame);
        clear->setObjectName(QStringLiteral("cmdClear(%1)").arg(i));
        connect(clear, &QPushButton::clicked, this, [this, i] { ClearRow(i); });
        grid->addWidget(clear, i + 1, 3);
    }
    m_aces = new QCheckBox(QStringLiteral("Ace Side Count"), frame);
    m_aces->setObjectName(QStringLiteral("OptAces"));
    m_tens = new QCheckBox(QStringLiteral("Insurance Side Count"), frame);
    m_tens->setObjectName(QStringLiteral("OptTens"));
    grid->addWidget(m_aces, 3, 1);
    grid->addWidget(m_tens, 4, 1);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    auto* define = button("cmddefine", QStringLiteral("Define/Edit Strategies"), this);
    // Asked once, when the dialog is built; DefineStrategies() asks again when it runs.
    define->setEnabled(m_setup.CanDefine());
    connect(define, &QPushButton::clicked, this, &frmPlayAll::DefineStrategies);
    auto* tables = button("cmddt", QStringLiteral("Display Tables"), this);
    connect(tables, &QPushButton::clicked, this, &frmPlayAll::DisplayTables);
    auto* multi = button("cmdMultP", QStringLiteral("Assemble Multi-Strategy"), this);
    // The lambda drops the bool that clicked() carries. Connected directly, it would be converted
    // to int and arrive as a strategy number.
    connect(multi, &QPushButton::clicked, this, [this] { AssembleMulti(); });
    m_balloons = button("cmdball", QStringLiteral("i"), this);
    m_balloons->setFixedSize(32, 31);
    ColorBalloonButton(*m_balloons, m_host.BalloonsOn());
    connect(m_balloons, &QPushButton::clicked, this, [this] { m_host.ToggleBalloons(*m_balloons, this); });
    auto* help = button("cmdhelp", QStringLiteral("?"), this);
    help->setFixedSize(34, 31);
    connect(help, &QPushButton::clicked, this, [this] { m_host.ShowHelp(kHelpContext); });
    auto* exit = button("cmdExit", QStringLiteral("E&xit"), this);
    // Exit accepts, but accepting and rejecting both pass through done(), so the check boxes are
    // kept whichever way the window closes.
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* b : {define, tables, multi})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {m_balloons, help, exit})
        buttons->addWidget(b);
    layout->addLayout(buttons);
}

void frmPlayAll::ShowSideCountName() {
    const std::int32_t number = m_host.Player().SideCountStrategyNumber;
    QString name;
    // A number of 0 or below means no strategy is attached, and the panel is then set to an empty
    // text.
    if (number > 0) {
        // A file that cannot be read shows an empty name.
        if (const auto listed = ReadListedStrategy(PlayStrategyPath(m_host.DataFolder(), number)))
            name = QString::fromStdString(listed->Name);
    }
    m_sideCount->setText(name);
}

void frmPlayAll::ShowInferenceName() {
    const std::int32_t number = m_host.Player().InferenceStrategyNumber;
    QString name;
    if (number > 0) {
        // Inference tables are found by number: 7 leads to "USC7.dat" in the data folder. If no
        // name can be read, the panel stays empty, as it does for a side count.
        const std::filesystem::path path =
            ResolveFileNoCase(m_host.DataFolder(), "USC" + std::to_string(number) + ".dat");
        if (const auto read = ReadInferenceName(path)) name = QString::fromStdString(*read);
    }
    m_inference->setText(name);
}

void frmPlayAll::AttachPrimary() {
    {
        WaitCursor wait;
        frmsystems dialog(m_host, AttachRequest{}, this);
        // Ends the hourglass before exec(), which blocks until the user has finished with the
        // dialog.
        wait.Release();
        dialog.exec();
    }
    // The dialog's result is not tested: the panels are refreshed from the host and the player in
    // either case, so after a cancel they show whatever is then in force.
    m_based->setText(QString::fromStdString(m_host.Strategy().PlayStrategyName));
    // An ordinary attach drops the side-count and inference strategies: the panels follow.
    ShowSideCountName();
    ShowInferenceName();
    m_host.SavePlayer(this);
}

void frmPlayAll::AttachSideCount() {
    PlayerRecord& player = m_host.Player();
    // The dialog reads and writes PlayStrategyNumber, so the primary number is parked here. With
    // primary 12 and side count 30, the field holds 30 while the dialog is open. If the user picks
    // 31, the side count becomes 31 and the field goes back to 12.
    const std::int16_t primary = player.PlayStrategyNumber;
    player.PlayStrategyNumber = StartingNumber(player.SideCountStrategyNumber);
    {
        WaitCursor wait;
        frmsystems dialog(m_host, AttachRequest{AttachMode::SideCount}, this);
        wait.Release();
        dialog.exec();
    }
    // Must be taken before the primary number returns to the field. ShowSideCountName() follows
    // because it reads the number just stored.
    player.SideCountStrategyNumber = player.PlayStrategyNumber;
    ShowSideCountName();
    player.PlayStrategyNumber = primary;
    // Reloads under the restored number, so that the host again holds the primary strategy and not
    // the one chosen for the side count.
    m_host.ReloadStrategy(this);
    m_host.SavePlayer(this);
}

void frmPlayAll::AttachInference() {
    PlayerRecord& player = m_host.Player();
    const std::int16_t primary = player.PlayStrategyNumber;
    // The same loan of the field as in AttachSideCount(), starting from the current inference
    // number or from 0 if that does not fit in 16 bits.
    player.PlayStrategyNumber = StartingNumber(player.InferenceStrategyNumber);
    {
        WaitCursor wait;
        frmsystems dialog(m_host, AttachRequest{AttachMode::Inference}, this);
        wait.Release();
        dialog.exec();
    }
    // Copied back before the primary number is restored, or the choice would be lost.
    player.InferenceStrategyNumber = player.PlayStrategyNumber;
    ShowInferenceName();
    player.PlayStrategyNumber = primary;
    m_host.SavePlayer(this);
}

void frmPlayAll::ClearRow(int index) {
    PlayerRecord& player = m_host.Player();
    // Only the player's reference is dropped, by setting the number to 0; this function does not
    // touch the strategy's file.
    if (index == 0) {
        player.SideCountStrategyNumber = 0;
        m_sideCount->clear();
    } else {
        player.InferenceStrategyNumber = 0;
        m_inference->clear();
    }
    m_host.SavePlayer(this);
}

void frmPlayAll::DefineStrategies() {
    // Keeps the rule for callers other than the button, which is disabled in this case.
    if (!m_setup.CanDefine()) return;
    m_setup.OpenDefine(this);
    m_host.ShowMessage(
        QStringLiteral("Note: If you wish to set a user strategy for this player, you need to hit "
                       "ATTACH STRATEGY and click on a User Strategy."),
        this);
}

void frmPlayAll::DisplayTables() {
    const int number = m_host.Player().PlayStrategyNumber;
    // A multi-depth strategy goes to the editor for its rows, and the table window below is not
    // opened for it.
    if (IsMultiDepthNumber(number)) {
        AssembleMulti(number);
        return;
    }
    // Comes before the window is built, so that the host has the strategy under the player's
    // present number loaded by then.
    m_host.ReloadStrategy(this);
    WaitCursor wait;
    frmtabhn window(m_host, StrategyTableRequest{}, this);
    wait.Release();
    window.exec();
}

void frmPlayAll::AssembleMulti(int number) {
    // A positive number opens that set for editing: 12 gives {12, true}. Zero or less means a new
    // set, whose number is obtained below.
    MultiOpening opening{number, number > 0};
    if (!opening.Existing) {
        const auto taken = m_setup.TakeMultiStrategyNumber(this);
        // No number, no dialog: the function leaves before the player is changed or saved.
        if (!taken) return;
        opening.Number = *taken;
    }
    // The results are copied out of the dialog because it is destroyed at the end of the inner
    // block.
    int chosen = 0;
    QString name;
    {
        frmMultP dialog(m_host, opening, this);
        dialog.exec();
        chosen = dialog.ChosenStrategyNumber();
        name = dialog.SavedName();
    }
    // Zero means the dialog closed without saving, and the primary strategy and its panel stay as
    // they were.
    if (chosen > 0) {
        m_host.Player().PlayStrategyNumber = static_cast<std::int16_t>(chosen);
        m_based->setText(name);
    }
    m_host.SavePlayer(this);
}

void frmPlayAll::Finish() {
    // Makes a second call harmless, so the record is written once even if the closing path is
    // entered again.
    if (m_finished) return;
    m_finished = true;
    PlayerRecord& player = m_host.Player();
    player.AceSideCount = m_aces->isChecked() ? -1 : 0;
    player.TenSideCount = m_tens->isChecked() ? -1 : 0;
    // Runs after the two side-count fields are set, so the reload already sees their new values.
    m_host.ReloadStrategy(this);
    // Saved here so the two side-count boxes are not lost when nothing saves later.
    m_host.SavePlayer(this);
}

void frmPlayAll::done(int result) {
    // Comes before the base call, which hides the dialog and reports its result, so the player
    // record is complete by the time exec() returns to the caller.
    Finish();
    QDialog::done(result);
}

}  // namespace ovanta
