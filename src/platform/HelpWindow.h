#pragma once

#include <QWidget>
#include <filesystem>

class QTextBrowser;

namespace ovanta {

// The help window: one page of our help at a time, with links between the pages.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void ShowPage(const std::filesystem::path& page);
    // A short note in place of a page that is not there.
    void ShowNote(const QString& html);
    // Shows the window in front, keeping the size the user gave it.
    void Present();

    QTextBrowser& Browser() const { return *m_browser; }

  private:
    QTextBrowser* m_browser = nullptr;
};

}  // namespace ovanta
