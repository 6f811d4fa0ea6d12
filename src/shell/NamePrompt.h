#pragma once

class QLineEdit;

namespace ovanta {

// While `box` still shows the prompt "Type Name Here", the first character typed replaces the
// prompt wherever a click put the cursor, so a typed name never keeps the prompt's words.
void ClearPromptOnTyping(QLineEdit& box);

}  // namespace ovanta
