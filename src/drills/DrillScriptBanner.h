#pragma once

#include <QString>

#include "drills/DrillFrame.h"

class QAbstractButton;
class QWidget;

namespace ovanta {

// The option page of a drill opened by a test script, with the script banner ("ImageNot") above
// it; the page itself when no script opened the drill.
QWidget* WithScriptBanner(QWidget* page, const DrillScriptRun* script);

// On closing while a step is set up: the chosen sub-drill's caption goes to the step.
void HandBackStepText(DrillScriptRun* script, const QAbstractButton* chosen);

}  // namespace ovanta
