#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "Journey.h"
#include "ProgramRun.h"
#include "base/Format.h"
#include "base/ImmediateWaits.h"
#include "engine/LogEncoding.h"
#include "engine/OptionNumbers.h"
#include "engine/Options.h"
#include "round/HandMoney.h"
#include "round/HandSlots.h"
#include "support/WidgetClicks.h"

namespace ovanta {
namespace {

using test::InputWay;
using test::Journey;
using test::TableAction;
using test::TableFamily;

constexpr const char* kDataVariable = "OVANTA_KILL_DATA";

std::string Dollars(Money amount) {
    return FormatNumber(amount, "0.00");
}

// The program to be killed: a settled round on the seven-seat table, then the next hand dealt and
// waiting for the user. It says the settled money on its output and waits for the kill.
using KillInAHandChild = test::ProgramTest;

TEST_F(KillInAHandChild, PlaysARoundDealsTheNextAndWaits) {
    const QByteArray data = qgetenv(kDataVariable);
    if (data.isEmpty()) GTEST_SKIP() << "runs inside KillInAHand.TheNextStartShowsTheSettledMoney";
    const std::filesystem::path folder(data.toStdString());
    Journey j(folder, folder / "lock", TableFamily::DealerAtTop);
    ASSERT_TRUE(j.Start([](PlayerRecord& p) { SetOption(p, Opt::LogAllHands, true); }));
    const auto deal = [&j] {
        ASSERT_TRUE(j.UntilBet());
        ASSERT_TRUE(j.BetByMouse()) << j.State();
        ASSERT_TRUE(j.StackDeal({10, 8}, 10, 7));
        j.Watch();
        j.Tap('g');
        ASSERT_TRUE(j.UntilDecision());
    };
    deal();
    ASSERT_TRUE(j.Do(TableAction::Stand, InputWay::Key));  // 18 against 17: a win
    ASSERT_TRUE(j.UntilRoundOver());
    const Money settled = j.MoneyOfUser();
    deal();
    std::printf("SETTLED %s\n", Dollars(settled).c_str());
    std::fflush(stdout);
    // Killed here; a parent that is gone leaves it to end by itself.
    for (int minute = 0; minute < 10; ++minute)
        QTest::qWait(60000);
}

// A kill in a hand after a settled round: the next start shows the money of the Log's last row, the
// open hand's stake given back, and the Log agrees.
using KillInAHand = test::ProgramTest;

TEST_F(KillInAHand, TheNextStartShowsTheSettledMoney) {
    if (qEnvironmentVariableIsSet(kDataVariable)) GTEST_SKIP();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kDataVariable), QString::fromStdString(m_data.string()));
    // A sharded run's shard would leave the child with no test to run.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=KillInAHandChild.*")});
    ASSERT_TRUE(child.waitForStarted());
    // The child's word says when its hand is dealt; it ends by itself when it cannot get there.
    QByteArray output;
    std::string settled;
    while (settled.empty() && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(1000);
        output += child.readAll();
        const qsizetype at = output.indexOf("SETTLED ");
        const qsizetype end = at < 0 ? -1 : output.indexOf('\n', at);
        if (end > at) settled = output.mid(at + 8, end - at - 8).trimmed().toStdString();
    }
    ASSERT_FALSE(settled.empty()) << output.toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished());

    test::WholeProgram again(
        m_data, m_data / "lock", [](frmwho& who) { test::Click(who, "cmdPlay"); },
        std::make_unique<ImmediateWaits>());
    ASSERT_TRUE(again.Start());
    again.Activate();
    const TableModel& t = again.game.Table;
    EXPECT_EQ(Dollars(t.Bankroll), settled);
    std::optional<LogRow> last;
    ASSERT_TRUE(again.services.Log.LastRowOfUser(static_cast<std::int16_t>(again.game.PlayerNumber()),
                                                 LogStore::RowKind::OwnMoney, last));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(Dollars(FromDoubledMoney(last->currentmoney)), settled);
}

}  // namespace
}  // namespace ovanta
