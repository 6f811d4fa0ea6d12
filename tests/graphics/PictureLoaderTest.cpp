/*
 * Checks in which folder a PictureLoader finds a picture and what it gives back when no folder has
 * it. The tests save small one-colour bitmaps in temporary folders, so the colour of a loaded
 * pixel tells which folder it came from, and they collect the loader's messages to see what was
 * reported.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "graphics/PictureLoader.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

void SavePicture(const std::filesystem::path& file, QColor colour) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
}

TEST(PictureLoaderTest, AUsersPictureReplacesTheProgramsAndTheProgramsFillsTheGaps) {
    testing::TempFolder data;
    testing::TempFolder program;
    SavePicture(data.Path() / "back4a.bmp", Qt::red);
    SavePicture(program.Path() / "BACK4A.bmp", Qt::blue);
    SavePicture(program.Path() / "set2d.bmp", Qt::green);
    std::vector<std::string> messages;
    PictureLoader loader(
        data.Path(), [&](const std::string& m) { messages.push_back(m); }, program.Path());

    EXPECT_EQ(loader.Load("back4a.bmp").pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(loader.Load("set2d.bmp").pixelColor(1, 1), QColor(Qt::green));
    EXPECT_EQ(loader.Load("missing.bmp", QSize(7, 5)).size(), QSize(7, 5));
    EXPECT_TRUE(loader.IsMissing("missing.bmp"));
    loader.Load("missing.bmp");
    // The second request for the same missing picture adds no message, and the two found pictures
    // add none.
    EXPECT_EQ(messages.size(), 1U);
}

// A user's picture in a data folder named in Latin-1 is that folder's, not a gap.
TEST(PictureLoaderTest, AFolderNamedInLatin1Loads) {
    testing::TempFolder root;
    SavePicture(root.Path() / "back4a.bmp", Qt::red);
    const std::filesystem::path data = root.Path() / std::string("d\xE9j\xE0");
    std::filesystem::create_directory(data);
    // Saved under a plain name first and then moved, because SavePicture converts the path with
    // QString::fromStdString, which expects UTF-8 and would garble the bytes E9 and E0.
    std::filesystem::rename(root.Path() / "back4a.bmp", data / "back4a.bmp");
    std::vector<std::string> messages;
    PictureLoader loader(data, [&](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(loader.Load("back4a.bmp").pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace ovanta
