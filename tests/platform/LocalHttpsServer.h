#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslServer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ovanta::test {

// An HTTPS server on 127.0.0.1 with a certificate made for the tests: never the internet.
class LocalHttpsServer {
  public:
    struct Request {
        QByteArray Target;         // path and query as sent
        QByteArray Authorization;  // the header's value
    };
    struct Response {
        int Status = 200;
        QByteArray Body;  // of a 3xx status: the redirect's target, sent as its Location
    };

    // untrusted: a certificate that no client of the tests trusts.
    explicit LocalHttpsServer(bool untrusted = false);
    ~LocalHttpsServer();

    QString Address() const;  // "https://127.0.0.1:<port>"
    // The certificate clients add to their trusted ones.
    static QList<QSslCertificate> TrustedCertificate();

    std::function<Response(const Request&)> Handler = [](const Request&) { return Response{}; };
    // Takes connections and never answers.
    bool Silent = false;
    std::vector<Request> Requests;

  private:
    void Serve(QTcpSocket* socket);

    std::unique_ptr<QSslServer> m_server;
};

// A port on 127.0.0.1 where nothing listens.
quint16 ClosedPort();

}  // namespace ovanta::test
