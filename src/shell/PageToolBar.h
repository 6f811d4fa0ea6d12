#pragma once

#include <functional>
#include <span>

#include <QString>

class QLabel;
class QToolBar;
class QWidget;

namespace ovanta {

struct PageTool {
    const char* name;
    const char* caption;
    const char* tip;
};

// The tool band of a paged editor: one checkable text tool per page. A click only asks `flip`;
// the check mark shows the page, so the command sets it, not the click. The caption's accelerator
// is the tool's key.
QToolBar* BuildPageToolBar(QWidget* owner, std::span<const PageTool> tools,
                           const std::function<void(const QString& name)>& flip);

// The bold panel that names the page shown.
QLabel* BuildPageTitle(QWidget* owner, const QString& objectName);

// The configurator's start page: its picture, the big banner and the three picture buttons "new",
// "open" and "Wizard" (ask the helper), each handing its command to `command`. The banner returned lets
// the caller frame it.
QWidget* BuildConfiguratorStartPage(QWidget* owner, const QString& banner, const QString& bannerName,
                                    const std::function<void(const QString& command)>& command,
                                    QLabel** bannerOut = nullptr);

}  // namespace ovanta
