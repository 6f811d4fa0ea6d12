// libFuzzer entry: any bytes as a test-script file, listed as the script tree lists it, read as a
// run reads it, and each step's settings loaded into the player as the run loads them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "drills/TestScriptModel.h"
#include "drills/TestScriptRecord.h"
#include "engine/PlayerRecord.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const auto& folder = fuzz::Scratch().Fresh();
    fuzz::WriteBytes(folder / "UST7.dat", std::span(data, size));
    BuildScriptTree(ListScripts(folder));
    TestScriptRecord script;
    if (!ReadScript(folder, 7, script).Ok) return 0;
    StepListLines(script);
    ShowLastRuns(script);
    PlayerRecord player;
    for (int step = 0; step <= TestScriptRecord::kMaxSteps + 1; ++step)
        if (const auto kind = StepKindOf(script, step)) LoadStepIntoPlayer(script, step, *kind, player);
    return 0;
}
