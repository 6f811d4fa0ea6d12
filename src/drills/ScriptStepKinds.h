#pragma once

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "drills/DrillsHost.h"
#include "drills/TestScriptRecord.h"
#include "shell/WindowFit.h"

namespace ovanta {

// Called with each modal window a test script opens, once it is shown (tests act through it).
using ScriptDialogShown = std::function<void(QDialog&)>;

// Runs the drill window of a step kind modally; host.Script is already set for the step.
using ScriptDrillOpener =
    std::function<void(DrillsHost& host, QWidget* parent, const ScriptDialogShown& shown)>;

// The opener of a drill window class constructed as Window(DrillsHost&, QWidget*).
template <typename Window>
void ShowScriptDrill(DrillsHost& host, QWidget* parent, const ScriptDialogShown& shown) {
    Window window(host, parent);
    // Centred on the window that opens it, its frame (title bar included) whole on the screen.
    if (parent) PlaceBeforeShow(window, parent->window()->frameGeometry().center());
    if (shown) QTimer::singleShot(0, &window, [&window, &shown] { shown(window); });
    window.exec();
}

// The step kinds that a test script can run, each with its drill window. A kind without an
// opener has its Add button disabled, and a step of it ends a run as one of an unknown kind.
class ScriptStepKinds {
  public:
    void Register(ScriptStepKind kind, ScriptDrillOpener opener) {
        m_openers[Index(kind)] = std::move(opener);
    }
    bool Has(ScriptStepKind kind) const { return static_cast<bool>(m_openers[Index(kind)]); }
    const ScriptDrillOpener& Opener(ScriptStepKind kind) const { return m_openers[Index(kind)]; }

  private:
    static std::size_t Index(ScriptStepKind kind) { return static_cast<std::size_t>(kind); }
    std::array<ScriptDrillOpener, kScriptStepKindCount> m_openers;
};

// Opens the drill of kind for one step with run as the host's script run, and puts the host's
// previous run back afterwards. False when the kind has no drill window.
bool RunScriptDrill(const ScriptStepKinds& kinds, ScriptStepKind kind, DrillsHost& host, DrillScriptRun& run,
                    QWidget* parent);

// The program's drill windows, one registration line each.
void RegisterScriptStepKinds(ScriptStepKinds& kinds);

}  // namespace ovanta
