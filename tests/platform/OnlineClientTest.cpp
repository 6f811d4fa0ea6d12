/*
 * Runs the HTTPS client against small servers on the same machine, and checks the settings file
 * that holds its address and timeout. Get starts one request, collects the states and the reply
 * through the client's two callbacks, and runs the event loop until the reply is in. Trust makes
 * the client accept the test servers' certificate and sets its timeout. A server answers through
 * its Handler and keeps what reached it in Requests, so a test can check both ends of a transfer,
 * including that nothing arrived at all. The settings tests work on a temporary folder and need no
 * server.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/LocalHttpsServer.h"
#include "platform/OnlineClient.h"
#include "platform/OnlineSettings.h"
#include "support/TempFolder.h"

namespace ovanta {
namespace {

using test::LocalHttpsServer;

// What one request left behind. Reply stays empty when the wait in Get runs out, so a test that
// wants to stop cleanly asserts it before reading through it.
struct Transfer {
    std::optional<OnlineReply> Reply;
    QStringList States;
};

// Both callbacks are set before Start, so even a state reported from inside Start is recorded.
Transfer Get(HttpsClient& client, const QString& url, const QString& user = QStringLiteral("me"),
             const QString& password = QStringLiteral("pw")) {
    Transfer run;
    client.OnState([&run](const QString& s) { run.States << s; });
    client.OnDone([&run](const OnlineReply& r) { run.Reply = r; });
    QString refusal;
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(client.Start(QUrl(url), user, password, &refusal)) << refusal.toStdString();
    // The wait keeps the event loop running, which the client needs to make progress. Its 15000 ms
    // are longer than the 10000 ms that Trust sets by default, so the client's own timeout ends a
    // stuck request first and the test still gets a reply to look at.
    EXPECT_TRUE(QTest::qWaitFor([&run] { return run.Reply.has_value(); }, 15000));
    return run;
}

// Without the added certificate the servers' own one would fail the TLS check and each request
// would end as Unreachable. Tests that wait for a timeout pass a short one.
void Trust(HttpsClient& client, int timeoutMs = 10000) {
    client.SetTimeoutMilliseconds(timeoutMs);
    client.AddTrustedCertificates(LocalHttpsServer::TrustedCertificate());
}

TEST(OnlineClient, GetsTheBodyWithBasicAuthentication) {
    LocalHttpsServer server;
    server.Handler = [](const LocalHttpsServer::Request&) {
        return LocalHttpsServer::Response{200, "1|a|7|Casino"};
    };
    HttpsClient client;
    client.AddTrustedCertificates(LocalHttpsServer::TrustedCertificate());
    // The query holds an odd "&apost;" and an already encoded "%20". The target check below
    // expects both to arrive exactly as written, neither decoded nor encoded a second time.
    const Transfer run =
        Get(client, server.Address() + "/conditions/ovlink.cgi?mode=x&casino_subtext=O&apost;Shea%20x",
            QStringLiteral("user id"), QStringLiteral("p:w"));
    ASSERT_TRUE(run.Reply);
    EXPECT_EQ(run.Reply->Kind, OnlineReply::Outcome::Completed);
    EXPECT_EQ(run.Reply->Body, "1|a|7|Casino");
    ASSERT_EQ(server.Requests.size(), 1U);
    EXPECT_EQ(server.Requests[0].Target, "/conditions/ovlink.cgi?mode=x&casino_subtext=O&apost;Shea%20x");
    // Basic authentication joins user and password with a colon before the Base64 step. The
    // password "p:w" has a colon of its own, which must go through as it is: "user id:p:w".
    EXPECT_EQ(server.Requests[0].Authorization, "Basic " + QByteArray("user id:p:w").toBase64());
    // Every progress state, in order, then the completion.
    const QStringList progress = {
        QStringLiteral("Looking up the IP address of the specified host computer."),
        QStringLiteral("Successfully found the IP\u00a0address of the specified host computer"),
        QStringLiteral("Connecting to the host computer."),
        QStringLiteral("Successfully connected to the host computer."),
        QStringLiteral("Sending a request to the host computer."),
        QStringLiteral("Successfully sent the request."),
        QStringLiteral("Receiving a response from the host computer."),
        QString(),
        QStringLiteral("Disconnecting from the host computer."),
        QStringLiteral("Successfully disconnected from the host computer."),
        QStringLiteral("The request has completed and all data has been received."),
    };
    // The list comparison covers order and number as well as wording: eleven states, the eighth of
    // them empty, between receiving and disconnecting. A state that is dropped, doubled or moved
    // fails here.
    EXPECT_EQ(run.States, progress);
    // A second request on the kept connection says them all again.
    const Transfer again = Get(client, server.Address() + "/again");
    EXPECT_EQ(again.States, progress);
}

TEST(OnlineClient, ServerErrors) {
    LocalHttpsServer server;
    // The handler holds this by reference, so assigning 500 further down changes the next answer
    // without a new server.
    int status = 401;
    server.Handler = [&status](const LocalHttpsServer::Request&) {
        return LocalHttpsServer::Response{status, "no"};
    };
    HttpsClient client;
    Trust(client);
    // A 401 has an outcome of its own, apart from the other error statuses, so a caller can tell a
    // wrong login from a server fault.
    EXPECT_EQ(Get(client, server.Address() + "/a").Reply->Kind, OnlineReply::Outcome::Unauthorized);
    status = 500;
    const Transfer run = Get(client, server.Address() + "/a");
    EXPECT_EQ(run.Reply->Kind, OnlineReply::Outcome::Failed);
    EXPECT_EQ(run.Reply->Status, 500);
    // On an HTTP error the last state is the status number with a text, in place of the completion
    // sentence that ends a good transfer.
    EXPECT_EQ(run.States.last(), "500: Error");
}

// Three ways to get no answer must look alike to the caller: a certificate that is not accepted, a
// port where nothing listens, and a server that takes the request but stays silent. Each gives
// Unreachable with a reason and an empty body.
TEST(OnlineClient, UnreachableServers) {
    LocalHttpsServer untrusted(true);
    LocalHttpsServer silent;
    silent.Silent = true;
    // Only the silent server has to run into the timeout, so it gets 300 ms to keep the test
    // quick. The other two fail by themselves well before their 10000 ms.
    const struct {
        QString Url;
        int TimeoutMs;
    } cases[] = {
        {untrusted.Address() + "/a", 10000},
        {QStringLiteral("https://127.0.0.1:%1/a").arg(test::ClosedPort()), 10000},
        {silent.Address() + "/a", 300},
    };
    for (const auto& c : cases) {
        // A new client for each case, so no connection or timeout is carried over from the one
        // before.
        HttpsClient client;
        Trust(client, c.TimeoutMs);
        const Transfer run = Get(client, c.Url);
        ASSERT_TRUE(run.Reply);
        EXPECT_EQ(run.Reply->Kind, OnlineReply::Outcome::Unreachable) << c.Url.toStdString();
        EXPECT_FALSE(run.Reply->Reason.isEmpty());
        EXPECT_TRUE(run.Reply->Body.isEmpty());
    }
    // The connection has to break off during the TLS handshake. A request listed here would mean
    // that the login had already been sent to a server whose certificate was not accepted.
    EXPECT_TRUE(untrusted.Requests.empty());
}

TEST(OnlineClient, RefusesPlainHttpAndASecondRequest) {
    LocalHttpsServer silent;
    // A server that does not answer keeps the first request open, so the client is still busy when
    // the second Start is tried.
    silent.Silent = true;
    HttpsClient client;
    Trust(client, 5000);
    QString refusal;
    EXPECT_FALSE(client.Start(QUrl("http://127.0.0.1/a"), "u", "p", &refusal));
    EXPECT_TRUE(refusal.contains("https"));
    // Without a scheme QUrl takes the whole text as a path, so this has neither "https" nor a
    // host.
    EXPECT_FALSE(client.Start(QUrl("127.0.0.1/a"), "u", "p", &refusal));
    ASSERT_TRUE(client.Start(QUrl(silent.Address() + "/a"), "u", "p", &refusal));
    EXPECT_TRUE(client.Busy());
    // The refusal replaces the text in the caller's string and leaves the running request alone.
    EXPECT_FALSE(client.Start(QUrl(silent.Address() + "/b"), "u", "p", &refusal));
    EXPECT_EQ(refusal, "Still executing last request");
}

// The login goes only to the host the user set: a redirect to the same host is followed with it, one
// to another host is refused before anything reaches that host.
TEST(OnlineClient, ARedirectToAnotherHostGetsNoLogin) {
    LocalHttpsServer other;
    other.Handler = [](const LocalHttpsServer::Request&) {
        return LocalHttpsServer::Response{200, "elsewhere"};
    };
    // Both servers are on this machine, so the second is addressed as localhost instead of by
    // number. The client compares the names as written and has to treat it as a different host.
    const QString otherAddress = QStringLiteral("https://localhost:%1").arg(QUrl(other.Address()).port());
    HttpsClient client;
    Trust(client);
    // The other host is reachable: a request the user aims there gets through.
    ASSERT_EQ(Get(client, otherAddress + "/direct").Reply->Kind, OnlineReply::Outcome::Completed);
    // Drops the direct request just made, so that the check at the end of the test counts only
    // what a redirect brought here.
    other.Requests.clear();

    LocalHttpsServer server;
    // "/same" leads to "/final" on the same server. Any other path, such as "/away", is sent to
    // the other host.
    server.Handler = [&otherAddress](const LocalHttpsServer::Request& request) {
        if (request.Target == "/same") return LocalHttpsServer::Response{302, "/final"};
        if (request.Target == "/final") return LocalHttpsServer::Response{200, "here"};
        return LocalHttpsServer::Response{302, (otherAddress + "/steal").toUtf8()};
    };
    const Transfer same = Get(client, server.Address() + "/same");
    EXPECT_EQ(same.Reply->Kind, OnlineReply::Outcome::Completed);
    EXPECT_EQ(same.Reply->Body, "here");
    ASSERT_EQ(server.Requests.size(), 2U);
    // Request 0 is "/same" and request 1 is the followed "/final". Equal headers show that the
    // login was repeated on the redirect.
    EXPECT_EQ(server.Requests[1].Authorization, server.Requests[0].Authorization);

    // The same client is used again, so a redirect followed earlier must not loosen the check for
    // this one.
    const Transfer away = Get(client, server.Address() + "/away");
    ASSERT_TRUE(away.Reply);
    EXPECT_EQ(away.Reply->Kind, OnlineReply::Outcome::Failed);
    EXPECT_TRUE(away.Reply->Reason.contains("localhost")) << away.Reply->Reason.toStdString();
    EXPECT_TRUE(away.Reply->Body.isEmpty());
    EXPECT_TRUE(other.Requests.empty());
}

// A redirect that is refused says what was wrong with it, and a loop of them ends as a failure.
TEST(OnlineClient, ARefusedOrEndlessRedirectIsAFailureThatSaysWhy) {
    LocalHttpsServer server;
    // Each address differs from the server's in one respect only: this one in the scheme, the next
    // one in the port. The refusal can therefore be pinned to a single cause.
    const QString plain = QStringLiteral("http://127.0.0.1:%1").arg(QUrl(server.Address()).port());
    const QString otherPort = QStringLiteral("https://127.0.0.1:%1").arg(test::ClosedPort());
    server.Handler = [&](const LocalHttpsServer::Request& request) {
        if (request.Target == "/http") return LocalHttpsServer::Response{302, (plain + "/plain").toUtf8()};
        if (request.Target == "/port") return LocalHttpsServer::Response{302, (otherPort + "/port").toUtf8()};
        // "/loop" leads back to itself, "/a" to "/b" and back.
        if (request.Target == "/a") return LocalHttpsServer::Response{302, "/b"};
        if (request.Target == "/b") return LocalHttpsServer::Response{302, "/a"};
        return LocalHttpsServer::Response{302, request.Target};
    };
    // Said is a part of the expected reason. The closing bracket follows the port directly, so the
    // reason has to name the address without the path "/plain" or "/port".
    const struct {
        const char* Path;
        QString Said;
    } cases[] = {
        {"/http", QStringLiteral("without encryption (%1)").arg(plain)},
        {"/port", QStringLiteral("another port (%1)").arg(otherPort)},
        {"/loop", QStringLiteral("sent the request on again and again")},
        {"/a", QStringLiteral("sent the request on again and again")},
    };
    for (const auto& c : cases) {
        HttpsClient client;
        Trust(client);
        const Transfer run = Get(client, server.Address() + c.Path);
        ASSERT_TRUE(run.Reply) << c.Path;
        EXPECT_EQ(run.Reply->Kind, OnlineReply::Outcome::Failed) << c.Path;
        EXPECT_TRUE(run.Reply->Reason.contains(c.Said)) << c.Path << ": " << run.Reply->Reason.toStdString();
        // The host is the same in all four cases, so a reason that blames another host would
        // mislead the user.
        EXPECT_FALSE(run.Reply->Reason.contains("another host")) << run.Reply->Reason.toStdString();
    }
}

TEST(OnlineSettingsFile, DefaultsAndValues) {
    testing::TempFolder folder;
    OnlineSettings settings = LoadOnlineSettings(folder.Path());
    EXPECT_TRUE(settings.ServiceAddress.isEmpty());
    // With no file in the folder, loading gives an empty address and 20 seconds instead of
    // failing.
    EXPECT_EQ(settings.TimeoutSeconds, 20);
    SaveOnlineSettings(folder.Path(), {QStringLiteral("https://example.test"), 5});
    settings = LoadOnlineSettings(folder.Path());
    EXPECT_EQ(settings.ServiceAddress, "https://example.test");
    EXPECT_EQ(settings.TimeoutSeconds, 5);
    // A timeout of 0 is not usable and reads back as the default: 5 is kept above, while 0 becomes
    // 20.
    SaveOnlineSettings(folder.Path(), {QStringLiteral("x"), 0});
    EXPECT_EQ(LoadOnlineSettings(folder.Path()).TimeoutSeconds, 20);
}

// A save keeps what else the user wrote in the file, and leaves beside it no file of a name the
// start-up clean-up would not know as the program's.
TEST(OnlineSettingsFile, ASaveKeepsTheUsersKeysAndLeavesOnlyTheFile) {
    testing::TempFolder folder;
    const std::string text = "[Web]\nHomePage=https://home.test\n";
    // Written by hand before the save, with a section the online settings do not use. A save that
    // rebuilt the file from its own values alone would lose HomePage.
    folder.WriteFile(kProgramSettingsFile, std::vector<std::uint8_t>(text.begin(), text.end()));
    SaveOnlineSettings(folder.Path(), {QStringLiteral("https://example.test"), 7});
    EXPECT_EQ(LoadWebPages(folder.Path()).HomePage, "https://home.test");
    EXPECT_EQ(LoadOnlineSettings(folder.Path()).TimeoutSeconds, 7);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    // Comparing the whole listing also catches a leftover temporary or lock file from the save.
    EXPECT_EQ(names, std::vector<std::string>{kProgramSettingsFile});
}

}  // namespace
}  // namespace ovanta
