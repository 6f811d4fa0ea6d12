// Writes the fuzz corpora's seed files that the starter data does not ship: names.dat with two
// players, bonuses.dat, errs.dat, tourown.dat and a drill statistics file, each through the
// program's own save functions. Usage: fuzz_make_seeds <corpus folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "drills/DrillStats.h"
#include "engine/NewPlayerDefaults.h"
#include "engine/PlayerCompanionFiles.h"
#include "engine/PlayerFile.h"
#include "engine/TournamentOwnOptions.h"
#include "round/CustomBonus.h"

int main(int argc, char** argv) {
    using namespace ovanta;
    namespace fs = std::filesystem;
    // Exit code 2 means wrong arguments, 1 a failed save. A failed save leaves the work folder
    // behind, and the next run clears it.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    const fs::path work = fs::temp_directory_path() / "ovanta-make-seeds";
    // Leftovers must go first: players are appended, so an old names.dat would end up with more
    // than two.
    fs::remove_all(work);
    fs::create_directories(work);
    // Copies a finished work file to corpus/target/name, replacing the seed of an earlier run.
    // Call it only after the save has succeeded.
    auto keep = [&](const std::string& file, const std::string& target, const std::string& name) {
        fs::create_directories(corpus / target);
        fs::copy_file(work / file, corpus / target / name, fs::copy_options::overwrite_existing);
    };

    PlayerFile players;
    if (!players.Open(work / PlayerFile::kFileName).Ok) return 1;
    for (const char* name : {"Ann", "Bob"}) {
        PlayerRecord record;
        ApplyNewPlayerDefaults(record, name, 3, true);
        int number = 0;
        if (!players.AppendPlayer(record, number).Ok) return 1;
    }
    // Closed before the copy, so that keep takes a file no longer open for writing.
    players.Close();
    keep(PlayerFile::kFileName, "fuzz_names", "two-players");

    BonusRecord bonuses;
    // All three calls fill the same row of the same set, so the seed has one row switched on with
    // a card choice and a pay.
    SetBonusFlag(bonuses, 0, BonusColumn::On, 0, true);
    SetBonusSelection(bonuses, 0, BonusColumn::Cards, 0, 3);
    SetBonusAmount(bonuses, 0, BonusColumn::Pays, 0, 3);
    // Player 2 is the record the bonus fuzz target reads back.
    if (!CompanionFiles::WriteBonuses(work, 2, bonuses).Ok) return 1;
    keep(CompanionFiles::kBonuses, "fuzz_bonuses", "one-row-on");

    // The file is laid out for three players before player 2's tables are written into it.
    if (!CompanionFiles::InitErrorTables(work, 3).Ok) return 1;
    ErrorTablesRecord errors;
    errors.Tables[17] = 4;
    if (!CompanionFiles::WriteErrorTables(work, 2, errors).Ok) return 1;
    keep(CompanionFiles::kErrorTables, "fuzz_errs", "three-players");

    PlayerRecord own;
    ApplyNewPlayerDefaults(own, "Ann", 3, true);
    if (!CompanionFiles::WriteTournamentOwnOptions(work, 2, KeepOwnOptions(own)).Ok) return 1;
    keep(TournamentOwnOptionsRecord::kFileName, "fuzz_tourown", "second-player-held");

    // The statistics file has to be prepared before a run can be appended to it.
    if (!CompanionFiles::PrepareDrillStats(work, 2).Ok) return 1;
    // Kind is not set here, so the run is filed under DrillRun's default kind.
    DrillRun run;
    run.Speed = 21.5;
    run.Rounds = 12;
    run.Errors = 2;
    run.ElapsedSeconds = 33.5;
    run.Decks = 2;
    run.Rating = 88;
    if (!AppendDrillRunToFile(work, 2, run).Ok) return 1;
    keep(CompanionFiles::DrillStatsName(2), "fuzz_drill_stats", "one-counting-run");
    fs::remove_all(work);
    return 0;
}
