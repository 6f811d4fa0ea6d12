// Writes the starter shuffles from the readable step lists under assets/shuffles/: "USH<n>.txt"
// becomes "USH<n>.dat" and "defush.txt" the template "defush.dat".
//   shuffledata <assets/shuffles folder> <output data folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/ShuffleFiles.h"
#include "shuffle/ShuffleScript.h"

namespace fs = std::filesystem;

// Parses each .txt step list of the first folder and saves the result under the same stem with a
// .dat ending in the second. The files come in whatever order the folder gives, and the first one
// that fails to parse or save ends the run with exit code 1, leaving those saved before it in
// place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: shuffledata <shuffle step lists> <output data folder>\n";
        return 2;
    }
    const fs::path from = argv[1];
    const fs::path to = argv[2];
    std::error_code ec;
    fs::create_directories(to, ec);
    int written = 0;
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const ovanta::ShuffleScriptResult parsed = ovanta::ParseShuffleScript(text.str());
        if (!parsed.Shuffle) {
            std::cerr << entry.path().string() << ": " << parsed.Error << "\n";
            return 1;
        }
        const fs::path out = to / (entry.path().stem().string() + ".dat");
        if (!ovanta::SaveShuffleFile(out, *parsed.Shuffle)) {
            std::cerr << "cannot write " << out.string() << "\n";
            return 1;
        }
        ++written;
    }
    // A folder without step lists ends with 1 as well, so an empty run does not pass as success.
    return written > 0 ? 0 : 1;
}
