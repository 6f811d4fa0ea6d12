#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "base/Waits.h"
#include "engine/PlayerFile.h"
#include "graphics/ChipDrawing.h"
#include "graphics/DrawCard.h"
#include "graphics/PictureLoader.h"
#include "graphics/ShoeTray.h"
#include "graphics/TableSurfaces.h"
#include "platform/BalloonSwitch.h"
#include "platform/HelpService.h"
#include "platform/LogDatabase.h"
#include "platform/MessageBox.h"
#include "platform/Notices.h"
#include "platform/SoundEffects.h"
#include "platform/SoundOutput.h"
#include "shell/CasinoWindowHooks.h"
#include "shell/ChartsRequest.h"
#include "shell/ColorScheme.h"
#include "shell/PlayerLogDatabase.h"
#include "shell/ReportRequest.h"
#include "shell/TableTools.h"

namespace ovanta {

struct Game;

// The Qt services of the run, created in member order after the Game they serve and freed in
// reverse. The composition root picks the sound output and the waits; tests pass recording and
// immediate ones.
struct Services {
    struct Choices {
        std::filesystem::path DataFolder;
        std::filesystem::path ProgramFolder;
        std::unique_ptr<SoundOutput> Sound;
        std::unique_ptr<Waits> TableWaits;
    };

    Services(Game& game, Choices choices);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    std::filesystem::path DataFolder;
    std::filesystem::path ProgramFolder;
    MessageBox Messages;
    PlayerFile Players;
    LogDatabase Database;
    PlayerLogDatabase Log;
    // The table's pictures: the program's own, and the data folder's that a user may replace.
    PictureLoader ProgramPictures;
    PictureLoader DataPictures;
    TableSurfaces Surfaces;
    ShoeTray Shoe;
    ChipTable Chips;
    std::unique_ptr<SoundOutput> Sound;
    SoundEffects Effects;
    // Every notice of the program (ShowMessage, Inform) goes here, never straight to Messages.
    ::ovanta::Notices Notices;
    std::unique_ptr<Waits> TableWaits;
    HelpService Help;
    BalloonSwitch Balloons;
    // The openers of the table's tools, registered by the subsystems that own the windows.
    TableTools Tools;
    // Every screen's way to the Charts window (filled by the composition root).
    ChartsOpener Charts;
    // Every screen's way to the print preview (filled by the composition root).
    ReportOpener Reports;
    // User Setup's way to the casino tree and maps.
    CasinoWindowHooks CasinoWindows;
    // Told when a checkpoint row opened a new logged session: the round drops the simulated dealer
    // error still waiting for the Foul claim, so the next deal reports and marks nothing old.
    std::function<void()> SessionCheckpointWritten;
    void SessionStarted(bool checkpointWritten) const {
        if (checkpointWritten && SessionCheckpointWritten) SessionCheckpointWritten();
    }
    // The shuffle-tracking mark of a shoe position (1 marked card, 2 key card, 0 none), for the
    // card faces; filled by the composition root.
    std::function<int(int shoePosition)> ShoeMarkAt;
    FormLook Look;
    // The card drawing of the table in force (set by SwitchTableFormat); last, so that it goes
    // before the surfaces and waits it refers to.
    CardFaceLayout CardFace;
    std::unique_ptr<DrawCardContext> CardDrawing;
};

}  // namespace ovanta
