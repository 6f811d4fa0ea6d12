#include "shell/Services.h"

#include <cstdio>

#include "engine/PlayerPace.h"
#include "game/Game.h"
#include "shell/ColorScheme.h"

namespace ovanta {

namespace {

// A picture that cannot be read is drawn as a placeholder; say so once, for whoever runs it.
void ReportMissingPicture(const std::string& message) {
    std::fprintf(stderr, "ovanta: %s\n", message.c_str());
}

}  // namespace

Services::Services(Game& game, Choices choices)
    : DataFolder(std::move(choices.DataFolder)),
      ProgramFolder(std::move(choices.ProgramFolder)),
      Log(Database),
      ProgramPictures(ProgramFolder, ReportMissingPicture),
      DataPictures(DataFolder, ReportMissingPicture, ProgramFolder),
      Sound(std::move(choices.Sound)),
      Effects(*Sound, game.Start.Player, ProgramFolder),
      Notices(Messages),
      TableWaits(std::move(choices.TableWaits)),
      Help(ProgramFolder / "help") {
    Effects.SetReport([](const QString& text) { std::fprintf(stderr, "ovanta: %s\n", qPrintable(text)); });
    Notices.SetSounds(&Effects);
    // The waits of table play: held chips stretch them, and option 139 redraws the computer
    // players' pace after every Delay.
    TableWaits->SetChipsHeld([&game] { return game.Table.DragState == DragStates::ChipsHeld; });
    TableWaits->SetAfterDelay([&game] {
        RandomizePlayerDelay(game.Player(), game.Start.Run.DealerDelay, game.Start.Run.PlayerDelay,
                             game.Random);
    });
}

Services::~Services() {
    Database.Close();
    Players.Close();
}

}  // namespace ovanta
