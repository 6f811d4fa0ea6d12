/*
 * Lets the player edit a nickname for each card and three card-look options in a modal window, and
 * writes them back when it closes. The constructor has default names filled in and then copies the
 * player's record into the grid and check boxes. From there the widgets hold the edits, until
 * done() runs Unload(), which stores them and saves the player. Unload() works once per window, so
 * an opener can call done() again after the modal loop has ended. The DrillsHost opener adapts its
 * callbacks and forwards to the other one.
 */
#include "drills/frmSTNick.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "drills/DrillsHost.h"
#include "engine/CardNicknames.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 199;

constexpr std::array<const char*, kNicknameSuits> kSuitNames = {"Spades", "Clubs", "Hearts", "Diamonds"};
constexpr std::array<const char*, kNicknameRanks> kRankNames = {
    "Ace", "2", "3", "4", "5", "6", "7", "8", "9", "Ten", "Jack", "Queen", "King"};

// Leaving out the editable and selectable flags keeps a heading from being typed over, although
// the grid opens editors on all triggers. The new item has no owner until setItem() hands it to
// the table.
QTableWidgetItem* FixedCell(const char* text) {
    auto* item = new QTableWidgetItem(QString::fromLatin1(text));
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(QColor(212, 208, 200));
    return item;
}

}  // namespace

