/*
 * Draws one of three city maps with its casinos as circles. The number of the map is kept in the
 * shared casino state, not in the window, and LoadCityMap reads it from there, fits the scale to
 * the room available, draws the background and passes it to the base window's slots. The
 * constructor, the map buttons, resizing and showing all go through that one method. The overrides
 * supply what differs between kinds of map: which records belong, where a circle stands and what
 * the hover text is.
 */
#include "casinos/frmmaps.h"

#include <algorithm>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "casinos/CasinoChain.h"
#include "casinos/CasinoWindowKit.h"
#include "casinos/CityMapDrawing.h"
#include "engine/CasinoState.h"
#include "shell/StyleForm.h"
#include "shell/WindowFit.h"

namespace ovanta {

// The picture, the casino list, the frames and the Cancel, Rules and OK buttons already exist when
// the base constructor returns; they are just placed in layouts here.
frmmaps::frmmaps(CasinoChain& chain, QWidget* parent) : CasinoMapWindow(chain, parent) {
    setObjectName(QStringLiteral("frmmaps"));
    setWindowTitle(QStringLiteral("Las Vegas Strip Map"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* expbox = PanelText(
        QStringLiteral(
            "Click on a circle and the casino name will appear in the text box on the bottom of the "
            "screen. Click on a casino name, and the corresponding circle will blink. Press RULES to "
            "examine the selected casino's rules. Press OK to use these rules."),
        "expbox");
    layout->addWidget(expbox);
    // The map takes the room the other rows leave; its size never feeds back into the window's.
    m_picmap->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(m_picmap, 1);

    auto* keyRow = new QHBoxLayout;
    keyRow->addStretch();
    m_key = new QLabel(this);
    m_key->setObjectName(QStringLiteral("Image1"));
    m_key->setPixmap(QPixmap::fromImage(DrawColourKey(160, 26)));
    keyRow->addWidget(m_key);
    const char* captions[] = {"Las Vegas Downtown", "Las Vegas Strip", "Atlantic City"};
    for (int i = 0; i < 3; ++i) {
        m_cmdmap[i] = NamedButton(QString::fromLatin1(captions[i]), "");
        m_cmdmap[i]->setObjectName(QStringLiteral("cmdmap(%1)").arg(i));
        // The index is captured by value because the loop variable is gone by the time a button is
        // clicked.
        connect(m_cmdmap[i], &QPushButton::clicked, this, [this, i] { ShowMap(i); });
        keyRow->addWidget(m_cmdmap[i]);
    }
    keyRow->addStretch();
    layout->addLayout(keyRow);

    auto* bottom = new QHBoxLayout;
    m_combo2->setMinimumWidth(230);
    m_combo2->setMaximumHeight(110);
    bottom->addStretch();
    bottom->addWidget(m_combo2);
    bottom->addWidget(m_frameTables);
    auto* middle = new QVBoxLayout;
    middle->addWidget(m_frameShow);
    middle->addWidget(m_frameNumber);
    bottom->addLayout(middle);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdRules);
    buttons->addWidget(m_cmdOK);
    bottom->addLayout(buttons);
    bottom->addStretch();
    const HelpButtons help = MakeHelpButtons(*this, m_chain, 8);
    m_cmdball = help.Balloon;
    m_cmdhelp = help.Help;
    auto* helpColumn = new QVBoxLayout;
    helpColumn->addStretch();
    helpColumn->addWidget(m_cmdball);
    helpColumn->addWidget(m_cmdhelp);
    bottom->addLayout(helpColumn);
    layout->addLayout(bottom);

    m_chain.Style(*this);
    SizeMaximised(*this);
    // Set before the first LoadCityMap, so the window opens on the Strip, as its first title says,
    // whichever map the shared state held.
    m_chain.Casino().MapType = 1;
    m_picmap->setToolTip(QString());
    LoadCityMap();
    m_chain.Introduce(this, 177);
}

// The state can hold a number that is no city map, and such a value is read as 1: a stored 5 shows
// the Strip.
int frmmaps::MapType() const {
    const int type = m_chain.Casino().MapType;
    return type >= 0 && type <= 2 ? type : 1;
}

bool frmmaps::Takes(const CasinoRecord& casino) const {
    return CityMapTakes(casino, CityMapRegion(MapType()));
}

std::optional<std::pair<int, int>> frmmaps::Place(const CasinoRecord& casino) const {
    return CityCircleCentre(casino, m_scale);
}

std::string frmmaps::HoverText(QPoint at) const {
    return CityHoverText(Slots(), at.x(), at.y(), Radius());
}

// The number is stored first because LoadCityMap reads it back through MapType. A number outside 0
// to 2 leaves the title as it is.
void frmmaps::ShowMap(int mapType) {
    m_chain.Casino().MapType = static_cast<std::int16_t>(mapType);
    // The caption names the map shown, not the first one.
    const char* titles[] = {"Las Vegas Downtown Map", "Las Vegas Strip Map", "Atlantic City Map"};
    if (mapType >= 0 && mapType < 3) setWindowTitle(QString::fromLatin1(titles[mapType]));
    LoadCityMap();
}

void frmmaps::LoadCityMap() {
    for (int i = 0; i < 3; ++i) {
        // The current map's button: a blue caption, pressed in.
        QPalette palette = m_cmdmap[i]->palette();
        palette.setColor(QPalette::ButtonText, i == MapType() ? QColor(0, 0, 255) : QColor(0, 0, 0));
        m_cmdmap[i]->setPalette(palette);
        // A button must be checkable before setChecked has an effect. The state is set again on
        // each load because a click toggles a checkable button by itself, and a click on the
        // current map's button would leave it raised.
        m_cmdmap[i]->setCheckable(true);
        m_cmdmap[i]->setChecked(i == MapType());
    }
    // The largest scale at which the whole map fits its box.
    const int width = std::max(320, m_picmap->width());
    const int height = std::max(160, m_picmap->height());
    // The smaller ratio wins: a box of 1268 by 473 allows 2.0 across and 1.5 down, so the scale is
    // 1.5. The lower limits of 320 and 160 above keep it from falling below 0.5 while the box is
    // still tiny.
    m_scale = std::min((width - 4) / 632.0, (height - 2) / 314.0);
    // The font follows the window's width; the local width is that of the map box and hides the
    // member function, hence this->.
    const QImage background = DrawCityMap(MapType(), m_scale, MapFontPoints(this->width()));
    LoadSlots(background, CityRadius(m_scale), MapFontPoints(this->width()));
}

void frmmaps::resizeEvent(QResizeEvent* event) {
    CasinoMapWindow::resizeEvent(event);
    LoadCityMap();
}

// The layout gives the map box its real size when the window is shown, so the map drawn in the
// constructor is drawn again to fit.
void frmmaps::showEvent(QShowEvent* event) {
    CasinoMapWindow::showEvent(event);
    LoadCityMap();
    m_cmdOK->setFocus();
}

}  // namespace ovanta
