#include "platform/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <cstring>

namespace ovanta {

namespace {

constexpr int kHandOverWaitMs = 2000;

QString ServerNameFor(const QString& folder) {
    // The same folder named two ways must meet at one name.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString key = canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("ovanta-") + QString::fromLatin1(hash.left(24));
}

}  // namespace

SingleInstance::SingleInstance(const QString& dataFolder)
    : m_path(QDir(dataFolder).filePath(QString::fromLatin1(kLockFileName))),
      m_serverName(ServerNameFor(dataFolder)) {
    m_lock = std::make_unique<QLockFile>(m_path);
    // A long-running instance keeps its lock however old it is; only a dead owner frees it.
    m_lock->setStaleLockTime(std::chrono::milliseconds{0});
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Result SingleInstance::TryAcquire(std::chrono::milliseconds wait) {
    if (m_lock->isLocked()) return Result::Acquired;
    if (m_lock->tryLock(wait)) return Result::Acquired;
    return m_lock->error() == QLockFile::LockFailedError ? Result::AlreadyRunning : Result::Unavailable;
}

SingleInstance::Result SingleInstance::Acquire() {
    const bool relaunch = !qEnvironmentVariableIsEmpty(kRelaunchVariable);
    // The variable is for this start only; a program this one starts later is no relaunch.
    if (relaunch) qunsetenv(kRelaunchVariable);
    return TryAcquire(relaunch ? kRelaunchWait : std::chrono::milliseconds{0});
}

bool SingleInstance::Listen() {
    if (!m_lock->isLocked()) return false;
    if (m_server != nullptr) return m_server->isListening();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    if (m_server->listen(m_serverName)) return true;
    // We hold the folder's lock, so a socket of that name was left by a run that crashed.
    QLocalServer::removeServer(m_serverName);
    return m_server->listen(m_serverName);
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        Read(socket);
    }
}

void SingleInstance::Read(QLocalSocket* socket) {
    const auto length = static_cast<qint64>(std::strlen(kGreeting));
    if (socket->bytesAvailable() < length) return;
    // Exactly the greeting, read once; a peer speaking anything else is dropped.
    const QByteArray message = socket->read(length);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    if (message == QByteArray(kGreeting)) emit StartHandedOver();
}

bool SingleInstance::HandOver() const {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kHandOverWaitMs)) return false;
    socket.write(kGreeting);
    const bool sent = socket.waitForBytesWritten(kHandOverWaitMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kHandOverWaitMs);
    return sent;
}

void SingleInstance::BringToFront(QWidget* window) {
    if (window == nullptr) return;
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // Still hidden during start-up: then the modal dialog in front is the one to raise.
    if (!window->isHidden()) {
        window->raise();
        window->activateWindow();
    }
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window) {
        if (modal->isMinimized()) modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->raise();
        modal->activateWindow();
    }
}

}  // namespace ovanta
