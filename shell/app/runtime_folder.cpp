/*
 * Settles on one absolute path, makes the folder and then checks what really stands there; the
 * first step that fails gives an empty string.
 */
#include "shell/app/runtime_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace tsx {

QString InstanceRuntimeFolder()
{
  QString folder = qEnvironmentVariable("TSX_RUNTIME_DIR");
  if (folder.isEmpty()) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) return {};
    folder = QDir(base).filePath("tessarix");
  }
  folder = QDir::cleanPath(QDir(folder).absolutePath());
  QDir().mkpath(QFileInfo(folder).absolutePath());
  const QByteArray native = QFile::encodeName(folder);
  // EEXIST passes because a later start finds the folder already made; the checks below then
  // decide.
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return {};
  struct stat st
  {
  };
  // lstat: a link planted in our place must not lead us into somebody else's folder.
  if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
    return {};
  // Mode 0755 has 055 set here and is narrowed to 0700.
  if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) return {};
  return folder;
}

} // namespace tsx
