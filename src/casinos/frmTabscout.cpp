/*
 * Runs the dialog for the online casino conditions: casinos found by a search appear in a list,
 * the games of a clicked casino in a grid, and a clicked game becomes the player's rules. The
 * requests go through Request, which notes in m_replyKind what answer to expect; the transfer's
 * callback later hands a completed body to ShowReply, which picks the parser by that note. List
 * rows share their index with m_casinoIds and grid rows with m_games, so a click finds its data by
 * row number. A loaded game is reported through the chain's CasinoState before the dialog accepts.
 */
#include "casinos/frmTabscout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "casinos/CasinoChain.h"
#include "casinos/CasinoWindowKit.h"
#include "casinos/OnlineRuleCodes.h"
#include "engine/PlayerRecord.h"
#include "platform/OnlineClient.h"
#include "platform/WebPageOpener.h"
#include "shell/StyleForm.h"

namespace ovanta {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

frmTabscout::frmTabscout(CasinoChain& chain, OnlineTransfer& transfer, WebPageOpener& pages,
                         QString serviceAddress, QWidget* parent)
    : QDialog(parent),
      m_chain(chain),
      m_transfer(transfer),
      m_pages(pages),
      m_address(std::move(serviceAddress)) {
    setObjectName(QStringLiteral("frmTabscout"));
    setWindowTitle(QStringLiteral("Tabscout Online Casino Conditions"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(700, 460);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TitleStrip(QStringLiteral("     Tabscout Search"), QStringLiteral("WebBar(8)")));
    auto* top = new QHBoxLayout;
    QLabel* explain = PanelText(
        QStringLiteral(
            "You can set the rules according to any casino in the online Tabscout database. Enter your "
            "Tabscout Userid & Password. Then enter a casino name and click Search. Click on the ? for "
            "subscription info."),
        "pnlsys(1)");
    explain->setWordWrap(true);
    top->addWidget(explain, 1);
    auto* fields = new QGridLayout;
    auto box = [fields](int row, const QString& label, const char* name) {
        fields->addWidget(new QLabel(label), row, 0);
        auto* edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        fields->addWidget(edit, row, 1);
        return edit;
    };
    m_user = box(0, QStringLiteral("User:"), "UserID(0)");
    m_password = box(1, QStringLiteral("Password:"), "UserID(1)");
    m_password->setEchoMode(QLineEdit::Password);
    m_search = box(2, QStringLiteral("Search for:"), "UserID(2)");
    auto* buttons = new QHBoxLayout;
    auto* mine = NamedButton(QStringLiteral("&myConditions"), "SSCommand1");
    auto* search = NamedButton(QStringLiteral("&Search"), "DoNet");
    connect(mine, &QPushButton::clicked, this, &frmTabscout::SSCommand1_Click);
    connect(search, &QPushButton::clicked, this, &frmTabscout::DoNet_Click);
    connect(m_search, &QLineEdit::returnPressed, this, &frmTabscout::DoNet_Click);
    buttons->addWidget(mine);
    buttons->addWidget(search);
    fields->addLayout(buttons, 3, 1);
    top->addLayout(fields, 1);
    layout->addLayout(top);

    m_heading = TitleStrip(QStringLiteral("     Tabscout search results"), QStringLiteral("WebBar(0)"));
    layout->addWidget(m_heading);
    m_instruction = PanelText(QString(), "pnlsys(0)");
    layout->addWidget(m_instruction);
    m_combo1 = new QListWidget;
    m_combo1->setObjectName(QStringLiteral("combo1"));
    // A missing item is passed on as row -1, which combo1_Click drops in its range check.
    connect(m_combo1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { combo1_Click(item != nullptr ? m_combo1->row(item) : -1); });
    layout->addWidget(m_combo1, 1);
    m_g1 = new QTableWidget;
    m_g1->setObjectName(QStringLiteral("G1"));
    m_g1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_g1->setSelectionMode(QAbstractItemView::NoSelection);
    m_g1->horizontalHeader()->hide();
    m_g1->verticalHeader()->hide();
    connect(m_g1, &QTableWidget::cellClicked, this, &frmTabscout::G1_Click);
    layout->addWidget(m_g1, 1);

    auto* bottom = new QHBoxLayout;
    m_status = PanelText(QString(), "SSPanel2(2)");
    m_status->setFrameShape(QFrame::Panel);
    m_status->setFrameShadow(QFrame::Sunken);
    bottom->addWidget(m_status, 1);
    auto* exit = NamedButton(QStringLiteral("E&xit"), "cmdExit");
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(exit);
    const HelpButtons help = MakeHelpButtons(*this, m_chain, 177);
    bottom->addWidget(help.Balloon);
    bottom->addWidget(help.Help);
    layout->addLayout(bottom);

    // Both callbacks capture this and write to the dialog's widgets, so they may stay registered
    // only as long as the dialog lives; the destructor takes them back.
    m_transfer.OnState([this](const QString& text) { m_status->setText(text); });
    m_transfer.OnDone([this](const OnlineReply& reply) {
        switch (reply.Kind) {
            // Only a completed transfer reaches the parsers. The other outcomes just change the
            // status line and leave the list and the grid hidden, as Request left them.
            case OnlineReply::Outcome::Completed:
                ShowReply(reply.Body);
                break;
            case OnlineReply::Outcome::Unauthorized:
                m_status->setText(Q(std::string(kInvalidLoginText)));
                break;
            case OnlineReply::Outcome::Unreachable:
                m_status->setText(Q(OfflineStatusText(reply.Reason.toStdString())));
                break;
            case OnlineReply::Outcome::Failed:
                m_status->setText(QString::number(reply.Status) + QStringLiteral(": ") + reply.Reason);
                break;
        }
    });

    // Load.
    const PlayerRecord& player = m_chain.Player();
    m_user->setText(Q(player.OnlineLogin.User.Trimmed()));
    m_password->setText(Q(player.OnlineLogin.Password.Trimmed()));
    m_chain.Style(*this);
    // The grid takes over the dialog's palette, so this has to follow Style.
    m_g1->setPalette(palette());
    HideResults();
    CenterForm(*this);
    m_chain.Introduce(this, 182);
    // With a stored user name the login needs no typing, so the cursor goes to the search field.
    // The zero timer delays this until the event loop runs, and with m_search as its context it
    // lapses if the field is gone by then.
    if (!m_user->text().isEmpty()) QTimer::singleShot(0, m_search, [this] { m_search->setFocus(); });
}

// The transfer is only referenced here and can outlive the dialog. Empty callbacks replace those
// that capture this, so a reply that arrives later does not reach a destroyed object.
frmTabscout::~frmTabscout() {
    m_transfer.OnState({});
    m_transfer.OnDone({});
}

QString frmTabscout::StatusText() const {
    return m_status->text();
}

void frmTabscout::HideResults() {
    m_combo1->hide();
    m_g1->hide();
}

void frmTabscout::DoNet_Click() {
    Request(OnlineRequestMode::SearchCasinos, m_search->text().toStdString(), m_user->text(),
            m_password->text());
}

// Sends no search text; the reply is still a casino list and takes the same path as that of a
// search.
void frmTabscout::SSCommand1_Click() {
    Request(OnlineRequestMode::ListMyConditions, {}, m_user->text(), m_password->text());
}

// Asks for the games of the casino in the given row. The row must lie within both the list and
// m_casinoIds, since the id sent comes from the one and the name kept for the headings and the
// player record from the other.
void frmTabscout::combo1_Click(int row) {
    if (m_transfer.Busy()) {
        m_chain.ShowMessage(QStringLiteral("Still executing last request"), this);
        return;
    }
    m_replyKind = ReplyKind::GameList;
    HideResults();
    if (row < 0 || row >= m_combo1->count() || static_cast<std::size_t>(row) >= m_casinoIds.size()) return;
    m_chosenCasinoName = m_combo1->item(row)->text();
    // The login is the one stored with the last request that started, not what the fields hold
    // now, so editing them after a search does not change who asks for the games.
    Request(OnlineRequestMode::ListGames, m_casinoIds[static_cast<std::size_t>(row)], m_lastUser,
            m_lastPassword);
}

// Starts one transfer and returns at once; the answer comes through the OnDone callback. A running
// transfer or a missing address ends the call before m_replyKind or the visible results change, so
// a reply still on its way is read as the kind it was requested as.
void frmTabscout::Request(OnlineRequestMode mode, const std::string& text, const QString& user,
                          const QString& password) {
    if (m_transfer.Busy()) {
        m_chain.ShowMessage(QStringLiteral("Still executing last request"), this);
        return;
    }
    if (m_address.trimmed().isEmpty()) {
        m_chain.ShowMessage(QStringLiteral("The address of the online casino-conditions service is not set "
                                           "(ServiceAddress in the [Online] section of ovanta.ini)."),
                            this);
        return;
    }
    // Set before Start, because ShowReply has nothing else to tell a casino list from a game list:
    // both a search and the player's own conditions give CasinoList.
    m_replyKind = mode == OnlineRequestMode::ListGames ? ReplyKind::GameList : ReplyKind::CasinoList;
    HideResults();
    QUrl url(m_address.trimmed(), QUrl::StrictMode);
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + Q(std::string(kOnlineRequestPath)));
    // The values arrive encoded; QUrlQuery keeps "&apost;" as the service reads it.
    url.setQuery(QUrlQuery(Q(OnlineRequestQuery(mode, text))));
    QString refusal;
    if (!m_transfer.Start(url, user, password, &refusal)) {
        m_chain.ShowMessage(refusal, this);
        return;
    }
    // Kept only once the transfer has started, so a refused request leaves the former login in
    // place for combo1_Click.
    m_lastUser = user;
    m_lastPassword = password;
}

void frmTabscout::ShowReply(const QByteArray& body) {
    m_g1->hide();
    if (m_replyKind == ReplyKind::CasinoList)
        ShowCasinoList(body);
    else
        ShowGameList(body);
}

void frmTabscout::ShowCasinoList(const QByteArray& body) {
    m_combo1->clear();
    const CasinoListReply reply =
        ParseCasinoList(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    // The service can also refuse the login inside a completed reply. The list is empty by now and
    // stays hidden, and the status shows the same text as for an Unauthorized outcome.
    if (reply.AuthorizationFailed) {
        m_status->setText(Q(std::string(kInvalidLoginText)));
        return;
    }
    const ReplyTexts texts = CasinoListTexts(reply.Casinos.size());
    m_heading->setText(Q(texts.Heading));
    m_instruction->setText(Q(texts.Instruction));
    // Ids and list rows are filled in the same loop, so row 2 of the list belongs to
    // m_casinoIds[2].
    m_casinoIds.clear();
    for (const OnlineCasino& casino : reply.Casinos) {
        m_casinoIds.push_back(casino.Id);
        m_combo1->addItem(Q(casino.Name));
    }
    m_combo1->setVisible(!reply.Casinos.empty());
}

void frmTabscout::ShowGameList(const QByteArray& body) {
    m_games = ParseGameList(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    const ReplyTexts texts = GameListTexts(m_chosenCasinoName.toStdString(), m_games.size());
    m_heading->setText(Q(texts.Heading));
    m_instruction->setText(Q(texts.Instruction));
    // Without games the casino list, still filled from the search, comes back so that another
    // casino can be clicked.
    if (m_games.empty()) {
        m_combo1->show();
        return;
    }
    const GameGrid grid = BuildGameGrid(m_games);
    m_g1->clear();
    m_g1->setRowCount(static_cast<int>(grid.Rows.size()));
    m_g1->setColumnCount(grid.ColumnCount());
    for (int r = 0; r < m_g1->rowCount(); ++r) {
        const auto& cells = grid.Rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < m_g1->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(Q(cells[static_cast<std::size_t>(c)]));
            item->setTextAlignment(Qt::AlignCenter);
            // The last column is the one that opens the explanation page; the red sets it apart
            // from the cells that load the game.
            if (c == m_g1->columnCount() - 1) item->setBackground(QColor(255, 0, 0));
            m_g1->setItem(r, c, item);
        }
        // The game's id travels with the row in the first cell's user data, where G1_Click reads
        // it; a game without an id gets 0.
        m_g1->item(r, 0)->setData(Qt::UserRole, m_games[static_cast<std::size_t>(r)].GameId.value_or(0));
    }
    m_g1->resizeColumnsToContents();
    m_combo1->hide();
    m_g1->show();
}

// Splits clicks by column: in a grid of 8 columns, column 7 opens the web page and leaves the
// dialog open, while columns 0 to 6 load the game and close it.
void frmTabscout::G1_Click(int row, int column) {
    if (row < 0 || row >= m_g1->rowCount() || column < 0 || column >= m_g1->columnCount()) return;
    if (column == m_g1->columnCount() - 1) {
        const int gameId = m_g1->item(row, 0)->data(Qt::UserRole).toInt();
        QString address = m_address.trimmed();
        while (address.endsWith(QLatin1Char('/')))
            address.chop(1);
        m_pages.OpenWebPage(address + Q(std::string(kOnlineDecodePath)) + QLatin1Char('?') +
                            Q(OnlineDecodeQuery(gameId)));
        return;
    }
    LoadGameRow(row);
}

// Turns a grid row into the player's rules and closes the dialog. The row must be a valid index
// into m_games, which G1_Click has checked against the grid's row count.
void frmTabscout::LoadGameRow(int row) {
    const OnlineGame& game = m_games[static_cast<std::size_t>(row)];
    OnlineGameRow load{{}, game.PenMin, game.PenMax, game.MinBet, game.MaxBet};
    // The first and the last column are left out: with 8 columns, the texts of columns 1 to 6
    // become the cells. The penetration and bet limits come from the game itself, not from grid
    // text.
    for (int c = 1; c < m_g1->columnCount() - 1; ++c)
        load.Cells.push_back(m_g1->item(row, c)->text().toStdString());
    PlayerRecord& player = m_chain.Player();
    LoadOnlineGame(load, player);
    CasinoState& casino = m_chain.Casino();
    // The opener learns of the choice from these fields after the dialog has closed, so they are
    // set before accept. In frmcasinos::cmdTS_Click a RuleSetChosen of -1 closes the casino dialog
    // too.
    casino.RuleSetChosen = -1;
    casino.CasinoCursor = -1;
    // The player record gets at most 50 characters of the name; CasinoState keeps it whole.
    player.OnlineLogin.LastCasino.Assign(m_chosenCasinoName.left(50).toStdString());
    casino.CasinoName = m_chosenCasinoName.toStdString();
    player.CasinoNumber = -1;
    accept();
}

// Loading a game, Exit and the title bar's close button all end here, so the login fields are
// taken over whichever way the dialog closes. The flag makes a repeated call skip the saving.
void frmTabscout::done(int result) {
    if (!m_closed) {
        m_closed = true;
        // The password stays in memory only: the player file always gets blanks in its place.
        PlayerRecord& player = m_chain.Player();
        player.OnlineLogin.User.Assign(m_user->text().left(50).toStdString());
        player.OnlineLogin.Password.Assign(m_password->text().left(20).toStdString());
        m_chain.SavePlayer(this);
    }
    QDialog::done(result);
}

}  // namespace ovanta
