#pragma once

#include <QImage>
#include <QRect>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/PictureLoader.h"
#include "graphics/TableSurfaces.h"
#include "support/TempFolder.h"

namespace ovanta {

// The program's generated pictures when the build made them (OVANTA_FELT_PICTURES overrides),
// else empty: the felt is then drawn with its placeholders.
std::filesystem::path ProgramPictureFolder();

// A folder of small pictures written by a test.
class PictureFixture {
  public:
    PictureFixture();
    std::filesystem::path Folder() const;
    void Write(const std::string& name, const QImage& picture) const;
    void Solid(const std::string& name, int width, int height, QColor colour) const;

  private:
    testing::TempFolder m_dir;
};

// Pictures read through a recorder of the reported messages.
struct RecordedPictures {
    std::vector<std::string> Messages;
    PictureLoader Pictures;
    explicit RecordedPictures(const std::filesystem::path& folder);
};

// The rectangle as the felt restore copies it back from the two pieces of the store.
QImage RestoreFromStore(TableSurfaces& surfaces, QRect r);

}  // namespace ovanta
