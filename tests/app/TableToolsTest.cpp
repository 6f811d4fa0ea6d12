#include <gtest/gtest.h>

#include <memory>

#include "base/ImmediateWaits.h"
#include "game/Game.h"
#include "platform/ProgramFolder.h"
#include "shell/Services.h"
#include "shell/TableTools.h"
#include "shell/ToolBands.h"
#include "shell/frmtable.h"
#include "support/RecordingSoundOutput.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

// A triggered tool runs the opener registered under its name, with the table as parent; a tool
// without one does nothing.
TEST(TableTools, TriggeredToolRunsItsRegisteredOpener) {
    testing::TempFolder data;
    Game game;
    Services services(game,
                      {data.Path(), ProgramFolder::Locate(), std::make_unique<test::RecordingSoundOutput>(),
                       std::make_unique<ImmediateWaits>()});
    frmtable table;
    ConnectTableTools(table, game, services);
    QWidget* parent = nullptr;
    int opened = 0;
    services.Tools.Register(QStringLiteral("ovjournal"), [&](const TableToolContext& context) {
        parent = &context.Table;
        EXPECT_EQ(&context.Run, &game);
        ++opened;
    });
    EXPECT_TRUE(services.Tools.Has(QStringLiteral("ovjournal")));
    EXPECT_FALSE(services.Tools.Has(QStringLiteral("charts")));

    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("ovjournal"));
    emit table.Tools().ToolTriggered(QStringLiteral("Controls"), QStringLiteral("charts"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(parent, &table);
}

}  // namespace
}  // namespace ovanta
