/*
 * Supplies what a betting window needs from its surroundings, so that a test can run one on a
 * temporary folder. Host() hands over the bench's own player, header and notices, and its
 * callbacks record their calls in the public members instead of writing records. Because those
 * callbacks point back at the bench, it must outlive the windows made from it and stay where it
 * was built.
 */
#pragma once

#include <QString>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "base/Clock.h"
#include "betting/BettingHost.h"
#include "engine/NamesHeaderRecord.h"
#include "engine/PlayerRecord.h"
#include "platform/MessageBox.h"
#include "platform/Notices.h"
#include "shell/ColorScheme.h"
#include "support/TempFolder.h"

namespace ovanta::test {

// A data folder with the starter strategies, a player and answered message boxes for the
// betting windows.
class BettingBench {
  public:
    BettingBench() {
        m_boxes.InstallTestAnswers();
        Player.TransitionsOff = -1;
        Player.BetUnit = 5;
        // Tests rewrite and delete strategy files, so they work on copies. Without the variable
        // the folder holds no starter strategies, and a test that reads one fails.
        if (const char* assets = std::getenv("OVANTA_ASSETS"))
            for (const auto& entry :
                 std::filesystem::directory_iterator(std::filesystem::path(assets) / "data"))
                if (entry.path().filename().string().starts_with("dazazu"))
                    std::filesystem::copy_file(entry.path(), Data.Path() / entry.path().filename());
    }
    BettingHost Host() {
        BettingHost host{Data.Path(), Player, Header, m_notices, Look};
        host.SavePlayer = [this] {
            ++PlayerSaves;
            return true;
        };
        host.WriteHeader = [this] {
            ++HeaderWrites;
            return true;
        };
        host.IntroduceScreen = [this](int screen) { Introduced.push_back(screen); };
        return host;
    }
    // The texts of the boxes shown so far; each call lets the repeat window pass.
    std::vector<QString> Shown() {
        m_clock.Advance(std::chrono::seconds(1));
        std::vector<QString> texts;
        for (const auto& box : m_boxes.ShownBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Reading through Shown() also moves the clock on by a second, so the same message can appear
    // again right after a check. With no box shown the result is an empty string.
    QString Last() {
        const auto texts = Shown();
        return texts.empty() ? QString() : texts.back();
    }
    MessageBox& Boxes() { return m_boxes; }

    testing::TempFolder Data;
    PlayerRecord Player;
    NamesHeaderRecord Header;
    FormLook Look;
    int PlayerSaves = 0;
    int HeaderWrites = 0;
    std::vector<int> Introduced;

  private:
    // Declared ahead of m_notices, which is built from these two; members are constructed in the
    // order they are declared.
    MessageBox m_boxes;
    ManualClock m_clock;
    Notices m_notices{m_boxes, m_clock};
};

}  // namespace ovanta::test
