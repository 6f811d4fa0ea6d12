/*
 * Drives a rename from the shuffle library through the modal dialog down to the file. A scripted
 * shuffle is saved under number 2001, the host gets a ShuffleRenamer, and a timer callback fills
 * in the dialog while the library's Rename call is still blocked in it. Afterwards the test reads
 * the file again and searches the library's tree.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "engine/ShuffleFiles.h"
#include "shuffle/FakeShuffleHost.h"
#include "shuffle/ShuffleRename.h"
#include "shuffle/ShuffleScript.h"
#include "shuffle/frmSTSel.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// The library's Rename opens the rename dialog on the chosen shuffle's file; the new name is in
// the file and in the library's list afterwards.
TEST(ShuffleRename, TheLibraryRenamesTheChosenShuffleFile) {
    testing::TempFolder folder;
    const auto parsed =
        ParseShuffleScript("name Two Piles\nstart decks=6 penetration=75\ngrab from=2 to=3 percent=50\n");
    ASSERT_TRUE(parsed.Shuffle) << parsed.Error;
    ASSERT_TRUE(SaveShuffleFile(ShuffleFilePath(folder.Path(), 2001), *parsed.Shuffle));
    ASSERT_TRUE(SaveShuffleFile(folder.Path() / "defush.dat", *parsed.Shuffle));
    FakeShuffleHost host(folder.Path());
    host.Record.Decks = 6;
    host.Record.ShuffleNumber = 2001;
    host.Record.AltShuffleNumber = -1;
    std::vector<QString> messages;
    host.RenameShuffle = ShuffleRenamer(
        {folder.Path(), [&messages](const QString& text, QWidget*) { messages.push_back(text); }, {}});

    frmSTSel library(host);
    ASSERT_TRUE(library.SelectShuffle(2001));
    bool shown = false;
    // Must be queued before Rename, which does not return until the dialog closes; the callback
    // runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&shown] {
        frmRename* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            dialog = qobject_cast<frmRename*>(QApplication::activeModalWidget());
            return dialog != nullptr;
        }));
        shown = true;
        EXPECT_EQ(dialog->NameText().trimmed(), QStringLiteral("Two Piles"));
        // The spaces around the new name must not reach the file: "Three Piles" is expected there.
        dialog->SetNameText(QStringLiteral("  Three Piles "));
        dialog->Rename();
    });
    library.Rename();
    // An ASSERT inside the callback leaves only the callback, so this flag is what stops the test
    // if the dialog never appeared.
    ASSERT_TRUE(shown);
    EXPECT_TRUE(messages.empty());
    const auto stored = LoadShuffleFile(ShuffleFilePath(folder.Path(), 2001));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ShuffleName.Trimmed(), "Three Piles");
    // The search is recursive because shuffles sit below group nodes, and matches parts because a
    // node may also show its file name.
    const auto items = library.findChild<QTreeWidget*>()->findItems(QStringLiteral("Three Piles"),
                                                                    Qt::MatchContains | Qt::MatchRecursive);
    EXPECT_EQ(items.size(), 1);
}

}  // namespace
}  // namespace ovanta
