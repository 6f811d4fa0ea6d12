#include "table_input/KeyBox.h"

#include <QComboBox>
#include <QValidator>

namespace ovanta {

namespace {

class OneKeyValidator : public QValidator {
  public:
    OneKeyValidator(KeyCase letters, QObject* parent) : QValidator(parent), m_letters(letters) {}

    State validate(QString& input, int&) const override {
        switch (FitKeyBoxText(input.toStdString())) {
            case KeyTextFit::Key:
                if (m_letters == KeyCase::Upper && input.size() == 1 && input[0].unicode() < 0x80)
                    input = input.toUpper();
                return Acceptable;
            case KeyTextFit::Partial:
                return Intermediate;
            case KeyTextFit::Refused:
                break;
        }
        return Invalid;
    }
    // A start of "Space" left in the box is the key it stores: its first character.
    void fixup(QString& input) const override {
        if (FitKeyBoxText(input.toStdString()) == KeyTextFit::Partial) input.truncate(1);
    }

  private:
    KeyCase m_letters;
};

}  // namespace

void MakeKeyBox(QComboBox& box, KeyCase letters) {
    box.setEditable(true);
    box.setValidator(new OneKeyValidator(letters, &box));
    // Completing a typed "S" to "Space" would store the space bar for it.
    box.setCompleter(nullptr);
}

}  // namespace ovanta
