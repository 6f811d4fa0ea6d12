#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/SoundOutput.h"

namespace ovanta::test {

// Sound output for tests: nothing is heard, every request is kept.
class RecordingSoundOutput : public SoundOutput {
  public:
    struct Played {
        std::string File;  // file name only
        bool Wait = false;
    };

    bool Play(const std::filesystem::path& file, bool wait) override {
        played.push_back({file.filename().string(), wait});
        return playable;
    }
    void SetVolume(double value) override { volumes.push_back(value); }

    std::vector<Played> played;
    std::vector<double> volumes;
    bool playable = true;  // false: every file fails as a damaged one would
};

}  // namespace ovanta::test