frmSTNick::frmSTNick(NicknameEditorHost host, QWidget* parent) : QDialog(parent), m_host(std::move(host)) {
    setObjectName(QStringLiteral("frmSTNick"));
    setWindowTitle(QStringLiteral("OVShuffle Nicknames"));
    setModal(true);
    // The record is dereferenced here and again in Unload(), so Player must be set and must
    // outlive the window. OpenNicknameEditor() returns early when it is null.
    PlayerRecord& player = *m_host.Player;

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral(
            "If you use nicknames to remember cards, you can set the nicknames below and they will be "
            "printed on cards as you play to help you solidify them in your mind. You can also remove "
            "the card numbers on the cards to further imprint the names in your memory."),
        this);
    intro->setObjectName(QStringLiteral("Panel3D1"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* table = new QGroupBox(QStringLiteral("Nickname Table"), this);
    table->setObjectName(QStringLiteral("Frame1"));
    auto* tableLayout = new QVBoxLayout(table);
    // The extra row and column hold the headings, so a card's cell is one further on in both
    // directions. The Jack (rank 10) of Hearts (suit 2) sits in row 11, column 3, and Unload()
    // reads it back from there.
    GNN = new QTableWidget(kNicknameRanks + 1, kNicknameSuits + 1, table);
    GNN->setObjectName(QStringLiteral("GNN"));
    GNN->horizontalHeader()->hide();
    GNN->verticalHeader()->hide();
    // Five equal columns, a fifth of the grid each.
    GNN->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    GNN->verticalHeader()->setDefaultSectionSize(20);
    GNN->setEditTriggers(QAbstractItemView::AllEditTriggers);
    GNN->setItem(0, 0, FixedCell(""));
    for (int s = 0; s < kNicknameSuits; ++s)
        GNN->setItem(0, s + 1, FixedCell(kSuitNames[static_cast<std::size_t>(s)]));
    for (int r = 0; r < kNicknameRanks; ++r)
        GNN->setItem(r + 1, 0, FixedCell(kRankNames[static_cast<std::size_t>(r)]));
    GNN->setMinimumSize(420, 20 * (kNicknameRanks + 1) + 4);
    tableLayout->addWidget(GNN);
    layout->addWidget(table, 1);

    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    options->setObjectName(QStringLiteral("Frame2"));
    auto* optionsLayout = new QHBoxLayout(options);
    NickOn = new QCheckBox(QStringLiteral("Brand cards with names"), options);
    NickOn->setObjectName(QStringLiteral("NickOn"));
    OptNoFace = new QCheckBox(QStringLiteral("Blank cards"), options);
    OptNoFace->setObjectName(QStringLiteral("OptNoFace"));
    opte182 = new QCheckBox(QStringLiteral("No numbers on cards"), options);
    opte182->setObjectName(QStringLiteral("opte(182)"));
    optionsLayout->addWidget(NickOn);
    optionsLayout->addWidget(OptNoFace);
    optionsLayout->addWidget(opte182);
    layout->addWidget(options);

    auto* buttons = new QHBoxLayout;
    cmdhelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdhelp->setObjectName(QStringLiteral("cmdhelp(0)"));
    cmdcancel = new QPushButton(QStringLiteral("E&xit"), this);
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    // Push buttons in a QDialog are auto-default, so Enter could click one. With that off for
    // both, Enter pressed while working in the grid triggers neither Exit nor Help.
    cmdcancel->setAutoDefault(false);
    cmdhelp->setAutoDefault(false);
    buttons->addWidget(cmdhelp);
    buttons->addStretch(1);
    buttons->addWidget(cmdcancel);
    layout->addLayout(buttons);
    // Closing a visible dialog goes through reject() to done(), so Exit stores the edits just as
    // Escape and the title bar do.
    connect(cmdcancel, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdhelp, &QPushButton::clicked, this, [this] {
        if (m_host.ShowHelp) m_host.ShowHelp(kHelpContext);
    });

    if (m_host.Style) m_host.Style(*this);
    // This has to run before the loop reads NicknameOf(), or the grid would show the names as they
    // were before the defaults.
    FillDefaultNicknamesOnce(player);
    for (int r = 0; r < kNicknameRanks; ++r) {
        for (int s = 0; s < kNicknameSuits; ++s) {
            auto* item = new QTableWidgetItem(QString::fromStdString(NicknameOf(player, s, r)));
            item->setTextAlignment(Qt::AlignCenter);
            GNN->setItem(r + 1, s + 1, item);
        }
    }
    // Any non-zero value ticks this box, while BlankCards needs exactly -1. Unload() writes -1 or
    // 0 to both.
    NickOn->setChecked(player.BrandCardsWithNames != 0);
    OptNoFace->setChecked(player.BlankCards == -1);
    opte182->setChecked(GetOption(player, Opt::NoNumbersOnCards));
    resize(560, 520);
}

void frmSTNick::done(int result) {
    Unload();
    QDialog::done(result);
}

void frmSTNick::Unload() {
    if (m_unloaded) return;
    // Set before the storing starts, so a second done() during the save does not store again.
    m_unloaded = true;
    // A cell still being edited keeps its typed text: leaving the cell commits its editor.
    GNN->setCurrentItem(nullptr);
    PlayerRecord& player = *m_host.Player;
    for (int r = 0; r < kNicknameRanks; ++r) {
        for (int s = 0; s < kNicknameSuits; ++s) {
            const QTableWidgetItem* item = GNN->item(r + 1, s + 1);
            StoreNickname(player, s, r, item ? item->text().toStdString() : std::string());
        }
    }
    player.BrandCardsWithNames = NickOn->isChecked() ? -1 : 0;
    player.BlankCards = OptNoFace->isChecked() ? -1 : 0;
    SetOption(player, Opt::NoNumbersOnCards, opte182->isChecked());
    // Saving comes last so that the saved record already holds the grid and the options.
    if (m_host.SavePlayer) m_host.SavePlayer(this);
}

void OpenNicknameEditor(const NicknameEditorHost& host, QWidget* parent) {
    if (!host.Player) return;
    frmSTNick window(host, parent);
    if (host.RunModal)
        host.RunModal(window);
    else
        window.exec();
    // A test's answer may leave it open; closing stores it as every close does.
    window.done(QDialog::Rejected);
}

void OpenNicknameEditor(DrillsHost& host, QWidget* parent) {
    NicknameEditorHost editor;
    editor.Player = host.Player;
    // Capturing host by reference works because the call below does not return until the window is
    // gone. An empty text from host.SavePlayer() means success.
    editor.SavePlayer = [&host](QWidget*) {
        if (!host.SavePlayer) return;
        const QString failed = host.SavePlayer();
        if (!failed.isEmpty() && host.Notify) host.Notify(failed);
    };
    editor.Style = host.Style;
    editor.ShowHelp = host.ShowHelp;
    OpenNicknameEditor(editor, parent);
}

}  // namespace ovanta
