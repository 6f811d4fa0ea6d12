#pragma once

#include <QString>
#include <QUrl>
#include <filesystem>
#include <functional>

#include "platform/Notices.h"

namespace ovanta {

// Opens outside web pages and our own HTML reports in the desktop's browser, through its URL
// handler. Only http and https addresses and HTML files inside the report folder are opened;
// no command line is ever built from an address.
class WebPageOpener {
  public:
    using UrlHandler = std::function<bool(const QUrl&)>;

    // reportFolder: where the program writes its HTML reports (the data folder).
    WebPageOpener(Notices& notices, std::filesystem::path reportFolder);

    // The desktop's handler by default; tests put their own.
    void SetUrlHandler(UrlHandler handler) { m_handler = std::move(handler); }

    // Failures are reported through the notice box; the caller learns nothing.
    void OpenWebPage(const QString& url);

    // Opens an HTML report the program has just written, wherever the user saved it.
    void OpenWrittenReport(const std::filesystem::path& file);

    // The address to open, or an empty one when the text is refused.
    QUrl AllowedUrl(const QString& url) const;

  private:
    Notices& m_notices;
    std::filesystem::path m_reportFolder;
    UrlHandler m_handler;
};

}  // namespace ovanta
