#pragma once

#include <QPointer>
#include <QString>
#include <filesystem>

#include "platform/HelpWindow.h"

namespace ovanta {

// Every window's help: our own HTML pages, one per help context number ("<n>.html" in the help
// folder, "index.html" the contents), shown in one help window that stays open beside the program.
class HelpService {
  public:
    // Context numbers of the pages written so far.
    static constexpr int kTableHelp = 1;
    static constexpr int kHowToPlayHelp = 3;
    static constexpr int kAboutHelp = 5;

    explicit HelpService(std::filesystem::path helpFolder) : m_helpFolder(std::move(helpFolder)) {}
    ~HelpService();
    HelpService(const HelpService&) = delete;
    HelpService& operator=(const HelpService&) = delete;

    // Shows the page of the context; a context without a page shows a note that leads to the
    // contents.
    void ShowHelp(int contextNumber);
    // The help-topics finder of the Help menu.
    void ShowContents();

    // The page of a context number, or an empty path when there is none.
    std::filesystem::path PageFor(int contextNumber) const;
    std::filesystem::path ContentsPage() const { return m_helpFolder / "index.html"; }
    // The window once help was shown, else null.
    HelpWindow* Window() const { return m_window.data(); }

  private:
    HelpWindow& OpenWindow();
    QString MissingPagesNote() const;

    std::filesystem::path m_helpFolder;
    QPointer<HelpWindow> m_window;
};

}  // namespace ovanta
