#pragma once
// One running instance per user. A lock file decides which process is first, so that two starts
// at the same moment cannot both serve; the first then listens on a local socket that only its
// user can reach, and later starts hand it their request there and end.
#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <string>

namespace tsx {

class TSingleInstance : public QObject
{
  Q_OBJECT
public:
  // folder: a user-only folder (InstanceRuntimeFolder).
  explicit TSingleInstance(const QString& folder, QObject* parent = nullptr);
  ~TSingleInstance() override;

  // True when this process is the first: it holds the lock and serves from now on.
  bool Claim();
  bool Serving() const { return server_.isListening(); }

  // A second start's hand-over of one request (empty: only to the front). Retries for a short,
  // bounded time while the first is still starting; answers whether the request was delivered.
  static bool SendRequest(const QString& folder, const std::string& request, int timeoutMs);

  static QString LockPath(const QString& folder);
  static QString SocketPath(const QString& folder);

  // A request longer than this is dropped whole rather than cut.
  static constexpr qsizetype MaxRequestBytes = 64 * 1024;

signals:
  // One complete request of a peer of this user, as it was sent.
  void RequestReceived(const QByteArray& request);

private:
  void AcceptConnections();

  QString folder_;
  QLockFile lock_;
  QLocalServer server_;
};

// Whether the process at the other end of a connected local socket runs as this user.
bool PeerIsSameUser(qintptr socketDescriptor);

} // namespace tsx
