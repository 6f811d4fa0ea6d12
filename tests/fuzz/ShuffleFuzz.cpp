// libFuzzer entry: any bytes as a shuffle file, loaded as the library and the table load it, then
// run over the table's start piles as the next shoe is made from the discards.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/Random.h"
#include "engine/ShuffleFiles.h"
#include "fuzz/FuzzFolder.h"
#include "shuffle/ShuffleEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovanta;
    const auto& folder = fuzz::Scratch().Fresh();
    const auto path = folder / "USH1000.dat";
    fuzz::WriteBytes(path, std::span(data, size));
    std::string damage;
    auto shuffle = LoadShuffleFile(path, &damage);
    if (!shuffle) return 0;
    RandomEngine random(size);
    ShuffleEngine engine(random);
    PileModel piles;
    ShuffleSettings settings;
    settings.DecksInPlay = 2;
    settings.PrecisionMode = static_cast<int>(size % 3);
    if (piles.FillStartPiles(settings.DecksInPlay * 52, 60)) engine.RunShuffle(*shuffle, piles, settings);
    piles.Result();
    ShuffleSettings start;
    start.DecksInPlay = 1;
    engine.StartShuffle(*shuffle, piles, start);
    return 0;
}
