/*
 * Shows one state's picture with its casinos as circles, or a plain green area with a prompt while
 * no state is chosen. ChooseState looks the name up, loads the picture and calls Reload, which
 * sizes the map to the window, places the labels lying on it and fills the slots. SizedMap also
 * sets m_scale, on which the circles, their radius and the see panel depend, so it has to run
 * before they are placed.
 */
#include "casinos/frmmapst.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/FileLookup.h"
#include "casinos/CasinoChain.h"
#include "casinos/CasinoWindowKit.h"
#include "casinos/StateMaps.h"
#include "engine/CasinoState.h"
#include "game/PlayerStartState.h"
#include "platform/QtPath.h"
#include "shell/WindowFit.h"

namespace ovanta {

namespace {

// The bitmap's margins that the window cuts: 1 pixel left and right, 10 top and bottom.
constexpr int kSideMargin = 1;
constexpr int kTopMargin = 10;
// Width that SizedMap keeps free for the controls at the right. The column itself is fixed at 6
// less, 160.
constexpr int kColumnWidth = 166;

}  // namespace

frmmapst::frmmapst(CasinoChain& chain, QWidget* parent) : CasinoMapWindow(chain, parent) {
    setObjectName(QStringLiteral("frmmapst"));
    setWindowTitle(QStringLiteral("State Maps"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_expbox = PanelText(
        QStringLiteral(
            "Click on a circle and the casino name will appear in the box on the right. Click on a casino "
            "name, and the corresponding circle will blink. Press RULES to see the selected casino's rules "
            "or OK to use these rules."),
        "expbox");
    layout->addWidget(m_expbox);
    auto* body = new QHBoxLayout;
    body->addWidget(m_picmap, 0, Qt::AlignTop | Qt::AlignHCenter);
    auto* column = new QVBoxLayout;
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    QStringList states;
    for (const MapStateEntry& s : kMapStates)
        states << QString::fromLatin1(s.Name);
    states.sort();
    m_combo1->addItems(states);
    // The box is editable so that it can show a prompt that is not in its list; setEditText needs
    // this set first. Index -1 keeps the first state from looking chosen.
    m_combo1->setEditable(true);
    m_combo1->setCurrentIndex(-1);
    m_combo1->setEditText(QStringLiteral("Select State"));
    connect(m_combo1, &QComboBox::textActivated, this, &frmmapst::ChooseState);
    column->addWidget(m_combo1);
    column->addWidget(m_combo2, 1);
    column->addWidget(m_frameTables);
    column->addWidget(m_frameShow);
    column->addWidget(m_frameNumber);
    column->addWidget(m_cmdCancel);
    column->addWidget(m_cmdRules);
    column->addWidget(m_cmdOK);
    const HelpButtons help = MakeHelpButtons(*this, m_chain, 72);
    m_cmdball = help.Balloon;
    m_cmdhelp = help.Help;
    auto* helpRow = new QHBoxLayout;
    helpRow->addStretch();
    helpRow->addWidget(m_cmdball);
    helpRow->addWidget(m_cmdhelp);
    column->addLayout(helpRow);
    auto* columnWidget = new QWidget(this);
    columnWidget->setLayout(column);
    columnWidget->setFixedWidth(kColumnWidth - 6);
    body->addWidget(columnWidget);
    layout->addLayout(body, 1);

    // This label and the prompt are children of the picture, so they are drawn over it and their
    // positions count from its top left corner.
    m_pnlsee = new QLabel(m_picmap);
    m_pnlsee->setObjectName(QStringLiteral("pnlsee"));
    m_pnlsee->setStyleSheet(QStringLiteral("background: black; color: white; padding: 2px;"));
    m_pnlsee->hide();
    m_prompt = new QLabel(QStringLiteral("Select a state in the upper right hand corner."), m_picmap);
    m_prompt->setObjectName(QStringLiteral("SSPanel1"));
    m_prompt->setStyleSheet(
        QStringLiteral("background: black; color: white; padding: 6px; font-size: 12pt;"));
    m_prompt->adjustSize();

    m_chain.Style(*this);
    SizeMaximised(*this);
    m_chain.Introduce(this, 178);
    Reload();
}

void frmmapst::ChooseState(const QString& name) {
    const auto state = FindMapState(name.toStdString());
    if (!state) {
        m_mapState.clear();
        return;
    }
    // The table's own spelling is kept, not the caller's, because LoadBitmap looks the state up
    // again by this name.
    m_mapState = state->Name;
    m_mapStateCode = state->Code;
    // The name can come from a caller other than the list. The box then follows it, with its
    // signals held back so that the change is not reported as a new one.
    if (m_combo1->currentText() != name) {
        const QSignalBlocker blocker(m_combo1);
        m_combo1->setCurrentText(name);
    }
    // The picture is loaded before Reload because SizedMap takes the map's proportions from it.
    LoadBitmap();
    Reload();
}

void frmmapst::LoadBitmap() {
    // The lookup is used without a test, so m_mapState must hold a name from the table when this
    // method is called.
    const std::string file = StateMapFileName(*FindMapState(m_mapState));
    // A user's own picture in the data folder replaces ours.
    m_bitmap = QImage();
    for (const std::filesystem::path& folder : {m_chain.State().DataFolder, m_chain.ProgramFolder()}) {
        if (folder.empty()) continue;
        const std::filesystem::path path = ResolveFileNoCase(folder, file);
        // The search ends at the first picture that really loads. A damaged file in the data
        // folder therefore gives way to the one in the program folder.
        if (std::filesystem::exists(path) && m_bitmap.load(QtPath(path))) break;
    }
    // An image that failed to load has size 0 by 0 and is caught here together with one too small
    // to survive the cut, which needs at least 3 by 21 pixels. This also keeps the division in
    // SizedMap above zero.
    if (m_bitmap.width() <= 2 * kSideMargin || m_bitmap.height() <= 2 * kTopMargin) {
        m_bitmap = QImage();
        m_chain.ShowMessage(
            QStringLiteral("The map of %1 (%2) could not be loaded; its casinos are listed at the right.")
                .arg(QString::fromStdString(m_mapState), QString::fromStdString(file)),
            this);
    }
}

// Works from the window's size and not from the picture label's, since Reload fixes the label to
// the result. In a window 1920 by 1000 with instructions 40 high, the map may be 1730 wide and is
// 928 high; a bitmap of 602 by 420 has the proportion 600 to 400 after the cut, so the width
// becomes 1392.
QImage frmmapst::SizedMap() {
    const int frameHeight = std::max(200, height() - m_expbox->sizeHint().height() - 24);
    const int frameWidth = std::max(200, width() - kColumnWidth - 16);
    const int mapHeight = frameHeight - 8;
    int mapWidth = frameWidth - 8;
    if (!m_bitmap.isNull()) {
        const double aspect =
            static_cast<double>(m_bitmap.width() - 2 * kSideMargin) / (m_bitmap.height() - 2 * kTopMargin);
        mapWidth = std::min(mapWidth, static_cast<int>(mapHeight * aspect + 0.5));
    }
    // The scale follows from the height alone, and each call renews it for the code that places
    // things on the map.
    m_scale = StateScale(mapHeight);
    QImage map(mapWidth, mapHeight, QImage::Format_RGB32);
    // The green stays visible when there is no picture, and the circles are then drawn on it.
    map.fill(QColor(0, 128, 0));
    if (!m_bitmap.isNull()) {
        QPainter p(&map);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, mapWidth, mapHeight), m_bitmap,
                    QRect(kSideMargin, kTopMargin, m_bitmap.width() - 2 * kSideMargin,
                          m_bitmap.height() - 2 * kTopMargin));
    }
    return map;
}

// Hidden first, so that a state without a see panel does not keep the caption of the one before.
void frmmapst::PlaceSeePanel() {
    m_pnlsee->hide();
    if (const auto see = StateSeePanel(m_mapState, m_scale)) {
        m_pnlsee->setText(QString::fromStdString(see->Caption));
        m_pnlsee->adjustSize();
        m_pnlsee->move(see->X, see->Y);
        m_pnlsee->show();
        m_pnlsee->raise();
    }
}

void frmmapst::Reload() {
    const QImage map = SizedMap();
    m_picmap->setFixedSize(map.size());
    m_prompt->adjustSize();  // in the font the window's style gave it
    // Centred across, with its lower edge on the middle of the map: a prompt of 300 by 40 on a map
    // of 1000 by 600 goes to 350, 260.
    m_prompt->move((map.width() - m_prompt->width()) / 2, map.height() / 2 - m_prompt->height());
    if (m_mapState.empty()) {
        // With no state there are no casinos to show, so the slots are emptied and the plain map
        // is set directly.
        ClearSlots();
        m_picmap->SetImage(map);
        m_prompt->show();
        m_pnlsee->hide();
        return;
    }
    PlaceSeePanel();
    LoadStateMap();
}

// Can be called on its own, so it checks for a state and sizes the map itself, which also brings
// m_scale up to date before the slots are loaded.
void frmmapst::LoadStateMap() {
    if (m_mapState.empty()) return;
    m_prompt->hide();
    const QImage map = SizedMap();
    LoadSlots(map, StateRadius(m_scale), MapFontPoints(width()));
}

bool frmmapst::Takes(const CasinoRecord& casino) const {
    return StateMapTakes(casino, m_mapState);
}

std::optional<std::pair<int, int>> frmmapst::Place(const CasinoRecord& casino) const {
    return StateCircleCentre(casino, m_scale);
}

std::string frmmapst::HoverText(QPoint at) const {
    return StateHoverText(Slots(), at.x(), at.y(), Radius());
}

// Circle positions and radius depend on the window's height, so a new size needs the whole map
// built again.
void frmmapst::resizeEvent(QResizeEvent* event) {
    CasinoMapWindow::resizeEvent(event);
    Reload();
}

}  // namespace ovanta
