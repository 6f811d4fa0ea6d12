#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <fstream>
#include <sstream>

#include "platform/HelpService.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

const std::filesystem::path kHelpPages = std::filesystem::path(OVANTA_SOURCE_ASSETS) / "help";

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HelpPagesTest, EveryNamedContextHasAPageAndEveryLinkLeadsToOne) {
    const HelpService help(kHelpPages);
    for (const int context : {HelpService::kTableHelp, HelpService::kHowToPlayHelp, HelpService::kAboutHelp})
        EXPECT_FALSE(help.PageFor(context).empty()) << context;
    int links = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kHelpPages)) {
        const QString html = QString::fromStdString(ReadText(entry.path()));
        const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (auto match = href.globalMatch(html); match.hasNext();) {
            const std::string target = match.next().captured(1).toStdString();
            EXPECT_TRUE(std::filesystem::is_regular_file(kHelpPages / target))
                << entry.path().filename() << " links to " << target;
            ++links;
        }
    }
    EXPECT_GT(links, 0);
}

TEST(HelpServiceTest, ShowsThePageOfAContextInOneWindow) {
    HelpService help(kHelpPages);
    EXPECT_EQ(help.Window(), nullptr);
    help.ShowHelp(HelpService::kHowToPlayHelp);
    HelpWindow* window = help.Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->Browser().documentTitle(), "How to play blackjack");
    test::SaveScreenshot(*window, QStringLiteral("help-how-to-play"));

    help.ShowContents();
    EXPECT_EQ(help.Window(), window);
    EXPECT_EQ(window->Browser().documentTitle(), "Casino Ovanta Help");
    help.ShowHelp(HelpService::kTableHelp);
    EXPECT_EQ(window->Browser().documentTitle(), "The table");
}

TEST(HelpServiceTest, ContextWithoutAPageLeadsToTheContents) {
    HelpService help(kHelpPages);
    help.ShowHelp(250);
    const QString shown = help.Window()->Browser().toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("no help page for topic 250"))) << shown.toStdString();
    EXPECT_TRUE(help.PageFor(-1).empty());
}

TEST(HelpServiceTest, MissingHelpFolderSaysSo) {
    ovanta::testing::TempFolder folder;
    HelpService help(folder / "help");
    help.ShowContents();
    EXPECT_TRUE(help.Window()->Browser().toPlainText().contains(QStringLiteral("help pages are missing")));
    help.ShowHelp(HelpService::kTableHelp);
    EXPECT_TRUE(help.Window()->Browser().toPlainText().contains(QStringLiteral("help pages are missing")));
}

}  // namespace
}  // namespace ovanta
