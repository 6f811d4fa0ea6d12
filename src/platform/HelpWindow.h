#pragma once

#include <QWidget>
#include <filesystem>

class QLabel;
class QTextBrowser;

namespace ovanta {

// The help window: one page of our help at a time, with links between the pages.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // `notice`: a line shown above the page (why this page is shown); empty for none.
    void ShowPage(const std::filesystem::path& page, const QString& notice = {});
    // A short note in place of a page that is not there.
    void ShowNote(const QString& html);
    // Shows the window in front, keeping the size the user gave it.
    void Present();

    QTextBrowser& Browser() const { return *m_browser; }
    QLabel& Notice() const { return *m_notice; }

  private:
    QLabel* m_notice = nullptr;
    QTextBrowser* m_browser = nullptr;
};

}  // namespace ovanta
