/*
 * Shows the table formats as clickable pictures on tabs and puts the chosen one into the player's
 * record. The constructor builds the tabs and pictures from TableFormatChoice, and each picture's
 * click goes to ChoosePicture(), which lets TableFormatChoice::Choose() decide with the table
 * width and colour depth. A refused choice leaves the dialog open, an accepted one closes it.
 * Closing by either route passes through done(), which saves the record. The dialog works on the
 * game's own record through references, so game and services must outlive it.
 */
#include "settings/frmtabf3.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/PlayerFile.h"
#include "game/Game.h"
#include "layout/LayoutScale.h"
#include "settings/TableFormatChoice.h"
#include "shell/Services.h"
#include "shell/SetupPictures.h"
#include "shell/StyleForm.h"
#include "shell/ToggleBalloons.h"

namespace ovanta {

namespace {

constexpr int kHelpTopic = 6;
constexpr QSize kThumbnail{186, 130};
constexpr QSize kUltraRealThumbnail{194, 133};

}  // namespace

frmtabf3::frmtabf3(Game& game, Services& services, QWidget* parent, TableFormatScreen screen)
    : QDialog(parent), m_game(game), m_services(services), m_screen(screen) {
    setObjectName(QStringLiteral("frmtabf3"));
    setWindowTitle(QStringLiteral("Table Format"));
    // A close box and no minimise or maximise button; without the customize hint the window
    // manager would add them.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    PlayerRecord& player = game.Player();

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QLabel(QStringLiteral("     Select Table Format"), this);
    bar->setObjectName(QStringLiteral("WebBar(0)"));
    bar->setAutoFillBackground(true);
    QFont barFont = bar->font();
    barFont.setPointSize(barFont.pointSize() + 4);
    barFont.setBold(true);
    bar->setFont(barFont);
    layout->addWidget(bar);

    // The wording is picked once, while the dialog is built; a later change of the flag does not
    // alter the label.
    m_text = new QLabel(
        QString::fromLatin1(player.NewPlayerFlags.At(1) == 'Y' ? TableFormatChoice::kNewPlayerInstruction
                                                               : TableFormatChoice::kInstruction),
        this);
    m_text->setObjectName(QStringLiteral("text1"));
    m_text->setWordWrap(true);
    m_text->setFrameShape(QFrame::Panel);
    m_text->setFrameShadow(QFrame::Sunken);
    m_text->setMargin(4);
    layout->addWidget(m_text);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("vtab2"));
    std::array<QGridLayout*, TableFormatChoice::kTabs.size()> pages{};
    // Tabs are added in kTabs order, so a picture's Tab value indexes the tab widget, pages and
    // column alike.
    for (std::size_t t = 0; t < pages.size(); ++t) {
        auto* page = new QWidget(m_tabs);
        pages[t] = new QGridLayout(page);
        m_tabs->addTab(page, QString::fromLatin1(TableFormatChoice::kTabs[t]));
    }
    // The next free grid column of each tab, starting at 0.
    std::array<int, TableFormatChoice::kTabs.size()> column{};
    for (const TableFormatChoice::Picture& p : TableFormatChoice::Pictures()) {
        const bool ultraReal = SetupPages::IsUltraReal(p.Number);
        // The size sets both the icon and the caption width below, so a caption wraps to its own
        // picture: 186 + 8 = 194 pixels for a normal one, 194 + 8 = 202 for an ultra-real one.
        const QSize size = ultraReal ? kUltraRealThumbnail : kThumbnail;
        QWidget* page = m_tabs->widget(p.Tab);
        auto* frame = new QFrame(page);
        frame->setFrameShape(QFrame::Panel);
        frame->setFrameShadow(QFrame::Raised);
        frame->setLineWidth(2);
        auto* inFrame = new QVBoxLayout(frame);
        auto* picture = new QToolButton(frame);
        picture->setObjectName(QStringLiteral("tab1pic(%1)").arg(p.Number));
        picture->setIcon(SetupPictures::TableFormat(p.Number, size));
        picture->setIconSize(size);
        picture->setAutoRaise(true);
        picture->setCursor(Qt::PointingHandCursor);
        inFrame->addWidget(picture, 0, Qt::AlignHCenter);
        auto* caption = new QLabel(QString::fromLatin1(p.Caption), frame);
        caption->setObjectName(QStringLiteral("Label1(%1)").arg(p.Number));
        caption->setWordWrap(true);
        caption->setFixedWidth(size.width() + 8);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Room for the longest caption: a wrapped label in a tab page is not given its height.
        caption->setMinimumHeight(5 * caption->fontMetrics().lineSpacing());
        inFrame->addWidget(caption, 1, Qt::AlignHCenter);
        // All pictures of a tab share row 0, and the counter moves on after each use: the first
        // three pictures of a tab take columns 0, 1 and 2, whatever other tabs' pictures come
        // between them.
        pages[static_cast<std::size_t>(p.Tab)]->addWidget(frame, 0, column[static_cast<std::size_t>(p.Tab)]++,
                                                          Qt::AlignTop);
        m_pictures[p.Number] = picture;
        // The number is captured by value because p is gone once the loop ends, while the click
        // comes later.
        connect(picture, &QToolButton::clicked, this, [this, n = p.Number] { ChoosePicture(n); });
    }
    layout->addWidget(m_tabs);

