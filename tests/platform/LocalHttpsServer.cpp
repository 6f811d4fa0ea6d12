/*
 * Runs a small HTTPS server inside the test process. The constructor sets up TLS and starts
 * listening, and Address tells a client where to connect. Serve then collects a connection's bytes
 * up to the end of the headers, records the request in Requests and, unless Silent is set, sends
 * what Handler returns and closes. Everything is driven by Qt signals, so an event loop must run
 * while a client waits.
 */
#include "platform/LocalHttpsServer.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

namespace ovanta::test {

namespace {

QByteArray ReadCertFile(const char* name) {
    QFile file(QStringLiteral(OVANTA_TEST_CERTS "/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace

LocalHttpsServer::LocalHttpsServer(bool untrusted) : m_server(std::make_unique<QSslServer>()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(
        QSslCertificate(ReadCertFile(untrusted ? "untrusted-cert.pem" : "trusted-cert.pem")));
    tls.setPrivateKey(QSslKey(ReadCertFile(untrusted ? "untrusted-key.pem" : "trusted-key.pem"), QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);  // the server asks no certificate of its clients
    m_server->setSslConfiguration(tls);
    // One signal may stand for several waiting connections, so the queue is drained until it
    // yields null.
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection())
            Serve(socket);
    });
    // Port 0 lets the system pick a free port, which Address reads back.
    m_server->listen(QHostAddress::LocalHost, 0);
}

LocalHttpsServer::~LocalHttpsServer() = default;

QString LocalHttpsServer::Address() const {
    return QStringLiteral("https://127.0.0.1:%1").arg(m_server->serverPort());
}

QList<QSslCertificate> LocalHttpsServer::TrustedCertificate() {
    return {QSslCertificate(ReadCertFile("trusted-cert.pem"))};
}

void LocalHttpsServer::Serve(QTcpSocket* socket) {
    // A request may arrive in pieces, so the buffer must outlive a single readyRead; the lambda
    // keeps it alive.
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        if (!buffer->contains("\r\n\r\n")) return;
        Request request;
        const QList<QByteArray> lines = buffer->left(buffer->indexOf("\r\n\r\n")).split('\n');
        // "GET /a?b=1 HTTP/1.1" gives "/a?b=1" as its second part; value() yields an empty array
        // when a part is absent.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.Target = first.value(1);
        for (const QByteArray& line : lines) {
            // The name is 14 characters long with its colon. Only the comparison is in lower case,
            // as the value must keep its letters.
            if (line.toLower().startsWith("authorization:")) request.Authorization = line.mid(14).trimmed();
        }
        buffer->clear();
        Requests.push_back(request);
        // The request is already recorded, and the socket stays open without a reply.
        if (Silent) return;
        const Response response = Handler(request);
        const bool redirect = response.Status >= 300 && response.Status < 400;
        const QByteArray body = redirect ? QByteArray() : response.Body;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.Status) +
                          (response.Status == 401   ? " Unauthorized"
                           : response.Status == 200 ? " OK"
                                                    : " Error") +
                          "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n";
        if (response.Status == 401) head += "WWW-Authenticate: Basic realm=\"conditions\"\r\n";
        if (redirect) head += "Location: " + response.Body + "\r\n";
        socket->write(head + "\r\n" + body);
        // Pending bytes are still sent before the socket closes.
        socket->disconnectFromHost();
    });
}

quint16 ClosedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Must be read before close(), after which serverPort() returns 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace ovanta::test
