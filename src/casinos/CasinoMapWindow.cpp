/*
 * Shows a map picture with a circle for each placed casino and lets the player choose one by
 * pressing a circle or clicking a name. LoadSlots groups the scanned records into slots, fills the
 * list and paints the circles straight into the picture's image, so every later change of colour
 * or outline is drawn over the same pixels. A press goes through PressMap to SelectName, which
 * starts the blinking that BlinkStep carries on at each timer tick. m_selected is an index into
 * m_slots and must be dropped with them. Rules and OK go by the row selected in the list, not by
 * m_selected.
 */
#include "casinos/CasinoMapWindow.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QHelpEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "casinos/CasinoChain.h"
#include "casinos/CasinoWindowKit.h"
#include "casinos/frmselect.h"
#include "engine/CasinoState.h"

namespace ovanta {

namespace {

const QColor kMapGreen(0, 128, 0);

QColor BandColour(EdgeBand band) {
    return QColor::fromRgb(BandRgb(band));
}

}  // namespace

MapPicture::MapPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picmap"));
    // Without tracking, Qt reports moves only while a button is held, and the hover names would
    // not follow the mouse.
    setMouseTracking(true);
}

void MapPicture::SetImage(QImage image) {
    m_image = std::move(image);
    update();
}

QPoint MapPicture::Offset() const {
    // A box 600 wide with a picture 400 wide gives 100. A picture wider than the box stays at 0,
    // so its left edge is never cut off, and the top is always at 0.
    return {std::max(0, (width() - m_image.width()) / 2), 0};
}

void MapPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The image may be smaller than the box or still null, so the whole box is filled before it is
    // drawn.
    painter.fillRect(rect(), kMapGreen);
    painter.drawImage(Offset(), m_image);
}

// The mouse in the picture's own pixels, wherever it stands in the box.
void MapPicture::mousePressEvent(QMouseEvent* event) {
    // A press in the margin is passed on too, with coordinates that lie outside the image: at x 40
    // with an offset of 100 the signal carries -60.
    emit Pressed(event->position().toPoint() - Offset());
}

void MapPicture::mouseMoveEvent(QMouseEvent* event) {
    emit Moved(event->position().toPoint() - Offset());
}

CasinoMapWindow::CasinoMapWindow(CasinoChain& chain, QWidget* parent) : QDialog(parent), m_chain(chain) {
    // With these hints the title bar has a caption but no close button, which leaves the window's
    // own buttons and the Escape key as the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_picmap = new MapPicture(this);
    m_picmap->setToolTip(QString());
    connect(m_picmap, &MapPicture::Pressed, this, &CasinoMapWindow::PressMap);
    connect(m_picmap, &MapPicture::Moved, this, &CasinoMapWindow::HoverMap);

    m_combo2 = new QListWidget(this);
    m_combo2->setObjectName(QStringLiteral("combo2"));
    // itemClicked comes from the mouse only. SelectName can therefore set the current row itself
    // without being called again.
    connect(m_combo2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SelectName(item->text()); });

    // The checked index of each frame must agree with the starting value of its member (m_pick
    // Average, m_show Rules, m_number RuleSets), because checking a button in code does not run
    // the handler.
    m_frameTables = OptionFrame(
        QStringLiteral("Select Tables"), "Frame3D1",
        {QStringLiteral("Best Rules"), QStringLiteral("Avg. Rules"), QStringLiteral("Worst Rules")}, 1,
        "optbest");
    m_frameShow = OptionFrame(QStringLiteral("Show:"), "Frame3D2(0)",
                              {QStringLiteral("Rules"), QStringLiteral("Penetration")}, 0, "optshow");
    m_frameNumber = OptionFrame(QStringLiteral("Number of:"), "Frame3D2(1)",
                                {QStringLiteral("Rule Sets"), QStringLiteral("Tables")}, 0, "optnum");

    m_cmdCancel = NamedButton(QStringLiteral("&Cancel"), "Command1");
    m_cmdRules = NamedButton(QStringLiteral("&Rules"), "cmdRules");
    m_cmdOK = NamedButton(QStringLiteral("&OK"), "cmdOK");
    connect(m_cmdCancel, &QPushButton::clicked, this, &CasinoMapWindow::reject);
    connect(m_cmdRules, &QPushButton::clicked, this, [this] {
        m_chain.Casino().SettingsFolder = 0;
        ChooseMapRuleSet(1);
    });
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { ChooseMapRuleSet(3); });
    m_cmdRules->setVisible(m_chain.Casino().KeepRules != -1);

    m_timer1 = new QTimer(this);
    // The timer is only set up here; SelectName starts it and ClearSlots stops it.
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &CasinoMapWindow::BlinkStep);
}

