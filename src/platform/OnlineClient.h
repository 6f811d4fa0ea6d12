#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace ovanta {

// How one request ended.
struct OnlineReply {
    enum class Outcome {
        Completed,     // a 2xx reply; Body holds it
        Unauthorized,  // 401: the login was refused
        Unreachable,   // no network, unknown host, refused, TLS failure, time-out; Reason says which
        Failed,        // the server answered with another error: Status and Reason
    };
    Outcome Kind = Outcome::Failed;
    QByteArray Body;
    int Status = 0;
    QString Reason;
};

// The transfer the online dialog uses; tests may put a fake behind it.
class OnlineTransfer {
  public:
    using StateHandler = std::function<void(const QString&)>;
    using DoneHandler = std::function<void(const OnlineReply&)>;
    virtual ~OnlineTransfer() = default;
    // Starts a GET with basic authentication. False (with the reason in `refusal`) when a request
    // is still running or the address is not https; nothing is then sent.
    virtual bool Start(const QUrl& url, const QString& user, const QString& password, QString* refusal) = 0;
    virtual bool Busy() const = 0;
    // Progress texts as the status line shows them, and the end of a request.
    void OnState(StateHandler handler) { m_onState = std::move(handler); }
    void OnDone(DoneHandler handler) { m_onDone = std::move(handler); }

  protected:
    void State(const QString& text) {
        if (m_onState) m_onState(text);
    }
    void Done(const OnlineReply& reply) {
        if (m_onDone) m_onDone(reply);
    }

  private:
    StateHandler m_onState;
    DoneHandler m_onDone;
};

// HTTPS over QNetworkAccessManager: one request at a time, a time-out, certificates always
// checked against the system's authorities (and those a caller adds).
class HttpsClient final : public OnlineTransfer {
  public:
    explicit HttpsClient(int timeoutSeconds = 20);
    ~HttpsClient() override;

    void SetTimeoutMilliseconds(int ms) { m_timeoutMs = ms; }
    // Further authorities to trust beside the system's (a private service, the tests' server).
    void AddTrustedCertificates(const QList<QSslCertificate>& certificates);
    // Replies are kept up to this many bytes; the rest is read and dropped.
    void SetMaxBodyBytes(qint64 bytes) { m_maxBody = bytes; }

    bool Start(const QUrl& url, const QString& user, const QString& password, QString* refusal) override;
    bool Busy() const override { return !m_reply.isNull(); }

  private:
    void Finish();
    // Says every progress state after the last one said, up to `state` (1 to 10).
    void Advance(int state);

    // The context owns the manager and outlives every connection made on it.
    QObject m_context;
    QNetworkAccessManager* m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_timer;
    QByteArray m_body;
    QList<QSslCertificate> m_extraAuthorities;
    QString m_refusedRedirect;  // why a redirect was not followed
    int m_redirects = 0;
    // Far more than any service needs; a loop of redirects ends here.
    static constexpr int kMaxRedirects = 10;
    int m_timeoutMs;
    qint64 m_maxBody = 1024 * 1024 + 1;
    bool m_timedOut = false;
    bool m_receiving = false;
    int m_stage = 0;  // the last progress state said
};

}  // namespace ovanta
