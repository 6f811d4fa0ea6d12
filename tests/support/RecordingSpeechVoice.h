#pragma once

#include <QString>
#include <QStringList>

#include "platform/SpeechVoice.h"

namespace ovanta::test {

// A voice for tests: nothing is heard, every sentence is kept.
class RecordingSpeechVoice : public SpeechVoice {
  public:
    void Say(const QString& text) override {
        said << text;
        speaking = true;
    }
    void Stop() override {
        ++stops;
        speaking = false;
    }
    bool Speaking() const override { return speaking; }

    QStringList said;
    int stops = 0;
    bool speaking = false;
};

}  // namespace ovanta::test
