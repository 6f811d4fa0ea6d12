/*
 * Shows one set of bonus rules as a grid of controls and writes the controls back when the dialog
 * closes. The constructor makes the controls, files their pointers by row and column in flat
 * arrays, and fills them through Load at the end. Closing leads to done, which calls Store once to
 * update the record and write it to disk. A combo box's index is itself the stored value, so the
 * order of the list items is part of the data and must not change.
 */
#include "play/frmBonus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "engine/PlayerCompanionFiles.h"
#include "game/Game.h"
#include "platform/HelpService.h"
#include "platform/MessageBox.h"
#include "round/CustomBonus.h"
#include "shell/Services.h"
#include "shell/StyleForm.h"
#include "shell/TableTools.h"

namespace ovanta {

namespace {

constexpr int kHelpContext = 1;

// The index equals the card's rank up to the king: "A" is 1, "9" is 9, "T" is 10 and "K" is 13.
// "X" follows at 14, and 0 is "Any".
QStringList CardList() {
    QStringList list{QStringLiteral("Any"), QStringLiteral("A")};
    for (int n = 2; n <= 9; ++n)
        list << QString::number(n);
    list << QStringLiteral("T") << QStringLiteral("J") << QStringLiteral("Q") << QStringLiteral("K")
         << QStringLiteral("X");
    return list;
}

// Gives the choices for one selection column. A column without a case of its own gets the card
// list.
QStringList ListOf(int column) {
    QStringList list{QStringLiteral("Any")};
    switch (column) {
        case BonusColumn::Cards:
            // "2" to "7" take indexes 1 to 6 and ">2" to ">7" take 7 to 12, so ">3" is stored as
            // 8.
            for (int n = 2; n <= 7; ++n)
                list << QString::number(n);
            for (int n = 2; n <= 7; ++n)
                list << QStringLiteral(">%1").arg(n);
            return list;
        case BonusColumn::Total:
            // Exact totals take indexes 1 to 24 and the ">" entries 25 to 48. The "<" entries
            // start at 3, so "<3" is 49 and "<25" is 71.
            for (int n = 2; n <= 25; ++n)
                list << QString::number(n);
            for (int n = 2; n <= 25; ++n)
                list << QStringLiteral(">%1").arg(n);
            for (int n = 3; n <= 25; ++n)
                list << QStringLiteral("<%1").arg(n);
            return list;
        case BonusColumn::Suit:
            return {QStringLiteral("Any"),   QStringLiteral("Suited"), QStringLiteral("Spade"),
                    QStringLiteral("Club"),  QStringLiteral("Heart"),  QStringLiteral("Diam."),
                    QStringLiteral("Ident.")};
        default:
            return CardList();
    }
}

// Column widths of the header (pixels) and where each control sits under it.
constexpr int kWidths[9] = {26, 61, 61, 65, 164, 53, 42, 42, 72};

}  // namespace

// The record is held by reference and must outlive the dialog. The settings are moved into the
// member, so the body reads m_settings and not the parameter.
frmBonus::frmBonus(BonusRecord& record, Settings settings, QWidget* parent)
    : QDialog(parent), m_record(record), m_settings(std::move(settings)) {
    setObjectName(QStringLiteral("frmBonus"));
    setWindowTitle(QStringLiteral("Casino Ovanta Custom Bonuses"));
    auto* outer = new QVBoxLayout(this);
    auto* title = new QLabel(m_settings.BonusSet == 1 ? QStringLiteral("    Define Spanish 21 Bonuses")
                                                      : QStringLiteral("     Define Custom Bonuses"),
                             this);
    title->setObjectName(QStringLiteral("WebBar(2)"));
    title->setFrameShape(QFrame::Panel);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    outer->addWidget(title);
    auto* text =
        new QLabel(QStringLiteral("You can define up to eleven custom bonuses. Payments from these bonuses "
                                  "are in addition to the normal payout. The On box to the left of each "
                                  "bonus must be checked to activate the bonus."),
                   this);
    text->setObjectName(QStringLiteral("text1"));
    text->setWordWrap(true);
    outer->addWidget(text);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    // The header GS: "Exact Cards" spans the three exact-card columns.
    const char* headers[] = {"On",     "# Cards", "Total", "Suit", "Exact Cards",
                             "Dealer", "Split?",  "Win",   "Pays", "$ Bonus"};
    // Ten titles cover thirteen grid columns. "Pays" takes columns 10 and 11, because the ratio
    // label beside each amount has a column of its own.
    const int headerColumn[] = {0, 1, 2, 3, 4, 7, 8, 9, 10, 12};
    const int headerSpan[] = {1, 1, 1, 1, 3, 1, 1, 1, 2, 1};
    for (int k = 0; k < 10; ++k) {
        auto* h = new QLabel(QString::fromLatin1(headers[k]), this);
        h->setAlignment(Qt::AlignCenter);
        h->setFrameShape(QFrame::Box);
        h->setObjectName(QStringLiteral("GS"));
        grid->addWidget(h, 0, headerColumn[k], 1, headerSpan[k]);
    }
    for (int row = 0; row < kRows; ++row) {
        // Grid row 0 holds the titles, so bonus row 0 sits in grid row 1.
        const int line = row + 1;
        auto* on = new QCheckBox(this);
        on->setObjectName(QStringLiteral("CH(%1)").arg(3 * row));
        on->setToolTip(QString());
        grid->addWidget(on, line, 0, Qt::AlignCenter);
        // Each row owns three neighbouring flags: row 2 has 6 for On, 7 for Split? and 8 for Win.
        // Flag computes the same index.
        m_flags[static_cast<std::size_t>(row * 3)] = on;
        for (int j = 0; j < kSelections; ++j) {
            auto* combo = new QComboBox(this);
            // Names count on through the rows in steps of seven: row 2, selection 3 is CM(117).
            combo->setObjectName(QStringLiteral("CM(%1)").arg(100 + 7 * row + j));
            combo->addItems(ListOf(j));
            combo->setMaxVisibleItems(16);
            const int column = j < 6 ? 1 + j : 7;
            grid->addWidget(combo, line, column);
            m_selections[Index(row, j)] = combo;
        }
        for (int j = 1; j <= 2; ++j) {
            auto* check = new QCheckBox(this);
            check->setObjectName(QStringLiteral("CH(%1)").arg(3 * row + j));
            grid->addWidget(check, line, 7 + j, Qt::AlignCenter);
            m_flags[static_cast<std::size_t>(row * 3 + j)] = check;
        }
        auto* pays = new QLineEdit(this);
        pays->setObjectName(QStringLiteral("TX(%1)").arg(100 + 2 * row));
        pays->setAlignment(Qt::AlignRight);
        grid->addWidget(pays, line, 10);
        auto* ratio = new QLabel(QStringLiteral(":2"), this);
        ratio->setObjectName(QStringLiteral("Label1(%1)").arg(row));
        grid->addWidget(ratio, line, 11);
        auto* dollars = new QLineEdit(this);
        dollars->setObjectName(QStringLiteral("TX(%1)").arg(101 + 2 * row));
        dollars->setAlignment(Qt::AlignRight);
        grid->addWidget(dollars, line, 12);
        // Amounts lie in pairs, the even index for Pays and the odd one for Dollars: row 3 uses 6
        // and 7.
        m_amounts[static_cast<std::size_t>(row * 2)] = pays;
        m_amounts[static_cast<std::size_t>(row * 2 + 1)] = dollars;
    }
    // The header's proportions: the exact-card columns share their title's width.
    const int minimum[13] = {kWidths[0],     kWidths[1],     kWidths[2],      kWidths[3],
                             kWidths[4] / 3, kWidths[4] / 3, kWidths[4] / 3,  kWidths[5],
                             kWidths[6],     kWidths[7],     kWidths[8] - 16, 16,
                             kWidths[8]};
    // Whole division gives the three exact-card columns 54 pixels each out of 164. The 72 pixels
    // of "Pays" are split into 56 for the box and 16 for its ratio label.
    for (int c = 0; c < 13; ++c)
        grid->setColumnMinimumWidth(c, minimum[c]);
    outer->addLayout(grid);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    m_exit = new QPushButton(QStringLiteral("E&xit"), this);
    m_exit->setObjectName(QStringLiteral("cmdInit"));
    // Accepting ends in done, so this button stores in the same way as closing the window.
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(m_exit);
    if (m_settings.ShowHelp) {
        auto* help = new QPushButton(QStringLiteral("&Help"), this);
        help->setObjectName(QStringLiteral("cmdhelp"));
        connect(help, &QPushButton::clicked, this, [this] { m_settings.ShowHelp(); });
        buttons->addWidget(help);
    }
    outer->addLayout(buttons);
    // Must come last, since it reads the control pointers of every row.
    Load();
}

void frmBonus::Load() {
    const int set = m_settings.BonusSet;
    for (int row = 0; row < kRows; ++row) {
        for (int j = 0; j < kSelections; ++j) {
            QComboBox* combo = Selection(row, j);
            const int at = BonusSelection(m_record, set, j, row);
            // An index the list does not have is shown as "Any". The next Store then writes 0 in
            // its place: a 20 in the card-count column, whose list ends at 12, becomes 0.
            combo->setCurrentIndex(at >= 0 && at < combo->count() ? at : 0);
        }
        for (int j = 0; j < 3; ++j)
            Flag(row, j)->setChecked(BonusFlag(m_record, set, j, row));
        Pays(row)->setText(QString::number(BonusAmount(m_record, set, BonusColumn::Pays, row)));
        Dollars(row)->setText(QString::number(BonusAmount(m_record, set, BonusColumn::Dollars, row)));
    }
}

bool frmBonus::Store() {
    const int set = m_settings.BonusSet;
    for (int row = 0; row < kRows; ++row) {
        for (int j = 0; j < kSelections; ++j)
            SetBonusSelection(m_record, set, j, row,
                              static_cast<std::int16_t>(Selection(row, j)->currentIndex()));
        for (int j = 0; j < 3; ++j)
            SetBonusFlag(m_record, set, j, row, Flag(row, j)->isChecked());
        // Pairs each box with its record column so that both amounts go through the same check.
        const struct {
            QLineEdit* box;
            int column;
        } amounts[] = {{Pays(row), BonusColumn::Pays}, {Dollars(row), BonusColumn::Dollars}};
        for (const auto& a : amounts) {
            bool numeric = false;
            // Read as 64 bits so that the range can be tested before the cast: 3000000000 parses
            // but is above the 32-bit limit of 2147483647. An empty box or "1.5" does not parse at
            // all.
            const qlonglong value = a.box->text().trimmed().toLongLong(&numeric);
            // Not a whole number, or past 32 bits: the stored amount stays.
            if (numeric && value >= std::numeric_limits<std::int32_t>::min() &&
                value <= std::numeric_limits<std::int32_t>::max())
                SetBonusAmount(m_record, set, a.column, row, static_cast<std::int32_t>(value));
        }
    }
    // The record has already been changed here, and a failed write does not undo that: the new
    // rules stay in memory although the file lacks them.
    const PlayerFileStatus written =
        CompanionFiles::WriteBonuses(m_settings.DataFolder, m_settings.PlayerNumber, m_record);
    if (!written.Ok && m_settings.ReportWriteError) m_settings.ReportWriteError(written.Message);
    return written.Ok;
}

void frmBonus::done(int result) {
    // The flag is set before Store, so a further call of done does not store again, even if it
    // comes while a write error is being reported. The result of Store is not used: the dialog
    // closes either way.
    if (!m_stored) {
        m_stored = true;
        Store();
    }
    QDialog::done(result);
}

// Edits the running game's own bonus record, so stored changes are in the game as soon as the
// dialog closes.
void ShowBonusEditor(Game& game, Services& services, QWidget& parent, int set) {
    PlayerRecord& player = game.Player();
    // Option 96 picks the set the dialog edits, for the time it is open.
    const bool spanish = GetOption(player, Opt::Spanish21);
    SetOption(player, Opt::Spanish21, set == 1);
    frmBonus::Settings s;
    s.DataFolder = services.DataFolder;
    s.PlayerNumber = game.PlayerNumber();
    s.BonusSet = set;
    s.ShowHelp = [&services] { services.Help.ShowHelp(kHelpContext); };
    // The references captured here stay valid because exec does not return before the dialog has
    // closed.
    s.ReportWriteError = [&services, &parent](const std::string& message) {
        services.Messages.NoticeBox(QString::fromStdString(message), &parent);
    };
    frmBonus dialog(game.Start.Bonuses, s, &parent);
    StyleForm(dialog, services.Look, player);
    dialog.exec();
    // Put back only after exec, when done has already stored the rows.
    SetOption(player, Opt::Spanish21, spanish);
}

void RegisterBonusTools(TableTools& tools) {
    // Makes a handler that keeps its set number by value, since it runs long after this function
    // has returned.
    const auto open = [](int set) {
        return [set](const TableToolContext& c) { ShowBonusEditor(c.Run, c.Svc, c.Table, set); };
    };
    tools.Register(QStringLiteral("normal bonuses"), open(0));
    tools.Register(QStringLiteral("spanish 21 bonuses"), open(1));
}

}  // namespace ovanta
