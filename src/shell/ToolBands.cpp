/*
 * Builds the table window's tool bar and menus from the tables below and passes clicks on as
 * signals carrying the band and the tool name. The constructor makes the tools through AddTool,
 * which files them in m_tools under {band, name}, where the other methods look them up. Apply sets
 * visibility, texts and widths for a table size, and SetToolState fits a caption to its width.
 * While Held() is true, clicks are dropped and no menu is opened. Fitted font sizes are kept in
 * m_fittedSizes, because PaintBar has to put them back after each new style sheet.
 */
#include "shell/ToolBands.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "base/Rounding.h"
#include "graphics/FeltCanvas.h"
#include "shell/SizeMenu.h"

namespace ovanta {

namespace {

// The band is the first half of a tool's key, so one name can serve in several bands: "Foul" is in
// both "Controls" and "PopB". It also starts the object name that NameOf splits at the first dot,
// so a band name must not contain one.
const QString kMenuBand = QStringLiteral("Menu");
const QString kControlsBand = QStringLiteral("Controls");
const QString kPopBand = QStringLiteral("PopB");
const QString kSizeBand = QStringLiteral("size");
constexpr int kToolPointSize = 8;
constexpr double kSmallestToolPointSize = 6;
constexpr int kToolTextMargin = 4;  // the tool's padding, both sides

struct ToolDesign {
    const char* Name;
    const char* Caption;  // empty: a spacer
};

// The "Controls" band in its designed order.
constexpr ToolDesign kControlsTools[] = {
    {"Menu", "&Menu"},
    {"Dummy", ""},
    {"Tray", "&Tray"},
    {"Errors", "&Errors"},
    {"Bankroll", "&Bankroll"},
    {"Shoe", "Sh&oe"},
    {"Dummy3", ""},
    {"Foul", "&Foul"},
    {"cmdhit", "&Hit"},
    {"cmdstand", "&Stand"},
    {"cmddouble", "&Double"},
    {"cmdsplit", "S&plit"},
    {"cmdsurrender", "Su&rrender"},
    {"cmdinsure", "&Insure"},
    {"Dummy2", ""},
    {"Cards", "&Cards"},
    {"Help", "Help"},
};

constexpr ToolDesign kMenus[] = {
    {"File", "&File"},
    {"Options", "&Options"},
    {"Casino DB", "&Casino DB"},
    {"Strategies", "&Strategies"},
    {"History", "H&istory"},
    {"Tools", "&Tools"},
    {"Web", "&Web"},
    {"Help", "&Help"},
};

// The tools of each menu band in order. A tool with a Submenu opens that band; the others go to
// the dispatcher by name.
struct MenuTool {
    const char* Name;
    const char* Caption;
    const char* Submenu = nullptr;
    const char* Tip = nullptr;
};

struct MenuBand {
    const char* Band;
    std::vector<MenuTool> Tools;
};

// A band must come after the band whose tool opens it, as "Bonuses" comes after "Options" and
// "Maps" after "Casino": the constructor skips a band that has no menu yet. The band "size" is not
// listed, because its tools come from kSizeTools.
const std::vector<MenuBand>& MenuBands() {
    static const std::vector<MenuBand> bands = {
        {"File",
         {{"Pause", "&Pause"},
          {"Shuffle", "&Shuffle"},
          {"Last Hand", "&Last Hand"},
          {"New Session", "&New Session"},
          {"Reset Stats", "Reset Stats"},
          {"Markers", "&Markers"},
          {"Quick Start Wizard", "&Quick Start Wizard"},
          {"printsetup", "P&rint Setup...", nullptr, "Set up printer properties"},
          {"exit", "E&xit", nullptr, "Close all documents and exit"}}},
        {"Options",
         {{"Settings", "&Settings"},
          {"Custom Bonuses", "&Custom Bonuses", "Bonuses"},
          {"Table Size", "&Table Size", "size"},
          {"Table Format", "Table &Format"},
          {"Seat Selection", "Se&at Selection"},
          {"Keyboard", "Keyboard"},
          {"Expertise", "&Expertise"},
          {"Deck Edit", "&Deck Edit"},
          {"Limits", "Limits"}}},
        {"Bonuses", {{"Normal Bonuses", "&Normal Bonuses"}, {"Spanish 21 Bonuses", "&Spanish 21 Bonuses"}}},
        {"Casino",
         {{"Select Casino", "Select &Casino"},
          {"Maps", "&Maps", "Maps"},
          {"View Casino Data Base", "&View Casino Data Base"},
          {"Edit Casino", "&Edit Casino"},
          {"Search Casino Data Base", "&Search Casino Data Base"}}},
        {"Maps", {{"City Maps", "&City Maps"}, {"State Maps", "&State Maps"}}},
        {"Strategies",
         {{"Playing Strategy", "&Playing Strategy (Simple)"},
          {"Playing Strategies (Complex)", "Playing Strategies (Complex)"},
          {"Betting Strategy", "&Betting Strategy (Simple)"},
          {"Betting Strategies (Complex)", "Betting Strategies (Complex)"},
          {"Over/Under Strategy", "&Over/Under Strategy"}}},
        {"History",
         {{"Statistics Tables", "&Statistics Tables"},
          {"Error Tables", "&Error Tables"},
          {"Graphs", "&Graphs"},
          {"Do it Yourself Stats", "&Do it Yourself Stats"},
          {"Display Playing Logs", "Display Playing &Logs"},
          {"Maintain Logs", "&Maintain Logs"},
          {"Customize Popup Stats", "Customize &Popup Stats"}}},
        {"Tools",
         {{"Drills", "OV&Drills"},
          {"OVJournal", "OV&Journal"},
          {"OVSelect", "OV&Select"},
          {"OVShuffle", "OVS&huffle"},
          {"Risk of Ruin Calculator", "&Risk of Ruin Calculator"},
          {"Dealer Probabilities", "Dealer &Probabilities"},
          {"True Count Calculator", "&True Count Calculator"},
          {"Advantage Calculator", "&Advantage Calculator"}}},
        {"Help",
         {{"miHContents", "&Contents", nullptr, "Help Contents"},
          {"New Features", "&New Features"},
          {"Other Products", "&Other Blackjack Products"},
          {"Suggestion Play", "Suggested &Play"},
          {"Show Numbers", "Show Num&bers"},
          {"miHAbout", "&About Casino Ovanta", nullptr, "About this application"}}},
        {"WebM",
         {{"OV What's New", "OV What's &New"},
          {"OV Latest Update", "OV Latest &Update"},
          {"Tabscout load rules", "&Tabscout Select Casino"},
          {"OV Statistics", "OV &Statistics Site"}}},
    };
    return bands;
}

// The band a top-level menu opens.
QString BandOfMenu(const QString& menu) {
    // Two menus have a name that differs from their band's. The tools below them are keyed and
    // signalled with the band, so a click under "Casino DB" reports "Casino".
    if (menu == QStringLiteral("Casino DB")) return QStringLiteral("Casino");
    if (menu == QStringLiteral("Web")) return QStringLiteral("WebM");
    return menu;
}

}  // namespace

// The central widget must be set on the window before this runs, or the pop-in band is laid over
// the window itself. The order inside matters as well: the top-level menus come first, then the
// tools that go into them, then the sizes, whose submenu is made along the way.
ToolBands::ToolBands(QMainWindow& window) : QObject(&window), m_window(window) {
    // Band "Menu2" pops in over the top of the table picture, so the picture stays in place;
    // band "Menu" is the same menus popped up by the tool "Menu".
    QWidget* table = window.centralWidget() ? window.centralWidget() : &window;
    m_menuBar = new QMenuBar(table);
    m_menuBar->setObjectName(QStringLiteral("BBar.Menu2"));
    m_menuBar->setNativeMenuBar(false);
    m_menuBar->hide();
    // The filter is what keeps the band's menus shut while Held() is true.
    m_menuBar->installEventFilter(this);
    m_menuPopup = new QMenu(&window);
    m_menuPopup->setObjectName(QStringLiteral("BBar.Menu"));
    for (const ToolDesign& design : kMenus) {
        const QString name = QString::fromLatin1(design.Name);
        auto* menu = new QMenu(QString::fromLatin1(design.Caption), &window);
        menu->setObjectName(name);
        m_menuBar->addMenu(menu);
        // The bar and the popup share one QMenu, so a tool enabled, checked or hidden in one is
        // the same in the other.
        m_menuPopup->addMenu(menu);
        m_menus[name] = menu;
        // Filed like a tool, so Apply can hide a whole menu in the bar and the popup with one
        // call.
        m_tools[{kMenuBand, name}] = menu->menuAction();
    }

    m_controls = new QToolBar(QStringLiteral("Controls"), &window);
    m_controls->setObjectName(QStringLiteral("BBar.Controls"));
    m_controls->setMovable(false);
    m_controls->setFloatable(false);
    m_controls->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The tools' widths are fixed pixels at every size: their captions keep one small font.
    m_toolFont = m_controls->font();
    m_toolFont.setPointSize(kToolPointSize);
    m_controls->setFont(m_toolFont);
    window.addToolBar(Qt::BottomToolBarArea, m_controls);
    for (const ToolDesign& design : kControlsTools) {
        QAction* tool = AddTool(kControlsBand, QString::fromLatin1(design.Name),
                                QString::fromLatin1(design.Caption), m_controls);
        m_controls->addAction(tool);
        // A change to the action makes the button take over its text and shortcut again, so
        // ShowLetter has to repeat its work each time. It touches only the button, never the
        // action, so it does not set off this signal again.
        connect(tool, &QAction::changed, this, [this, tool] { ShowLetter(tool); });
        ShowLetter(tool);
        if (design.Caption[0] == '\0') {
            tool->setEnabled(false);  // a spacer
            // Spacers line the action tools up with the table; they take no room until sized.
            if (auto* button = qobject_cast<QToolButton*>(m_controls->widgetForAction(tool)))
                button->setFocusPolicy(Qt::NoFocus);
        }
    }
    ApplyToolFonts();

    // Each menu's tools; a submenu tool opens its band (the table sizes: start-up hides those
    // the screen cannot show).
    std::map<QString, QMenu*> bandMenus;
    for (const ToolDesign& design : kMenus) {
        const QString name = QString::fromLatin1(design.Name);
        // Seeds the map with the top-level menus; submenus join it as their opening tools are met
        // below.
        bandMenus[BandOfMenu(name)] = m_menus[name];
    }
    for (const MenuBand& band : MenuBands()) {
        const QString bandName = QString::fromLatin1(band.Band);
        // An unknown band gets a null entry here and its tools are left out.
        QMenu* menu = bandMenus[bandName];
        if (!menu) continue;
        for (const MenuTool& design : band.Tools) {
            const QString name = QString::fromLatin1(design.Name);
            const QString caption = QString::fromLatin1(design.Caption);
            // A submenu gets no entry in m_tools: it is reached through Menu() by its band name,
            // it emits no ToolTriggered, and MenuTools does not list it.
            if (design.Submenu) {
                QMenu* sub = menu->addMenu(caption);
                const QString subBand = QString::fromLatin1(design.Submenu);
                sub->setObjectName(subBand);
                bandMenus[subBand] = sub;
                m_menus[subBand] = sub;
                continue;
            }
            QAction* tool = AddTool(bandName, name, caption, menu);
            if (design.Tip) tool->setToolTip(QString::fromLatin1(design.Tip));
            menu->addAction(tool);
        }
    }
    // Exists only because the "Table Size" tool under "Options" names "size" as its submenu;
    // without that tool this is null and the loop below would fail.
    QMenu* sizes = bandMenus[kSizeBand];
    for (const std::string_view size : kSizeTools) {
        const QString name = QString::fromLatin1(size.data(), static_cast<qsizetype>(size.size()));
        // The size serves as both name and caption, so the signal carries the text the user sees.
        QAction* tool = AddTool(kSizeBand, name, name, sizes);
        tool->setCheckable(true);
        sizes->addAction(tool);
    }

    // This comes on top of the connection made in AddTool, so a click on "Menu" both emits
    // ToolTriggered and pops up the menus.
    if (QAction* menuTool = Tool(kControlsBand, QStringLiteral("Menu")))
        connect(menuTool, &QAction::triggered, this, [this, menuTool] { PopUpMenu(menuTool); });

    // The bar's Alt letters: keys no control of the table took come on to the window.
    window.installEventFilter(this);

    m_popB = new QMenu(&window);
    m_popB->setObjectName(QStringLiteral("PopB"));
    // An action of its own beside the bar's "Foul": the two are enabled and disabled separately,
    // as Apply does.
    m_popB->addAction(AddTool(kPopBand, QStringLiteral("Foul"), QStringLiteral("&Foul"), m_popB));
}

QAction* ToolBands::AddTool(const QString& band, const QString& name, const QString& caption,
                            QWidget* owner) {
    QAction* tool = new QAction(caption, owner);
    // NameOf reads the tool's name back from this, so the two must keep the same form.
    tool->setObjectName(band + QLatin1Char('.') + name);
    connect(tool, &QAction::triggered, this, [this, band, name] {
        // Asked at the click, not when the tool is made: while Held() is true the tool still looks
        // enabled but its click goes nowhere.
        if (!Held()) emit ToolTriggered(band, name);
    });
    connect(tool, &QAction::hovered, this, [this, band, name] { emit ToolHovered(band, name); });
    // A second tool with the same band and name would take over the entry, and the first could no
    // longer be looked up.
    m_tools[{band, name}] = tool;
    return tool;
}

QAction* ToolBands::Tool(const QString& band, const QString& name) const {
    const auto found = m_tools.find({band, name});
    return found == m_tools.end() ? nullptr : found->second;
}

std::vector<QAction*> ToolBands::MenuTools() const {
    std::vector<QAction*> tools;
    for (const auto& [key, tool] : m_tools) {
        const QString& band = key.first;
        // The bar, the pop-up band and the menu titles are left out, so what remains is the tools
        // inside the menus, the table sizes among them. The titles could not be named anyway: they
        // are the menus' own actions and lack the object name AddTool gives.
        if (band == kControlsBand || band == kPopBand || band == kMenuBand) continue;
        tools.push_back(tool);
    }
    return tools;
}

QString ToolBands::NameOf(const QAction& tool) {
    // Takes everything after the first dot, so "PopB.Foul" gives "Foul" and a dot inside the
    // tool's own name would be kept.
    return tool.objectName().section(QLatin1Char('.'), 1);
}

QMenu* ToolBands::Menu(const QString& name) const {
    const auto found = m_menus.find(name);
    return found == m_menus.end() ? nullptr : found->second;
}

int ToolBands::ToolWidth(const QString& name) const {
    QAction* tool = Tool(kControlsBand, name);
    QWidget* button = tool ? m_controls->widgetForAction(tool) : nullptr;
    // Zero for an unknown name as well as for a tool without a button, so callers need not check
    // first.
    return button ? button->width() : 0;
}

// The name must be one of the "Controls" tools, as the lookup is used without a test. The font is
// worked out afresh from the designed size at each call, so a tool that was narrow at one table
// size gets its full font back at a wider one.
void ToolBands::SetToolState(const QString& name, const ToolState& state) {
    QAction* tool = Tool(kControlsBand, name);
    tool->setVisible(state.Visible);
    QWidget* button = m_controls->widgetForAction(tool);
    if (button == nullptr) return;
    button->setFixedWidth(state.Width);
    // A designed caption wider than its fixed tool gets a smaller font, not a cut.
    QString caption;
    // Measured from the design, not from the tool's present text, which Apply may have blanked;
    // the "&" is dropped because it is not drawn. A spacer gives an empty caption.
    for (const ToolDesign& design : kControlsTools)
        if (name == QLatin1String(design.Name))
            caption = QString::fromLatin1(design.Caption).remove(QLatin1Char('&'));
    QFont font = m_toolFont;
    // Goes down in half points from 8 and stops at 6 at the latest, so at most four steps. With a
    // width of 40 the caption may take 36 pixels, as 4 go to the padding; one still wider at 6
    // points stays at 6.
    while (font.pointSizeF() > kSmallestToolPointSize &&
           QFontMetrics(font).horizontalAdvance(caption) + kToolTextMargin > state.Width)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // Kept by tool name so that ApplyToolFonts can restore the size without measuring again.
    m_fittedSizes[name] = font.pointSizeF();
    button->setFont(font);
}

void ToolBands::ApplyToolFonts() {
    m_controls->setFont(m_toolFont);
    for (QAction* tool : m_controls->actions()) {
        QWidget* button = m_controls->widgetForAction(tool);
        if (button == nullptr) continue;
        QFont font = m_toolFont;
        // Tools that never went through SetToolState have no fitted size and take the bar's font.
        if (const auto fitted = m_fittedSizes.find(NameOf(*tool)); fitted != m_fittedSizes.end())
            font.setPointSizeF(fitted->second);
        button->setFont(font);
    }
}

void ToolBands::PopUpMenu(QAction* tool) {
    // Needed here as well, because this slot hangs on the action itself and is not covered by the
    // test in AddTool.
    if (Held()) return;
    QWidget* button = m_controls->widgetForAction(tool);
    // A hidden button has no useful place on the screen to open the menus from.
    if (!button || !button->isVisible()) return;
    // The tool bar sits under the table: the menu opens upward from the tool.
    const QPoint at = button->mapToGlobal(QPoint(0, -m_menuPopup->sizeHint().height()));
    m_menuPopup->popup(at);
}

void ToolBands::ShowMenuBand(bool shown) {
    // Only showing is refused while Held() is true; hiding goes through at any time.
    if (shown && Held()) return;
    m_menuBandShown = shown;
    if (shown) {
        QWidget* table = m_menuBar->parentWidget();
        // Measured at each showing, so the band fits the table's present width and the menu font
        // last set by Apply. It is a plain child laid over the table, outside any layout, and
        // raise() puts it above the table's other children.
        m_menuBar->setGeometry(0, 0, table->width(), m_menuBar->sizeHint().height());
        m_menuBar->raise();
    }
    m_menuBar->setVisible(shown);
}

void ToolBands::ShowLetter(QAction* tool) {
    auto* button = qobject_cast<QToolButton*>(m_controls->widgetForAction(tool));
    if (button == nullptr) return;
    // The button takes the action's caption without its "&"; given back, its letter is underlined.
    // The button's own key would share its letter with a table button or the menu band, and a
    // shared key acts for neither: TakeAltLetter alone takes the bar's letters.
    if (button->text() != tool->text()) button->setText(tool->text());
    button->setShortcut(QKeySequence());
}

bool ToolBands::TakeAltLetter(const QKeyEvent& key) {
    // Alt alone: with Shift or Ctrl held as well, the key goes on to the window.
    if (key.modifiers() != Qt::AltModifier) return false;
    const QKeySequence typed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
    // The designed captions use thirteen different letters, so at most one tool answers. A new
    // tool must bring a letter not yet taken, or the one further left wins.
    for (QAction* tool : m_controls->actions()) {
        // A hidden or disabled tool does not use up its letter; the key is then left for others to
        // handle.
        if (!tool->isVisible() || !tool->isEnabled()) continue;
        const QString caption = tool->text();
        // The letter after the "&" makes the key: "S&plit" answers to Alt+P. A caption without
        // one, such as "Help", gives an empty sequence and matches nothing.
        if (caption.trimmed().isEmpty() || QKeySequence::mnemonic(caption) != typed) continue;
        // A held key acts once.
        if (!key.isAutoRepeat()) tool->trigger();
        // Also true for a repeat that triggered nothing, so a key held down does not leak through
        // to the window.
        return true;
    }
    return false;
}

bool ToolBands::eventFilter(QObject* watched, QEvent* event) {
    // One filter serves two objects: the window for the Alt letters and the pop-in band for its
    // mouse and key events. Returning true ends the event there.
    if (watched == &m_window) {
        if (event->type() == QEvent::KeyPress && TakeAltLetter(*static_cast<QKeyEvent*>(event))) return true;
        return QObject::eventFilter(watched, event);
    }
    // The pop-in band's menus open by a click on a title or by their access keys.
    if (watched != m_menuBar) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
            // Swallows the events that could open a menu; painting, resizing and the rest still
            // pass, so the band keeps its looks while its menus stay shut.
            if (Held()) return true;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

int ToolBands::MenuPointSize(int tableFont) {
    // Three quarters of the table's font, but never below 8 points: 12 gives 36 / 4 = 9, while 8
    // gives 6 and is raised to 8.
    return std::max(kToolPointSize, static_cast<int>(DivideRoundHalfEven(3 * tableFont, 4)));
}

void ToolBands::Apply(const ControlLayout& l, bool tournament) {
    // Set on the bar itself: otherwise it takes the window's font, the table's full size.
    QFont menuFont = m_menuBar->font();
    menuFont.setPointSize(MenuPointSize(l.TableFont));
    m_menuBar->setFont(menuFont);
    m_menuPopup->setFont(menuFont);
    // All titles but "Help" go in a tournament and come back when Apply runs without one. The
    // actions are shared, so this covers the bar and the popup alike.
    for (const char* name : {"File", "Strategies", "History", "Web", "Options", "Tools", "Casino DB"})
        Tool(kMenuBand, QString::fromLatin1(name))->setVisible(!tournament);
    // In a tournament the tool's text and enabled state are left as they stand.
    if (!tournament) {
        QAction* menu = Tool(kControlsBand, QStringLiteral("Menu"));
        menu->setText(QStringLiteral("&Menu"));
        menu->setEnabled(true);
    }
    if (!l.FoulToolEnabled) {
        QAction* foul = Tool(kControlsBand, QStringLiteral("Foul"));
        // Blanked, not hidden, so the tool keeps its place in the row. Being disabled in both
        // bands it cannot be triggered from either, and TakeAltLetter passes over it, which leaves
        // Alt+F free.
        foul->setText(QStringLiteral(" "));
        foul->setEnabled(false);
        Tool(kPopBand, QStringLiteral("Foul"))->setEnabled(false);
    }
    // First the class-1 widths with every spacer shown, then the changes of the class in force,
    // so a spacer hidden at one size shows again at the next.
    SetToolState(QStringLiteral("Menu"), l.MenuTool);
    // These five share one width, but each caption is fitted on its own, so their font sizes can
    // differ.
    for (const char* name : {"cmdhit", "cmdstand", "cmdsplit", "cmddouble", "cmdinsure"})
        SetToolState(QString::fromLatin1(name), l.ActionTool);
    SetToolState(QStringLiteral("cmdsurrender"), l.SurrenderTool);
    SetToolState(QStringLiteral("Dummy"), l.Dummy);
    SetToolState(QStringLiteral("Dummy3"), l.Dummy3);
    SetToolState(QStringLiteral("Dummy2"), l.Dummy2);
    QAction* cards = Tool(kControlsBand, QStringLiteral("Cards"));
    // Only shown or hidden: its width and font are not touched here.
    cards->setVisible(l.Cards.Visible);
}

void ToolBands::SetBarColors(std::uint32_t back, std::uint32_t fore) {
    m_barBack = back;
    m_barFore = fore;
    m_barColored = true;
    // New colours end a highlight in progress, so a later EndHighlight finds nothing to undo.
    m_highlighted = false;
    PaintBar(fore);
}

void ToolBands::Highlight() {
    // Does nothing before SetBarColors has run, since there would be no background to paint with
    // and no text colour to return to.
    if (m_highlighted || !m_barColored) return;
    m_highlighted = true;
    PaintBar(0xFFFFFF);
}

void ToolBands::EndHighlight() {
    if (!m_highlighted) return;
    m_highlighted = false;
    // Goes back to the colour kept by SetBarColors; Highlight leaves m_barFore alone for this
    // purpose.
    PaintBar(m_barFore);
}

void ToolBands::PaintBar(std::uint32_t fore) {
    m_controls->setStyleSheet(
        QStringLiteral("QToolBar { background: %1; border: none; } "
                       "QToolButton { color: %2; background: transparent; padding: 0px 2px; }")
            .arg(FromColorRef(m_barBack).name(), FromColorRef(fore).name()));
    // A new style sheet polishes the tools again with the application's font: each gets its own back.
    ApplyToolFonts();
}

}  // namespace ovanta
