#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <map>
#include <string_view>

#include "shell/ToolBands.h"

namespace ovanta {

namespace {

// The menu band keeps to about the table's proportion at each table font (8, 10, 12 and 15 points
// at the four sizes) rather than taking the window's full table font.
TEST(ToolBands, MenuBarFontFollowsTheTableFontInProportion) {
    QMainWindow window;
    QFont large = window.font();
    large.setPointSize(15);
    window.setFont(large);
    ToolBands tools(window);
    const struct { int TableFont, MenuFont; } cases[] = {{8, 8}, {10, 8}, {12, 9}, {15, 11}, {19, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TableFont);
        ControlLayout layout;
        layout.TableFont = static_cast<std::int16_t>(c.TableFont);
        tools.Apply(layout, false);
        EXPECT_EQ(ToolBands::MenuPointSize(c.TableFont), c.MenuFont);
        EXPECT_EQ(tools.PopInBand()->font().pointSize(), c.MenuFont);
        EXPECT_EQ(tools.MenuPopup()->font().pointSize(), c.MenuFont);
        EXPECT_EQ(tools.ControlsBar()->font().pointSize(), 8);
    }
}

// Each band's letters are its own: Alt with a letter reaches one entry (History and Tools once
// both took T).
TEST(ToolBands, EveryBandHasDistinctMnemonics) {
    QMainWindow window;
    ToolBands tools(window);
    for (const bool tournament : {false, true}) {
        ControlLayout layout;
        layout.TableFont = 10;
        tools.Apply(layout, tournament);
        const auto expectDistinct = [](const QString& band, const QList<QAction*>& actions) {
            std::map<QChar, QString> taken;
            for (const QAction* action : actions) {
                const QString text = action->text();
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                if (at < 0 || at + 1 >= text.size() || text[at + 1] == QLatin1Char('&')) continue;
                const QChar letter = text[at + 1].toLower();
                const auto [it, fresh] = taken.emplace(letter, text);
                EXPECT_TRUE(fresh) << band.toStdString() << ": " << text.toStdString() << " and "
                                   << it->second.toStdString();
            }
        };
        expectDistinct(QStringLiteral("Menu"), tools.PopInBand()->actions());
        expectDistinct(QStringLiteral("Controls"), tools.ControlsBar()->actions());
        for (const QAction* top : tools.PopInBand()->actions())
            if (top->menu() != nullptr) expectDistinct(top->text(), top->menu()->actions());
        for (const char* band : {"File", "Options", "Bonuses", "Casino", "Maps", "Strategies", "History",
                                 "Tools", "Help", "WebM", "size"})
            if (QMenu* menu = tools.Menu(QString::fromLatin1(band)))
                expectDistinct(QString::fromLatin1(band), menu->actions());
    }
}

// Each action tool's designed caption fits the fixed width the layout gives it at every size:
// a caption too wide for its tool ("Surrender" at 1024 x 768) gets a smaller font, the others
// keep the bar's.
TEST(ToolBands, CaptionsFitTheirTools) {
    QMainWindow window;
    QFont large = window.font();
    large.setPointSize(15);
    window.setFont(large);
    ToolBands tools(window);
    const struct { int Action, Surrender; } widths[] = {{39, 46}, {49, 51}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.Surrender);
        ControlLayout layout;
        layout.TableFont = 12;
        layout.MenuTool = {69, true};
        layout.ActionTool = {w.Action, true};
        layout.SurrenderTool = {w.Surrender, true};
        tools.Apply(layout, false);
        const struct {
            const char* Name;
            const char* Caption;
            int Width;
        } captions[] = {{"Menu", "Menu", 69},
                        {"cmdhit", "Hit", w.Action},
                        {"cmdstand", "Stand", w.Action},
                        {"cmdsplit", "Split", w.Action},
                        {"cmddouble", "Double", w.Action},
                        {"cmdsurrender", "Surrender", w.Surrender}};
        for (const auto& c : captions) {
            SCOPED_TRACE(c.Name);
            QWidget* button = tools.ControlsBar()->widgetForAction(
                tools.Tool(QStringLiteral("Controls"), QString::fromLatin1(c.Name)));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->width(), c.Width);
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(QString::fromLatin1(c.Caption)) + 4,
                      c.Width);
            if (c.Width >= 49 && std::string_view(c.Name) != "cmdsurrender") {
                EXPECT_EQ(button->font().pointSizeF(), 8);
            }
        }
    }
}

}  // namespace

}  // namespace ovanta