    auto* foot = new QHBoxLayout;
    foot->addStretch();
    auto* balloons = new QPushButton(QStringLiteral("?"), this);
    balloons->setObjectName(QStringLiteral("cmdball"));
    balloons->setFixedSize(32, 31);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("cmdhelp"));
    help->setFixedHeight(36);
    foot->addWidget(balloons);
    foot->addWidget(help);
    layout->addLayout(foot);
    connect(help, &QPushButton::clicked, this, [this] { m_services.Help.ShowHelp(kHelpTopic); });
    // Toggling the balloons reports a player file status of its own, so a failure is shown at once
    // instead of waiting for the save in done().
    connect(balloons, &QPushButton::clicked, this, [this, balloons] {
        const PlayerFileStatus saved = ToggleBalloons(*balloons, m_game.Player(), m_services.Balloons,
                                                      m_services.Players, m_game.PlayerNumber());
        if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message), this);
    });

    StyleForm(*this, services.Look, player);
    SetControlKind(*balloons, ControlKind::PictureButton);
    ColorBalloonButton(*balloons, player);
    adjustSize();  // the size its pictures give it, before it is centred
    CenterForm(*this);
}

// Looks the button up by picture number, not by position; an unknown number gives null.
QToolButton* frmtabf3::Picture(int number) const {
    auto it = m_pictures.find(number);
    return it == m_pictures.end() ? nullptr : it->second;
}

// A value given in m_screen overrides the real display. Otherwise a depth of 16 bits or more
// counts as full colour, so 8 gives false, and a dialog with no screen counts as full colour too.
bool frmtabf3::FullColor() const {
    if (m_screen.FullColor) return *m_screen.FullColor;
    const QScreen* s = screen();
    return s == nullptr || s->depth() >= 16;
}

void frmtabf3::ChoosePicture(int number) {
    PlayerRecord& player = m_game.Player();
    // A positive TableWidth takes precedence; 0 or less falls back to the width belonging to the
    // player's size class.
    const int width =
        m_screen.TableWidth > 0 ? m_screen.TableWidth : TableSizeOf(LayoutScaleOf(player.SizeClass)).Width;
    const SetupPages::FormatChoice choice = TableFormatChoice::Choose(player, number, width, FullColor());
    if (!choice.Accepted) {
        const QString message = QString::fromStdString(choice.Message);
        // A refusal is shown in the error box or as a plain notice, as the choice asks. An empty
        // message outside the error box is dropped, so that refusal shows nothing. In each case
        // the dialog stays open for another pick.
        if (choice.InErrorBox)
            m_services.Messages.Ask(QStringLiteral("Error"), message, MessageBox::Buttons::Ok,
                                    MessageBox::Icon::Exclamation, this);
        else if (!message.isEmpty())
            m_services.Notices.ShowMessage(message, this);
        return;
    }
    m_chosen = true;
    accept();
}

// QDialog sends accept(), reject() and the close box through here, so this one override covers
// every way out. Close() runs before the save so that what it changes in the record is written as
// well. A failed save is reported but does not keep the dialog open.
void frmtabf3::done(int result) {
    PlayerRecord& player = m_game.Player();
    TableFormatChoice::Close(player);
    const PlayerFileStatus saved = SavePlayer(m_services.Players, player, m_game.PlayerNumber());
    if (!saved.Ok) m_services.Notices.ShowMessage(QString::fromStdString(saved.Message), this);
    QDialog::done(result);
}

}  // namespace ovanta
