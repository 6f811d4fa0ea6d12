/*
 * Sends one HTTPS GET at a time with a basic login, and reports progress texts along the way and
 * one result at the end. Start checks the request, launches it and ties the reply's signals to
 * members that collect the body and the progress stage. The time-out and a refused redirect each
 * set a member and then abort the reply, so they too end in Finish, which sorts the outcome and
 * calls Done. A non-null m_reply means busy; Finish and the destructor clear it.
 */
#include "platform/OnlineClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace ovanta {

namespace {

// Errors of the way to the server rather than of the server's answer.
bool IsUnreachable(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::SslHandshakeFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::BackgroundRequestNotAllowedError:
        case QNetworkReply::TooManyRedirectsError:
        case QNetworkReply::InsecureRedirectError:
        case QNetworkReply::UnknownNetworkError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
        case QNetworkReply::UnknownProxyError:
            return true;
        default:
            return false;
    }
}

// The scheme, host and port the user set; a redirect elsewhere would carry the login away.
bool SameHost(const QUrl& set, const QUrl& target) {
    return target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
           set.host().compare(target.host(), Qt::CaseInsensitive) == 0 && set.port(443) == target.port(443);
}

QString EndlessRedirectText() {
    return QStringLiteral("The host computer sent the request on again and again; nothing was received.");
}

// Why a redirect away from the address the user set is not followed with the login.
QString RefusedRedirectText(const QUrl& set, const QUrl& target) {
    const QString where = target.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                                          QUrl::RemoveUserInfo | QUrl::StripTrailingSlash);
    if (target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return QStringLiteral(
                   "The host computer sent the request on to an address without encryption (%1); "
                   "your login is sent only over an encrypted connection.")
            .arg(where);
    // Reached only for an https target that SameHost turned down, so an equal host means that the
    // port differs.
    if (set.host().compare(target.host(), Qt::CaseInsensitive) == 0)
        return QStringLiteral(
                   "The host computer sent the request on to another port (%1); "
                   "your login is sent only to the address you set.")
            .arg(where);
    return QStringLiteral(
               "The host computer sent the request on to another host (%1); "
               "your login is sent only to the host you set.")
        .arg(target.host());
}

// The status line of each progress state of a transfer, 1 to 10 in the order they come.
QString ProgressText(int state) {
    switch (state) {
        case 1:
            return QStringLiteral("Looking up the IP address of the specified host computer.");
        case 2:
            return QStringLiteral("Successfully found the IP\u00a0address of the specified host computer");
        case 3:
            return QStringLiteral("Connecting to the host computer.");
        case 4:
            return QStringLiteral("Successfully connected to the host computer.");
        case 5:
            return QStringLiteral("Sending a request to the host computer.");
        case 6:
            return QStringLiteral("Successfully sent the request.");
        case 7:
            return QStringLiteral("Receiving a response from the host computer.");
        case 9:
            return QStringLiteral("Disconnecting from the host computer.");
        case 10:
            return QStringLiteral("Successfully disconnected from the host computer.");
        default:
            return {};  // 8, the response received, clears the line
    }
}

}  // namespace

// A state at or below m_stage says nothing, so signals that repeat after a followed redirect stay
// silent. With m_stage at 1, Advance(6) says 2, 3, 4, 5 and 6.
void HttpsClient::Advance(int state) {
    // A connection kept from an earlier request skips the look-up and the connect: their
    // states are still said, in order.
    while (m_stage < state)
        State(ProgressText(++m_stage));
}

HttpsClient::HttpsClient(int timeoutSeconds)
    : m_manager(new QNetworkAccessManager(&m_context)), m_timeoutMs(timeoutSeconds * 1000) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_context, [this] {
        if (m_reply.isNull()) return;
        // Set before abort(), because abort() emits finished and Finish reads this flag to tell a
        // time-out from other cancelled requests.
        m_timedOut = true;
        m_reply->abort();
    });
}

