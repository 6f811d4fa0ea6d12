/*
 * Shows one panel per seat, placed as around the table, with three radio buttons for who sits
 * there. The constructor gets the seat layout from SeatChoices for the player's table format,
 * builds the panels from it and ticks the stored choices. OK runs ApplyOk, which reads the buttons
 * back through Shown and lets StoreChoices accept or refuse them; a refusal keeps the dialog open.
 * Closing passes through done, which stores the come-and-go option and saves the player, including
 * the seats OK put in the record.
 */
#include "settings/frmSeats.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

constexpr int kHelpTopic = 253;
constexpr int kScreenId = 180;
// The position is the kind number: it serves as the button's id in its group and as the value kept
// per seat in Choices.
const char* const kKinds[] = {"Human Player", "No Player", "Computer Player"};

struct Place {
    int Row;
    int Column;
};

// The horseshoe: seat 1 top right, down the right side, along the bottom from right to left, up
// the left side to seat 7 at the top left. The six-seat table spreads its bottom row and moves
// seat 6 up to seat 7's place.
Place PlaceOf(int seat, bool sixSeatsAtTop) {
    // Entry 0 is filler because seats count from 1. Seat 4, for example, is at row 2, column 2
    // here and at row 2, column 1 with six seats.
    static constexpr Place seven[] = {{0, 0}, {0, 4}, {1, 4}, {2, 3}, {2, 2}, {2, 1}, {1, 0}, {0, 0}};
    // Seat 7's entry falls on seat 6's cell, so seat 7 must not be shown with this table.
    static constexpr Place six[] = {{0, 0}, {0, 4}, {1, 4}, {2, 3}, {2, 1}, {1, 0}, {0, 0}, {0, 0}};
    return (sixSeatsAtTop ? six : seven)[seat];
}

}  // namespace

