#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/ImmediateWaits.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "support/RecordingSoundOutput.h"

namespace ovanta::test {

// A window test's services: its own data folder, the program's assets, recorded sounds and
// waits that return at once.
inline Services::Choices TestServiceChoices(const std::filesystem::path& data) {
    return {data, ProgramFolder::Locate(), std::make_unique<RecordingSoundOutput>(),
            std::make_unique<ImmediateWaits>()};
}

// Test answers for the message boxes, a new names.dat and the log file of the data folder.
inline void OpenPlayersAndLog(Services& services, const std::filesystem::path& data) {
    services.Messages.InstallTestAnswers();
    EXPECT_TRUE(services.Players.Open(data / "names.dat").Ok);
    EXPECT_TRUE(services.Players.WriteHeader(PlayerFile::NewHeader()).Ok);
    EXPECT_TRUE(services.Database.Open(data / "logo.mdb")) << services.Database.LastError();
}

}  // namespace ovanta::test
