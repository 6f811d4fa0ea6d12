#pragma once

#include <QWidget>

#include "engine/PlayerRecord.h"
#include "shell/ColorScheme.h"

namespace ovanta {

// What a control counts as for the common look. Most are told by their Qt class (ClassifyControl);
// a window marks the others with SetControlKind.
enum class ControlKind {
    Other,          // grids and anything else: left alone
    CommandButton,  // QPushButton
    Panel,          // QLabel or plain QFrame with a frame
    FlatPanel,      // a panel with a raised outer and an inset inner bevel: drawn flat
    OptionOrCheck,  // QRadioButton, QCheckBox
    ComboBox,       // QComboBox
    IndexTab,       // QTabWidget
    Label,          // QLabel without a frame
    Frame,          // QGroupBox, or a frame holding other controls
    SpinButton,     // QSpinBox and its kin
    TextBox,        // QLineEdit, QTextEdit, QPlainTextEdit: keep their own colours
    ToolBar,        // QToolBar, QMenuBar: keep their own colours
    PictureButton,  // a button that draws its own picture: keeps its colours
};

void SetControlKind(QWidget& control, ControlKind kind);
ControlKind ClassifyControl(const QWidget& control);

// Gives the window and every control in it the program's look from look.Colors, with fonts bold
// or plain by option 186, and recomputes look.TransitionTime. Controls named "WebBar" (or
// "WebBar(n)" in a control array) get BarColor whatever they are.
void StyleForm(QWidget& window, FormLook& look, const PlayerRecord& record);

// Centres the window on its screen; a maximised window stays where it is.
void CenterForm(QWidget& window);

}  // namespace ovanta
