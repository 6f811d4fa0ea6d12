/*
 * Checks the file test, the number-to-text conversion, and which addresses may be opened in the
 * browser. The opener lets through http and https addresses and web pages inside its own reports
 * folder, and answers anything else with a notice. A handler set by the fixture takes the place of
 * the browser and records each URL, so a test compares what was opened with the notices shown.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/SystemServices.h"
#include "platform/WebPageOpener.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

TEST(FileExistsTest, OnlyReadableFiles) {
    ovanta::testing::TempFolder folder;
    folder.WriteFile("names.dat", {1, 2, 3});
    folder.WriteFile("empty.dat", {});
    std::filesystem::create_directory(folder / "sub");
    EXPECT_TRUE(FileExists(folder / "names.dat"));
    // An empty file counts as there; what matters is that it can be read, not its size.
    EXPECT_TRUE(FileExists(folder / "empty.dat"));
    EXPECT_FALSE(FileExists(folder / "missing.dat"));
    EXPECT_FALSE(FileExists(folder / "sub"));
    EXPECT_FALSE(FileExists(""));
    if (geteuid() != 0) {  // root reads everything
        // Without read permission the file is still in the folder but has to count as missing, as
        // the program could not use it.
        std::filesystem::permissions(folder / "names.dat", std::filesystem::perms::none);
        EXPECT_FALSE(FileExists(folder / "names.dat"));
    }
}

TEST(IntToTextTest, DecimalWithMinusAndNoBlank) {
    // Both ends of the 16-bit range. The lowest value has no positive counterpart in 16 bits, so
    // negating it there before the conversion would go wrong.
    EXPECT_EQ(IntToText(-32768), "-32768");
    EXPECT_EQ(IntToText(32767), "32767");
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(-5), "-5");
}

class WebPageOpenerTest : public ::testing::Test {
  protected:
    // Lays out the border cases: a page in the reports folder, one beside that folder, a file in
    // it that is no web page, and a link in it that leads outside.
    WebPageOpenerTest() {
        boxes.InstallTestAnswers();
        std::filesystem::create_directories(folder / "reports");
        folder.WriteFile("reports/session.htm", {'<'});
        folder.WriteFile("outside.htm", {'<'});
        folder.WriteFile("reports/notes.txt", {'x'});
        std::filesystem::create_symlink(folder / "outside.htm", folder / "reports/link.htm");
        // Returns the member's value at the time of the call, so a test can make the browser fail
        // after the opener has been set up.
        opener.SetUrlHandler([this](const QUrl& url) {
            opened.push_back(url);
            return handlerWorks;
        });
    }

    std::vector<QString> NoticeTexts() const {
        std::vector<QString> texts;
        for (const auto& box : boxes.ShownBoxes())
            texts.push_back(box.text);
        return texts;
    }

    // The order matters: the notices need the boxes, and the opener needs the notices and the
    // folder.
    ovanta::testing::TempFolder folder;
    MessageBox boxes;
    Notices notices{boxes};
    WebPageOpener opener{notices, folder / "reports"};
    std::vector<QUrl> opened;
    bool handlerWorks = true;
};

TEST_F(WebPageOpenerTest, OpensWebAddressesAndOwnReports) {
    const QString report = QString::fromStdString((folder / "reports/session.htm").string());
    // Four accepted forms: a plain address, one with blanks around it, which are cut off, a file
    // path, and the same file as a file URL. The last two must lead to the same local file.
    for (const QString& url :
         {QStringLiteral("http://example.com/news"), QStringLiteral(" https://example.com/a?b=c "), report,
          QUrl::fromLocalFile(report).toString()})
        opener.OpenWebPage(url);
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[1].toString(), "https://example.com/a?b=c");
    EXPECT_EQ(opened[2].toLocalFile(), report);
    EXPECT_EQ(opened[3].toLocalFile(), report);
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(WebPageOpenerTest, RefusesEverythingElse) {
    const std::string base = (folder / "reports").string();
    // Besides foreign schemes and an address without a host, the list tries to leave the reports
    // folder by "..", and by a link whose own path lies inside. Comparing path texts alone would
    // let both through, so the resolved target has to decide. A relative path to the good report
    // is refused as well.
    for (const QString& url : {
             QStringLiteral("javascript:alert(1)"),
             QStringLiteral("ftp://example.com/x"),
             QStringLiteral("http://"),
             QStringLiteral(""),
             QStringLiteral("C:\\temphtm.HTM"),
             QStringLiteral("--help"),
             QString::fromStdString((folder / "outside.htm").string()),
             QString::fromStdString(base + "/../outside.htm"),
             QString::fromStdString(base + "/link.htm"),
             QString::fromStdString(base + "/notes.txt"),
             QString::fromStdString(base + "/missing.htm"),
             QStringLiteral("reports/session.htm"),
         }) {
        SCOPED_TRACE(url.toStdString());
        opener.OpenWebPage(url);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(NoticeTexts().size(), 1u);  // the same notice again at once is a repeat
    EXPECT_EQ(NoticeTexts().front(), "Web Page not Opened");
}

TEST_F(WebPageOpenerTest, NoBrowserIsReported) {
    handlerWorks = false;
    opener.OpenWebPage(QStringLiteral("https://example.com"));
    // The address itself was accepted and handed on once. The notice comes from the handler's
    // false and differs from the one for a refused address.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(NoticeTexts(), std::vector<QString>{"Could not find associated Browser"});
}

}  // namespace
}  // namespace ovanta
