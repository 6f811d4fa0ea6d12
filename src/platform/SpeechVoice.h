#pragma once

#include <QString>

namespace ovanta {

// Where the helper's words are spoken: the program uses QtSpeechVoice, tests a recording fake.
// One voice lives as long as the program; figures and windows only borrow it.
class SpeechVoice {
  public:
    virtual ~SpeechVoice() = default;

    // Speaks the text, cutting off the words still being said. Silent where no voice is there.
    virtual void Say(const QString& text) = 0;
    // Ends the words being said, and those still being made.
    virtual void Stop() = 0;
    // Words are being made or said.
    virtual bool Speaking() const = 0;
};

}  // namespace ovanta
