#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/HelpService.h"
#include "settings/OptionCatalogue.h"
#include "support/Screenshot.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

std::string SourceText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::filesystem::path kHelpPages = std::filesystem::path(OVANTA_SOURCE_ASSETS) / "help";

std::string ReadHelpText(const std::filesystem::path& file) {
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
        const QString html = QString::fromStdString(ReadHelpText(entry.path()));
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

// Every help topic the program asks for has its page: the topics its sources name (a help
// constant or member, a literal ShowHelp, the topic handed to a window kit's help button, a
// window's choice between two topics), every Settings folder's topics and the betting
// configurator's page topics, which it computes.
TEST(HelpPagesTest, EveryTopicTheWindowsAskForHasAPage) {
    const HelpService help(kHelpPages);
    const std::filesystem::path sources = std::filesystem::path(OVANTA_SOURCE_ASSETS).parent_path() / "src";
    const QRegularExpression forms[] = {
        QRegularExpression(QStringLiteral(
            R"(\b\w*[Hh]elp(?:Context|Topic|DuringRun|AfterRun)?\s*(?:=|\{)\s*(\d+)(?:\s*;|\s*\}|\s*,))")),
        QRegularExpression(QStringLiteral(R"(ShowHelp\((\d+)\))")),
        QRegularExpression(QStringLiteral(R"(MakeHelpButtons\([^,;]+,[^,;]+,\s*(\d+)\))")),
        QRegularExpression(QStringLiteral(R"(PageFooter\((\d+),)")),
        QRegularExpression(QStringLiteral(R"(HelpTopic\(\)\s*\{\s*return[^;?]*\?\s*(\d+)\s*:\s*(\d+)\s*;)")),
        QRegularExpression(QStringLiteral(R"(ShowHelp\([^;]*\?\s*(\d+)\s*:)")),
    };
    std::set<int> topics;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const QString text = QString::fromStdString(SourceText(entry.path()));
        for (const QRegularExpression& re : forms)
            for (auto match = re.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch m = match.next();
                for (int group = 1; group <= m.lastCapturedIndex(); ++group)
                    topics.insert(m.captured(group).toInt());
            }
    }
    for (int folder = 0; folder < kSettingsFolders; ++folder) {
        topics.insert(FolderHelpContext(folder));
        topics.insert(FolderHelpTopic(folder));
    }
    // The betting configurator's help is its page's index plus 30, for the pages with a help of
    // their own (basic, last hand, advanced, wonging).
    for (const int page : {0, 1, 2, 5})
        topics.insert(page + 30);
    topics.erase(0);
    EXPECT_GT(topics.size(), 50u);
    // One of each form: a constant, a member, a kit's button, a footer, a choice, a computed one.
    for (const int topic : {178, 242, 243, 248, 204, 13, 41, 212, 177, 6, 211, 219, 21, 35})
        EXPECT_TRUE(topics.contains(topic)) << topic;
    for (const int topic : topics)
        EXPECT_FALSE(help.PageFor(topic).empty()) << "no help page for topic " << topic;

    // The journal's own page, as its help button shows it.
    HelpService shown(kHelpPages);
    shown.ShowHelp(178);
    ASSERT_NE(shown.Window(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.Window()));
    EXPECT_EQ(shown.Window()->Browser().documentTitle(), "OVJournal");
    test::SaveScreenshot(*shown.Window(), QStringLiteral("journal/help-178"));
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

TEST(HelpServiceTest, ContextWithoutAPageShowsTheContentsWithALineSayingSo) {
    HelpService help(kHelpPages);
    help.ShowHelp(9999);
    HelpWindow& window = *help.Window();
    EXPECT_EQ(window.Browser().source(),
              QUrl::fromLocalFile(QString::fromStdString(help.ContentsPage().string())));
    EXPECT_TRUE(window.Notice().isVisible());
    EXPECT_TRUE(window.Notice().text().contains(QStringLiteral("no help page for topic 9999")))
        << window.Notice().text().toStdString();
    // A page that exists shows without the line.
    help.ShowHelp(HelpService::kTableHelp);
    EXPECT_FALSE(window.Notice().isVisible());
    EXPECT_TRUE(help.PageFor(-1).empty());
}

// Help asked for from a modal dialog must take input: it belongs to that dialog.
TEST(HelpServiceTest, HelpOverAModalDialogTakesClicksAndCloses) {
    HelpService help(kHelpPages);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("User Setup"));
    dialog.resize(640, 480);
    bool checked = false;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &dialog; }));
        help.ShowHelp(250);
        HelpWindow* window = help.Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->parentWidget(), &dialog);
        EXPECT_TRUE(window->isWindow());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // The contents button leads to the contents; the click goes through the window system, so
        // a window blocked by the dialog would not get it.
        help.ShowHelp(HelpService::kHowToPlayHelp);
        auto* contents = window->findChild<QPushButton*>(QStringLiteral("HelpContents"));
        ASSERT_NE(contents, nullptr);
        QTest::mouseClick(contents, Qt::LeftButton);
        EXPECT_EQ(window->Browser().source().fileName(), QStringLiteral("index.html"));
        test::SaveScreenshot(*window, QStringLiteral("help-over-user-setup"));
        auto* close = window->findChild<QPushButton*>(QStringLiteral("HelpClose"));
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
        checked = true;
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(checked);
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
