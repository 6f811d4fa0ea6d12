/*
 * Decides which addresses reach the desktop's URL handler, and shows a notice when one is refused
 * or the handler returns false. Text from a caller must be a web address with a host or an
 * existing HTML file inside the report folder. A report just written skips the folder test but
 * must still be an existing HTML file with an absolute path.
 */
#include "platform/WebPageOpener.h"

#include <QDesktopServices>
#include <algorithm>

#include "base/AsciiCase.h"
#include "platform/QtPath.h"

namespace ovanta {

namespace {

bool IsHtmlFile(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return EqualsNoCaseAscii(extension, ".htm") || EqualsNoCaseAscii(extension, ".html");
}

// True when file lies inside folder once both are resolved (no "..", no link out of it).
bool Inside(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code ec;
    // Resolving fails for a path that does not exist, which then counts as not inside.
    const auto base = std::filesystem::canonical(folder, ec);
    if (ec) return false;
    const auto target = std::filesystem::canonical(file, ec);
    if (ec) return false;
    // Compares whole path parts, not letters: /data/rep does not contain /data/report/a.html. The
    // folder must be used up and the target have a part left, so a folder is not inside itself.
    const auto [baseEnd, targetAt] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    return baseEnd == base.end() && targetAt != target.end();
}

}  // namespace

WebPageOpener::WebPageOpener(Notices& notices, std::filesystem::path reportFolder)
    : m_notices(notices),
      m_reportFolder(std::move(reportFolder)),
      m_handler([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

QUrl WebPageOpener::AllowedUrl(const QString& text) const {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && url.isValid() &&
        !url.host().isEmpty())
        return url;
    // A report: a file URL or a plain path of an HTML file in the report folder.
    const QString localPath = scheme == QLatin1String("file") ? url.toLocalFile() : trimmed;
    // Only file URLs and text without a scheme go on to the file tests; an ftp or mailto address
    // ends here.
    if (!scheme.isEmpty() && scheme != QLatin1String("file")) return {};
    const std::filesystem::path file(localPath.toStdString());
    std::error_code ec;
    // A relative path would depend on the working directory, so it is refused. With the error
    // code, a failed file test gives false instead of throwing.
    if (!file.is_absolute() || !IsHtmlFile(file) || !std::filesystem::is_regular_file(file, ec)) return {};
    if (!Inside(m_reportFolder, file)) return {};
    return QUrl::fromLocalFile(localPath);
}

void WebPageOpener::OpenWrittenReport(const std::filesystem::path& file) {
    std::error_code ec;
    if (!file.is_absolute() || !IsHtmlFile(file) || !std::filesystem::is_regular_file(file, ec)) {
        m_notices.ShowMessage(QStringLiteral("Web Page not Opened"));
        return;
    }
    if (!m_handler(QUrl::fromLocalFile(QtPath(file))))
        m_notices.ShowMessage(QStringLiteral("Could not find associated Browser"));
}

void WebPageOpener::OpenWebPage(const QString& text) {
    const QUrl url = AllowedUrl(text);
    // An empty URL is how the check above says no, so the handler is never called with one.
    if (url.isEmpty()) {
        m_notices.ShowMessage(QStringLiteral("Web Page not Opened"));
        return;
    }
    if (!m_handler(url)) m_notices.ShowMessage(QStringLiteral("Could not find associated Browser"));
}

}  // namespace ovanta
