/*
 * Reads table pictures from one folder and remembers the names that failed until they are
 * reported.
 */
#include "layout/FeltPictures.h"

#include <QFile>
#include <algorithm>

#include "base/FileLookup.h"

namespace ovanta {

FeltPictures::FeltPictures(std::filesystem::path folder, Report report)
    : m_folder(std::move(folder)), m_report(std::move(report)) {}

QImage FeltPictures::Load(std::string_view name) {
    QImage picture;
    if (const auto path = FindFileNoCase(m_folder, name)) picture.load(QFile::decodeName(path->c_str()));
    if (picture.isNull()) {
        const std::string missing(name);
        // A name is added once, so a picture requested twice in one build appears once in the
        // message.
        if (std::find(m_missing.begin(), m_missing.end(), missing) == m_missing.end())
            m_missing.push_back(missing);
        return {};
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

void FeltPictures::ReportMissing() {
    if (m_missing.empty()) return;
    std::string text = "These table pictures could not be read from " + m_folder.string() + ": ";
    for (std::size_t i = 0; i < m_missing.size(); ++i)
        text += (i ? ", " : "") + m_missing[i];
    text += ". The table is drawn without them.";
    // Cleared even when no callback is set, so that old names do not reach the next build's
    // message.
    m_missing.clear();
    if (m_report) m_report(text);
}

}  // namespace ovanta