HttpsClient::~HttpsClient() {
    if (!m_reply.isNull()) {
        QNetworkReply* reply = m_reply;
        // Cleared and disconnected before the abort, so that its finished signal cannot run Finish
        // on an object being destroyed. A request cut off here gets no Done call.
        m_reply.clear();
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
}

void HttpsClient::AddTrustedCertificates(const QList<QSslCertificate>& certificates) {
    // Counts from the next Start on; a running request keeps the TLS configuration it was given.
    m_extraAuthorities += certificates;
}

bool HttpsClient::Start(const QUrl& url, const QString& user, const QString& password, QString* refusal) {
    auto refuse = [refusal](const QString& text) {
        if (refusal) *refusal = text;
        return false;
    };
    // Tested before any member is touched, so a refused call leaves the running request's body,
    // flags and timer as they were.
    if (Busy()) return refuse(QStringLiteral("Still executing last request"));
    // The login goes only over an encrypted, checked connection.
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty())
        return refuse(QStringLiteral("The online service's address must start with https://"));

    QNetworkRequest request(url);
    // The login goes out with the first request, without waiting for a 401 challenge.
    request.setRawHeader("Authorization",
                         "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64());
    // Each redirect is looked at: the login goes only to the host the user set.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Appended to this request's copy of the default configuration, so the authorities already in
    // it still count and other users of the default are unaffected.
    if (!m_extraAuthorities.isEmpty()) tls.addCaCertificates(m_extraAuthorities);
    request.setSslConfiguration(tls);

    // What the last request left must go: an old m_timedOut or m_refusedRedirect would make Finish
    // report the new request as failed for the old reason.
    m_body.clear();
    m_timedOut = false;
    m_receiving = false;
    m_refusedRedirect.clear();
    QNetworkReply* reply = m_manager->get(request);
    m_reply = reply;
    m_redirects = 0;
    QObject::connect(reply, &QNetworkReply::redirected, &m_context, [this, reply, url](const QUrl& target) {
        // Ten redirects are followed; the eleventh makes the count 11 and ends the request. Each
        // target is compared with the address given to Start, not with the previous hop.
        if (++m_redirects > kMaxRedirects) {
            m_refusedRedirect = EndlessRedirectText();
        } else if (SameHost(url, target)) {
            // Under the user-verified policy the reply waits for this signal before it follows the
            // redirect.
            emit reply->redirectAllowed();
            return;
        } else {
            m_refusedRedirect = RefusedRedirectText(url, target);
        }
        reply->abort();
    });
    m_stage = 0;
    // Runs the state handler before Start returns, so a handler set later misses the first text.
    Advance(1);
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, &m_context, [this] { Advance(3); });
    QObject::connect(reply, &QNetworkReply::encrypted, &m_context, [this] { Advance(5); });
    QObject::connect(reply, &QNetworkReply::requestSent, &m_context, [this] { Advance(6); });
    QObject::connect(reply, &QNetworkReply::readyRead, &m_context, [this, reply] {
        if (!m_receiving) {
            m_receiving = true;
            Advance(7);
        }
        const QByteArray chunk = reply->readAll();
        // With the default limit of 1048577 bytes and 1048000 held, a chunk of 2000 adds only 577.
        const qint64 room = m_maxBody - m_body.size();
        if (room > 0) m_body.append(chunk.left(room));
    });
    QObject::connect(reply, &QNetworkReply::finished, &m_context, [this] { Finish(); });
    // One limit for the whole request; arriving data does not restart it.
    m_timer.start(m_timeoutMs);
    return true;
}

void HttpsClient::Finish() {
    m_timer.stop();
    QNetworkReply* reply = m_reply;
    if (reply == nullptr) return;
    // Busy() is false from here on, so the Done handler can start the next request. The reply
    // itself lives until the event loop runs again, so it can still be read below.
    m_reply.clear();
    reply->deleteLater();
    // An aborted reply is already closed and must not be read.
    const QByteArray rest = reply->isOpen() ? reply->readAll() : QByteArray();
    const qint64 room = m_maxBody - m_body.size();
    if (room > 0) m_body.append(rest.left(room));

    OnlineReply result;
    // Stays 0 when no HTTP answer came, which the branches below rely on.
    result.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // Our own aborts come first, since they leave a cancelled error that would otherwise pass for
    // an unreachable server.
    if (!m_refusedRedirect.isEmpty()) {
        result.Kind = OnlineReply::Outcome::Failed;
        result.Reason = m_refusedRedirect;
        State(result.Reason);
    } else if (m_timedOut) {
        result.Kind = OnlineReply::Outcome::Unreachable;
        result.Reason = QStringLiteral("no answer within %1 seconds").arg(m_timeoutMs / 1000.0);
    } else if (error == QNetworkReply::NoError && m_redirects > 0 &&
               (result.Status < 200 || result.Status > 299)) {
        // A loop of redirects that the network layer gave up on ends without an answer.
        result.Kind = OnlineReply::Outcome::Failed;
        result.Reason = EndlessRedirectText();
        State(result.Reason);
    } else if (result.Status == 401) {
        // Tested ahead of the general errors because Qt reports a 401 as an error too. No state
        // text is said here or for Unreachable; the Done handler alone learns of them.
        result.Kind = OnlineReply::Outcome::Unauthorized;
    } else if (error == QNetworkReply::NoError) {
        result.Kind = OnlineReply::Outcome::Completed;
        result.Body = m_body;
        // Coming from 7, this says the empty text of 8, then 9 and 10.
        Advance(10);
        State(QStringLiteral("The request has completed and all data has been received."));
    } else if (result.Status == 0 && IsUnreachable(error)) {
        result.Kind = OnlineReply::Outcome::Unreachable;
        result.Reason = reply->errorString();
    } else {
        result.Kind = OnlineReply::Outcome::Failed;
        const QString text = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.Reason = text.isEmpty() ? reply->errorString() : text;
        // Without an HTTP status the Qt error number takes its place, so Status is not always an
        // HTTP code. A plain 404 gives "404: Not Found".
        if (result.Status == 0) result.Status = static_cast<int>(error);
        State(QString::number(result.Status) + QStringLiteral(": ") + result.Reason);
    }
    m_body.clear();
    Done(result);
}

}  // namespace ovanta
