#include "graphics/PictureLoader.h"

#include <utility>

#include "base/FileLookup.h"

namespace ovanta {

PictureLoader::PictureLoader(std::filesystem::path folder, MessageFn onMissing)
    : m_folder(std::move(folder)), m_onMissing(std::move(onMissing)) {}

const QImage& PictureLoader::Load(const std::string& name, QSize placeholderSize) {
    if (auto it = m_cache.find(name); it != m_cache.end()) return it->second;
    QImage image;
    if (const auto path = FindFileNoCase(m_folder, name)) {
        image.load(QString::fromStdString(path->string()));
    }
    if (image.isNull()) {
        image = QImage(placeholderSize, QImage::Format_RGB32);
        image.fill(QColor(128, 128, 128));
        if (m_missing.insert(name).second && m_onMissing) {
            m_onMissing("The picture file " + name +
                        " could not be loaded; a plain picture is shown instead.");
        }
    } else {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    return m_cache.emplace(name, std::move(image)).first->second;
}

}  // namespace ovanta