// Builds one frame of radio buttons whose group ids are their positions in `captions`. One handler
// serves the three frames and tells them apart by the button name, so a further frame would need a
// branch of its own: an unknown name ends up setting m_number.
QGroupBox* CasinoMapWindow::OptionFrame(const QString& title, const char* name, const QStringList& captions,
                                        int checked, const char* buttonName) {
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(0);
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], frame);
        option->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(buttonName)).arg(i));
        option->setChecked(i == checked);
        group->addButton(option, i);
        layout->addWidget(option);
    }
    // A copy of the name is kept for the handler, which runs long after this call has returned.
    const QString which = QString::fromLatin1(buttonName);
    connect(group, &QButtonGroup::idClicked, this, [this, which](int id) {
        if (which == QStringLiteral("optbest"))
            m_pick = id == 0 ? MapPick::Best : id == 2 ? MapPick::Worst : MapPick::Average;
        else if (which == QStringLiteral("optshow"))
            m_show = id == 1 ? MapShow::Penetration : MapShow::Rules;
        else
            m_number = id == 1 ? MapNumber::Tables : MapNumber::RuleSets;
        PaintCasinoCircles();
    });
    return frame;
}

// Stops the blinking and drops the selection together with the slots. BlinkStep uses m_selected as
// an index without a range check, so an old selection must not survive into a new set of slots.
void CasinoMapWindow::ClearSlots() {
    m_timer1->stop();
    m_slots.clear();
    m_selected.reset();
    m_combo2->clear();
}

// The order matters: the old slots go first, the font is finished before it is measured, and the
// background is set before the circles, which are painted into it.
void CasinoMapWindow::LoadSlots(const QImage& background, int radius, int fontPoints) {
    ClearSlots();
    m_radius = radius;
    m_numberFont = font();
    m_numberFont.setPointSize(fontPoints);
    m_numberFont.setBold(true);
    // Metrics describe the font as it was when they were made, so they are taken again after size
    // and weight are set.
    m_numberMetrics = QFontMetrics(m_numberFont);
    // All records are kept in file order, also those this map does not take: ChooseMapRuleSet
    // turns positions in this vector into record numbers.
    m_records = std::move(m_chain.Scan(this).Records);
    m_slots = LoadMapSlots(
        m_records, [this](const CasinoRecord& c) { return Takes(c); },
        [this](const CasinoRecord& c) { return Place(c); });
    // A sorted list, sorted once rather than at every name.
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_slots.size()));
    for (const MapCasino& slot : m_slots)
        names << QString::fromStdString(slot.Name);
    m_combo2->addItems(names);
    m_combo2->sortItems();
    m_picmap->SetImage(background);
    PaintCasinoCircles();
}

QColor CasinoMapWindow::SlotColour(const MapCasino& slot) const {
    return BandColour(slot.Colour);
}

void CasinoMapWindow::DrawCircle(QPainter& painter, const MapCasino& slot, QColor fill, QColor outline) {
    // The outline grows with the circle: one pixel at radius 11, two at 22, and never less than
    // one.
    painter.setPen(QPen(outline, std::max(1, m_radius / 11)));
    painter.setBrush(fill);
    painter.drawEllipse(QPoint(slot.X, slot.Y), m_radius, m_radius);
    painter.setFont(m_numberFont);
    painter.setPen(Qt::black);
    const QString text = QString::number(SlotNumber(slot, m_number));
    const int width = m_numberMetrics.horizontalAdvance(text);
    const auto [x, y] = CircleNumberPlace(slot.X, slot.Y, m_radius, width, m_numberMetrics.height());
    // drawText places text by its baseline, so the ascent is added to the top that
    // CircleNumberPlace returns.
    painter.drawText(QPoint(x, y + m_numberMetrics.ascent()), text);
}

// Paints one circle over its old self in the image. A slot without a position is passed over,
// though its name can still be chosen in the list. Where circles overlap, the one redrawn last
// lies on top.
void CasinoMapWindow::RedrawCircle(int slot, QColor fill, QColor outline) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_slots.size() ||
        !m_slots[static_cast<std::size_t>(slot)].HasPosition)
        return;
    QPainter painter(&m_picmap->Image());
    painter.setRenderHint(QPainter::Antialiasing);
    DrawCircle(painter, m_slots[static_cast<std::size_t>(slot)], fill, outline);
    painter.end();
    m_picmap->update();
}

// Works out each slot's colour for the current options and stores it, so that single redraws use
// the same band. It runs again at every option click; painting over the old circles is enough,
// since their places and radius do not change.
void CasinoMapWindow::PaintCasinoCircles() {
    QImage& image = m_picmap->Image();
    if (image.isNull()) return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (MapCasino& slot : m_slots) {
        if (slot.RuleSets == 0) continue;
        slot.Colour = MapColourClass(SlotMeasure(slot, m_pick, m_show));
        if (slot.HasPosition) DrawCircle(painter, slot, SlotColour(slot), Qt::black);
    }
    painter.end();
    m_picmap->update();
}

