/*
 * Connects script step kinds to their drill windows and runs one for a step, lending the host the
 * step's script run meanwhile.
 */
#include "drills/ScriptStepKinds.h"

#include "drills/frmcount.h"
#include "drills/frmdepth.h"
#include "drills/frmflash.h"
#include "drills/frmfull.h"

namespace ovanta {

bool RunScriptDrill(const ScriptStepKinds& kinds, ScriptStepKind kind, DrillsHost& host, DrillScriptRun& run,
                    QWidget* parent) {
    if (!kinds.Has(kind)) return false;
    DrillScriptRun* const previous = host.Script;
    // The opener blocks until its window closes, so `run` stays in the host for the window's whole
    // life and the previous run returns afterwards.
    host.Script = &run;
    kinds.Opener(kind)(host, parent, host.Scripts.DialogShown);
    host.Script = previous;
    return true;
}

void RegisterScriptStepKinds(ScriptStepKinds& kinds) {
    kinds.Register(ScriptStepKind::Counting, ShowScriptDrill<frmcount>);
    kinds.Register(ScriptStepKind::FullTable, ShowScriptDrill<frmfull>);
    kinds.Register(ScriptStepKind::Flashcard, ShowScriptDrill<frmflash>);
    kinds.Register(ScriptStepKind::Depth, ShowScriptDrill<frmdepth>);
}

}  // namespace ovanta
