#pragma once

#include <QAction>
#include <QFont>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QString>
#include <QToolBar>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "layout/ControlLayout.h"

namespace ovanta {

// The table window's menu and tool bands: band "Menu" holds the program's menus (popped up by the
// tool "Menu", and as band "Menu2" a bar over the table's top edge), band "Controls" the tool bar
// of the table's tools, band "PopB" the pop-up menu. Every tool is
// one action, found by band and tool name; a triggered tool is handed to the dispatcher through
// ToolTriggered.
class ToolBands : public QObject {
    Q_OBJECT

  public:
    explicit ToolBands(QMainWindow& window);

    // nullptr when the band has no such tool.
    QAction* Tool(const QString& band, const QString& name) const;
    QMenu* Menu(const QString& name) const;
    QToolBar* ControlsBar() const { return m_controls; }
    QMenu* PopB() const { return m_popB; }
    // Every tool of the menu bands (the menu bar and its submenus), not of the Controls band or
    // the pop-ups.
    std::vector<QAction*> MenuTools() const;
    // A tool's name from its action ("Casino.Select Casino" gives "Select Casino").
    static QString NameOf(const QAction& tool);
    // The pop-in menu band at the top of the table ("Menu2"), shown and hidden by the pointer.
    QMenuBar* PopInBand() const { return m_menuBar; }
    QMenu* MenuPopup() const { return m_menuPopup; }
    void ShowMenuBand(bool shown);
    bool MenuBandShown() const { return m_menuBandShown; }
    // The width a tool of the "Controls" band has on the bar.
    int ToolWidth(const QString& name) const;

    // Visibility, captions, enabled state and widths for the play mode and size class in force;
    // the menu bar's font in proportion to the table's.
    void Apply(const ControlLayout& layout, bool tournament);

    // The Controls band's colours (0xBBGGRR); Highlight paints its captions white until
    // EndHighlight gives them back their own colour.
    void SetBarColors(std::uint32_t back, std::uint32_t fore);
    void Highlight();
    void EndHighlight();
    bool Highlighted() const { return m_highlighted; }

    // While `held` says so, a tool click does nothing and no menu opens (the play checker's error
    // display holds them, as it holds the table's keys and mouse).
    void SetHeldBy(std::function<bool()> held) { m_heldBy = std::move(held); }
    bool Held() const { return m_heldBy && m_heldBy(); }

    // The menu bar's point size for a table font: three quarters of it, never below the tool
    // band's own size, so the menus neither dwarf the table's bar nor shrink past it.
    static int MenuPointSize(int tableFont);

  signals:
    void ToolTriggered(const QString& band, const QString& name);
    // The pointer came onto a tool (a button of the bands or an entry of their menus).
    void ToolHovered(const QString& band, const QString& name);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* AddTool(const QString& band, const QString& name, const QString& caption, QWidget* owner);
    void SetToolState(const QString& name, const ToolState& state);
    void PopUpMenu(QAction* tool);
    // Alt with the letter of a bar tool that is shown, enabled and captioned triggers it, as its
    // click does; the first such tool on the bar has the letter. Letters a shown menu band or a
    // button of the table claims reach their own: the window sees only the keys nothing took.
    bool TakeAltLetter(const QKeyEvent& key);
    // The bar's button underlines its caption's letter, which it may not take as its own key.
    void ShowLetter(QAction* tool);
    void PaintBar(std::uint32_t fore);
    // Every tool's caption in its own font: the bar's small one, or smaller where it must fit.
    void ApplyToolFonts();

    QMainWindow& m_window;
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_menuPopup = nullptr;
    bool m_menuBandShown = false;
    QToolBar* m_controls = nullptr;
    QMenu* m_popB = nullptr;
    std::map<std::pair<QString, QString>, QAction*> m_tools;
    std::map<QString, QMenu*> m_menus;
    std::uint32_t m_barBack = 0;
    std::uint32_t m_barFore = 0;
    bool m_barColored = false;
    bool m_highlighted = false;
    // The tools' font, and the smaller sizes of those whose designed caption would not fit.
    QFont m_toolFont;
    std::map<QString, qreal> m_fittedSizes;
    std::function<bool()> m_heldBy;
};

}  // namespace ovanta
