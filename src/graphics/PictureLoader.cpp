/*
 * Finds and decodes pictures by name, trying the main folder and then the fallback, and caches
 * whatever it ends up with, the grey placeholder included.
 */
#include "graphics/PictureLoader.h"

#include <utility>

#include "base/FileLookup.h"
#include "platform/QtPath.h"

namespace ovanta {

PictureLoader::PictureLoader(std::filesystem::path folder, MessageFn onMissing,
                             std::filesystem::path fallback)
    : m_folder(std::move(folder)), m_fallback(std::move(fallback)), m_onMissing(std::move(onMissing)) {}

const QImage& PictureLoader::Load(const std::string& name, QSize placeholderSize) {
    if (auto it = m_cache.find(name); it != m_cache.end()) return it->second;
    QImage image;
    for (const std::filesystem::path* folder : {&m_folder, &m_fallback}) {
        if (folder->empty()) continue;
        if (const auto path = FindFileNoCase(*folder, name)) {
            image.load(QtPath(*path));
            if (!image.isNull()) break;
        }
    }
    if (image.isNull()) {
        // A later call with another placeholderSize still gets this first size from the cache.
        image = QImage(placeholderSize, QImage::Format_RGB32);
        image.fill(QColor(128, 128, 128));
        if (m_missing.insert(name).second && m_onMissing) {
            m_onMissing("The picture file " + name +
                        " could not be loaded; a plain picture is shown instead.");
        }
    } else {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    // Map nodes stay in place when others are added, so returned references hold for as long as
    // the loader lives.
    return m_cache.emplace(name, std::move(image)).first->second;
}

}  // namespace ovanta
