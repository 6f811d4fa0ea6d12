#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace ovanta::test {

// Shows `window` as the program shows its dialogs (with the window fit), then checks that it lies
// on its screen, that its content fits (no control outside it or below its least size, no cut tab
// or caption) and that it keeps its size over a second of events. `picture`, when given, names
// the screenshot saved of it.
void ExpectOpensSteady(QWidget& window, const QString& picture = {});
// The checks of ExpectOpensSteady on `window` as it stands: on its screen, every shown control
// inside it, no text or caption cut.
void ExpectContentFits(QWidget& window);

// The screen this process runs on, as "1024x768".
QString ScreenName();

// Runs `open`, which opens a modal dialog; the dialog is checked with ExpectOpensSteady, handed to
// `inside` and closed. Returns the dialog's object name, empty when none opened.
QString CheckNextModal(const std::function<void()>& open, const std::function<void(QDialog&)>& inside = {},
                       const QString& picture = {});

// Runs this test program again, once per screen size, with only the tests that `filter` names and
// the variable OVANTA_SCREEN_CHILD set; a failed run is a failure here, its output shown. With
// `frames` every window has a frame around it, its top edge standing for a title bar.
void RunAtScreens(const QString& filter, const std::vector<QSize>& screens, bool frames = false);
// One run of this test program: the tests `Filter` names, on a screen of `Screen`'s size.
struct ChildRun {
    QString Filter;
    QSize Screen;
};
// Starts the runs all at once, with OVANTA_SCREEN_CHILD set, and waits for them: for tests that
// mostly wait. A failed run is a failure here, its output shown.
void RunSideBySide(const std::vector<ChildRun>& runs);
// True in a run started by RunAtScreens or RunSideBySide.
bool InScreenChild();

}  // namespace ovanta::test