// The last slot of SlotsUnder wins. With 7 selected and 2 and 5 under the mouse, 7 and then 2 are
// redrawn with a dark red outline and 5 becomes the selection. A press that hits no circle keeps
// the present selection and only starts its blinking afresh.
void CasinoMapWindow::PressMap(QPoint at) {
    for (const int slot : SlotsUnder(m_slots, at.x(), at.y(), m_radius)) {
        if (m_selected)
            RedrawCircle(*m_selected, SlotColour(m_slots[static_cast<std::size_t>(*m_selected)]),
                         QColor(128, 0, 0));
        m_selected = slot;
    }
    if (!m_selected) return;
    const QString name = QString::fromStdString(m_slots[static_cast<std::size_t>(*m_selected)].Name);
    const auto items = m_combo2->findItems(name, Qt::MatchExactly);
    if (!items.isEmpty()) m_combo2->setCurrentItem(items.front());
    SelectName(name);
}

// Gives the old circle its plain look before the selection moves; otherwise it could stay in the
// dark phase of the blink. The name is compared untrimmed, as the list holds the slots' own names,
// and the first slot that matches is taken. An unknown name leaves nothing selected.
void CasinoMapWindow::SelectName(const QString& paddedName) {
    if (m_selected)
        RedrawCircle(*m_selected, SlotColour(m_slots[static_cast<std::size_t>(*m_selected)]), Qt::black);
    m_blinkDark = true;
    m_selected.reset();
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (QString::fromStdString(m_slots[i].Name) == paddedName) {
            m_selected = static_cast<int>(i);
            break;
        }
    const auto items = m_combo2->findItems(paddedName, Qt::MatchExactly);
    if (!items.isEmpty() && m_combo2->currentItem() != items.front()) m_combo2->setCurrentItem(items.front());
    // The first step is taken at once, so the circle changes on the click and not a second later;
    // the restart then gives that phase its full second.
    m_timer1->stop();
    BlinkStep();
    m_timer1->start();
}

void CasinoMapWindow::BlinkStep() {
    if (!m_selected) return;
    const MapCasino& slot = m_slots[static_cast<std::size_t>(*m_selected)];
    RedrawCircle(*m_selected, m_blinkDark ? kMapGreen : SlotColour(slot), Qt::black);
    m_blinkDark = !m_blinkDark;
}

void CasinoMapWindow::HoverMap(QPoint at) {
    std::string text = HoverText(at);
    std::string& hover = m_chain.Casino().MapHoverText;
    auto trimmed = [](std::string s) {
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return s;
    };
    // Mouse moves arrive constantly, so nothing is done until the text really changes. Trailing
    // blanks do not count as a change.
    if (trimmed(hover) == trimmed(text)) return;
    hover = text;
    // The map's balloon shows the hover text.
    m_picmap->setToolTip(QString::fromStdString(trimmed(text)));
    // Ask again for the balloon under the mouse, so that it follows from casino to casino.
    if (m_picmap->underMouse()) {
        QHelpEvent again(QEvent::ToolTip, m_picmap->mapFromGlobal(QCursor::pos()), QCursor::pos());
        // sendEvent handles the event before it returns and does not take it over, so a local
        // event is enough.
        QCoreApplication::sendEvent(m_picmap, &again);
    }
}

// The record number is the position in m_records plus one. An empty name, from a list with no
// selected row, collects nothing and so leads to the message.
void CasinoMapWindow::ChooseMapRuleSet(int action) {
    const QListWidgetItem* item = m_combo2->currentItem();
    const std::string name =
        item != nullptr && item->isSelected() ? item->text().trimmed().toStdString() : std::string();
    // Every rule set of that name in the file, wherever it lies: the casino's first one decides,
    // and any later one (on this map or elsewhere) is offered beside it.
    std::vector<std::int16_t> ruleSets;
    for (std::size_t i = 0; i < m_records.size() && !name.empty(); ++i)
        if (m_records[i].CasinoTitle.Trimmed() == name) ruleSets.push_back(static_cast<std::int16_t>(i + 1));
    CasinoState& casino = m_chain.Casino();
    if (ruleSets.empty()) {
        m_chain.ShowMessage(QStringLiteral("Select a Casino"), this);
        Reload();
        return;
    }
    // With several rule sets the selection window opens for Rules and OK alike; `action` matters
    // only when there is exactly one.
    if (ruleSets.size() > 1) {
        const bool chosen = frmselect::Choose(m_chain, m_records, ruleSets.front(), this);
        if (chosen) {
            accept();
            return;
        }
        Reload();
        return;
    }
    if (action == 1) {
        m_chain.ShowRules(ruleSets.front(), this);
        Reload();
        return;
    }
    // A failed selection leaves this window open and RuleSetChosen untouched.
    if (!m_chain.SelectRuleSet(ruleSets.front(), this)) return;
    casino.RuleSetChosen = -1;
    accept();
}

// Cancel and the Escape key both end here, so the read-back happens on either; accept() does not
// pass through it.
void CasinoMapWindow::reject() {
    m_chain.ReadBackPlayersCasino();
    QDialog::reject();
}

}  // namespace ovanta
