/*
 * Reserves a number for a new multi-depth strategy: it searches on from the last one used and
 * saves the raised counter before the caller sees the number.
 */
#include "strategies/PlayingSetupHost.h"

#include <QString>

#include "engine/StrategyFiles.h"
#include "game/Game.h"
#include "shell/Services.h"
#include "strategies/MultiStrategySet.h"

namespace ovanta {

std::optional<int> ProgramPlayingSetupHost::TakeMultiStrategyNumber(QWidget* over) {
    NamesHeaderRecord& header = m_game.Start.NamesHeader;
    const std::filesystem::path folder = m_services.DataFolder;
    // The error_code form of exists does not throw; a path that cannot be checked counts as free.
    const auto number = NextMultiStrategyNumber(header.LastMultiStrategyNumber, [&folder](int n) {
        std::error_code ec;
        return std::filesystem::exists(PlayStrategyPath(folder, n), ec);
    });
    if (!number) {
        m_services.Notices.ShowMessage(
            QStringLiteral(
                "Every multi-strategy number is in use. Please delete a multi-strategy you no longer "
                "need before you assemble a new one."),
            over);
        return std::nullopt;
    }
    // Kept so that a failed write can put the counter back, and the number not handed out can be
    // found again.
    const std::int32_t previous = header.LastMultiStrategyNumber;
    header.LastMultiStrategyNumber = *number;
    if (const PlayerFileStatus written = m_services.Players.WriteHeader(header); !written.Ok) {
        header.LastMultiStrategyNumber = previous;
        m_services.Notices.ShowMessage(QString::fromStdString(written.Message), over);
        return std::nullopt;
    }
    return number;
}

}  // namespace ovanta
