#include "shell/app/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <sys/socket.h>
#include <unistd.h>

namespace tsx {

namespace {
// A peer that neither finishes nor hangs up is dropped after this long.
constexpr int PeerTimeoutMs = 5000;
} // namespace

bool PeerIsSameUser(qintptr socketDescriptor)
{
  struct ucred cred
  {
  };
  socklen_t size = sizeof cred;
  if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0) return false;
  return size == sizeof cred && cred.uid == ::getuid();
}

TSingleInstance::TSingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), lock_(LockPath(folder))
{
  // A running holder never goes stale however long it runs; only a dead one does.
  lock_.setStaleLockTime(0);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &TSingleInstance::AcceptConnections);
}

TSingleInstance::~TSingleInstance()
{
  server_.close();
  if (lock_.isLocked()) lock_.unlock();
}

QString TSingleInstance::LockPath(const QString& folder)
{
  return QDir(folder).filePath("instance.lock");
}

QString TSingleInstance::SocketPath(const QString& folder)
{
  return QDir(folder).filePath("instance.sock");
}

bool TSingleInstance::Claim()
{
  if (!lock_.tryLock(0)) return false;
  // Holding the lock, any socket left behind is a dead instance's.
  QLocalServer::removeServer(SocketPath(folder_));
  return server_.listen(SocketPath(folder_));
}

void TSingleInstance::AcceptConnections()
{
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    if (!PeerIsSameUser(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // Held by the socket's connections only, so it goes with the socket.
    struct TPeer
    {
      QByteArray request;
      bool overflow = false;
    };
    auto peer = std::make_shared<TPeer>();
    auto* timer = new QTimer(socket);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, socket, [socket] { socket->abort(); });
    timer->start(PeerTimeoutMs);
    connect(socket, &QLocalSocket::readyRead, socket, [socket, peer] {
      peer->request.append(socket->readAll());
      if (peer->request.size() > MaxRequestBytes) {
        peer->overflow = true;
        socket->abort();
      }
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, timer, peer] {
      if (!peer->overflow) peer->request.append(socket->readAll());
      // Timed out or too long: nothing of it is taken.
      const bool complete =
          timer->isActive() && !peer->overflow && peer->request.size() <= MaxRequestBytes;
      timer->stop();
      socket->deleteLater();
      if (complete) emit RequestReceived(peer->request);
    });
  }
}

bool TSingleInstance::SendRequest(const QString& folder, const std::string& request, int timeoutMs)
{
  const QDeadlineTimer deadline(timeoutMs);
  const QByteArray bytes = QByteArray::fromStdString(request);
  do {
    QLocalSocket socket;
    socket.connectToServer(SocketPath(folder));
    if (socket.waitForConnected(int(std::clamp<qint64>(deadline.remainingTime(), 1, 500)))) {
      socket.write(bytes);
      bool written = socket.bytesToWrite() == 0 || socket.waitForBytesWritten(timeoutMs);
      socket.disconnectFromServer();
      if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
      return written;
    }
    // The first instance holds the lock but may not listen yet.
    QThread::msleep(50);
  } while (!deadline.hasExpired());
  return false;
}

} // namespace tsx
