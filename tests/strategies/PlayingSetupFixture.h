#pragma once

#include <QApplication>
#include <QTimer>
#include <fstream>
#include <functional>

#include "StrategyWindowFixture.h"
#include "base/RecordCodec.h"
#include "engine/CountInferenceRecord.h"
#include "engine/StrategyFiles.h"
#include "strategies/PlayingSetupHost.h"
#include "strategies/frmsystems.h"
#include "support/WidgetClicks.h"

namespace ovanta::test {

// The strategy windows' fixture with the set-up host and an attach dialog that answers.
class PlayingSetupTest : public StrategyWindowTest {
  protected:
    void SetUp() override {
        StrategyWindowTest::SetUp();
        m_setup = std::make_unique<ProgramPlayingSetupHost>(m_game, *m_services);
    }

    // Runs `step` on the modal window of type W once it is shown; the step closes it.
    template <typename W>
    static void Answer(std::function<void(W&)> step) {
        QTimer::singleShot(0, [step] {
            auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
            EXPECT_NE(window, nullptr);
            if (window != nullptr) step(*window);
        });
    }

    // The attach dialog chooses the node keyed `key` and closes with Attach.
    static void AttachWith(const char* key) {
        Answer<frmsystems>([key](frmsystems& dialog) {
            const auto node = dialog.Tree().FindKey(key);
            EXPECT_TRUE(node.has_value()) << key;
            if (node) dialog.ClickNode(*node);
            Click(dialog, "cmdexit");
        });
    }
    // The attach dialog closes with Exit.
    static void ExitAttach(const char* key = nullptr) {
        Answer<frmsystems>([key](frmsystems& dialog) {
            if (key != nullptr) dialog.ClickNode(*dialog.Tree().FindKey(key));
            Click(dialog, "SSCommand1");
        });
    }

    // A copy of a starter strategy under another number and name.
    void CopyStrategy(int from, int to, const std::string& name, bool multiParameter = false) {
        PlayStrategyRecord record;
        std::string error;
        ASSERT_TRUE(ReadPlayStrategy(m_data.Path(), from, record, error)) << error;
        record.StrategyName.Assign(name);
        record.MultiParameter = multiParameter ? -1 : 0;
        WriteFile("USP" + std::to_string(to) + ".dat", EncodeRecord(record));
    }
    void WriteInference(int number, const std::string& name) {
        CountInferenceRecord record;
        record.InferenceName.Assign(name);
        WriteFile("USC" + std::to_string(number) + ".dat", EncodeRecord(record));
    }
    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(m_data / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::unique_ptr<ProgramPlayingSetupHost> m_setup;
};

}  // namespace ovanta::test