frmSeats::frmSeats(Game& game, Services& services, QWidget* parent, std::function<void(int)> introduceScreen)
    : QDialog(parent), m_game(game), m_services(services) {
    setObjectName(QStringLiteral("frmSeats"));
    setWindowTitle(QStringLiteral("Seat Selection"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    const PlayerRecord& player = game.Player();
    m_screen = SeatChoices::LayOutSeatScreen(player.TableFormat, GetOption(player, Opt::UltraReal));

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QLabel(QStringLiteral("     Select Seats"), this);
    bar->setObjectName(QStringLiteral("WebBar"));
    bar->setAutoFillBackground(true);
    QFont barFont = bar->font();
    barFont.setPointSize(barFont.pointSize() + 4);
    barFont.setBold(true);
    bar->setFont(barFont);
    layout->addWidget(bar);

    auto* grid = new QGridLayout;
    for (int seat = 1; seat <= SeatChoices::kSeats; ++seat) {
        const SeatChoices::SeatPanel& shape = m_screen.Panels[static_cast<std::size_t>(seat)];
        auto* panel = new QGroupBox(QString::fromStdString(shape.Caption), this);
        panel->setObjectName(QStringLiteral("SSPanel2(%1)").arg(seat));
        auto* column = new QVBoxLayout(panel);
        auto* group = new QButtonGroup(panel);
        for (int kind = 0; kind < 3; ++kind) {
            // Three buttons per seat in one flat array: seat 2 as computer player is 3 * 2 - 3 + 2
            // = 5.
            const int index = 3 * seat - 3 + kind;
            auto* button = new QRadioButton(QString::fromLatin1(kKinds[kind]), panel);
            button->setObjectName(QStringLiteral("optd(%1)").arg(index));
            group->addButton(button, kind);
            column->addWidget(button);
            m_buttons[static_cast<std::size_t>(index)] = button;
        }
        m_buttons[static_cast<std::size_t>(3 * seat - 3)]->setVisible(shape.HumanShown);
        m_buttons[static_cast<std::size_t>(3 * seat - 3)]->setEnabled(shape.HumanEnabled);
        // Hidden seats still get their panel and buttons, since Shown reads the buttons of every
        // seat without a null check.
        panel->setVisible(shape.Shown);
        m_panels[static_cast<std::size_t>(seat)] = panel;
        const Place at = PlaceOf(seat, m_screen.SixSeatsAtTop);
        if (shape.Shown) grid->addWidget(panel, at.Row, at.Column);
    }
    auto* text =
        new QLabel(QStringLiteral("You can play at up to three seats. You can place other players at the "
                                  "remaining seats. Use this screen to set the use of each seat."),
                   this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // Fills rows 0 and 1 of columns 1 to 3, the space the horseshoe leaves free between its two
    // sides.
    grid->addWidget(text, 0, 1, 2, 3);
    layout->addLayout(grid);

    auto* foot = new QHBoxLayout;
    m_comeAndGo = new QCheckBox(QStringLiteral("Players come and go"), this);
    m_comeAndGo->setObjectName(QStringLiteral("opte(105)"));
    m_comeAndGo->setChecked(GetOption(player, Opt::PlayersComeAndGo));
    foot->addWidget(m_comeAndGo);
    foot->addStretch();
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOptOK"));
    ok->setDefault(true);
    foot->addWidget(help);
    foot->addWidget(ok);
    layout->addLayout(foot);
    connect(help, &QPushButton::clicked, this, [this] { m_services.Help.ShowHelp(kHelpTopic); });
    connect(ok, &QPushButton::clicked, this, [this] {
        if (ApplyOk()) accept();
    });

    // The stored kind is the offset within the seat's three buttons, so seat 3 with kind 1 ticks
    // button 7.
    const SeatChoices::Choices chosen = SeatChoices::LoadChoices(player, m_screen);
    for (int seat = 1; seat <= SeatChoices::kSeats; ++seat)
        m_buttons[static_cast<std::size_t>(3 * seat - 3 + chosen[static_cast<std::size_t>(seat)])]
            ->setChecked(true);

    StyleForm(*this, services.Look, player);
    // The box sits on the window, not on a panel.
    m_comeAndGo->setAutoFillBackground(false);
    if (introduceScreen) introduceScreen(kScreenId);
}

QRadioButton* frmSeats::Button(int index) const {
    return index >= 0 && index < static_cast<int>(m_buttons.size())
               ? m_buttons[static_cast<std::size_t>(index)]
               : nullptr;
}

QGroupBox* frmSeats::Panel(int seat) const {
    return seat >= 1 && seat <= SeatChoices::kSeats ? m_panels[static_cast<std::size_t>(seat)] : nullptr;
}

SeatChoices::Choices frmSeats::Shown() const {
    // Starting from the defaults gives entry 0, and a seat with no button ticked, a defined value.
    SeatChoices::Choices c = SeatChoices::DefaultChoices();
    for (int seat = 1; seat <= SeatChoices::kSeats; ++seat)
        for (int kind = 0; kind < 3; ++kind)
            if (m_buttons[static_cast<std::size_t>(3 * seat - 3 + kind)]->isChecked())
                c[static_cast<std::size_t>(seat)] = kind;
    return c;
}

bool frmSeats::ApplyOk() {
    // StoreChoices works on the record in memory; the file is written later, by done.
    const SeatChoices::StoreResult stored = SeatChoices::StoreChoices(m_game.Player(), Shown(), m_screen);
    if (!stored.Accepted) m_services.Notices.ShowMessage(QString::fromStdString(stored.Message), this);
    return stored.Accepted;
}

// QDialog's accept and reject both end here, so leaving without OK also stores the option and
// saves. A failed save is reported but does not keep the dialog open.
void frmSeats::done(int result) {
    PlayerRecord& player = m_game.Player();
    SetOption(player, Opt::PlayersComeAndGo, m_comeAndGo->isChecked());
    const PlayerFileStatus saved = SavePlayer(m_services.Players, player, m_game.PlayerNumber());
    if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message), this);
    QDialog::done(result);
}

}  // namespace ovanta
