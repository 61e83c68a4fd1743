#include "import/aliases/croc_clip_options_file.h"

#include "framework/app/menu_text.h"
#include "framework/app/message_box.h"
#include "import/aliases/component_alias_ini.h"
#include "import/aliases/croc_clip_settings.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace tsx {

bool WriteCrocClipOptionsFile(const std::string& fileName, const TImportComponentList& list)
{
  const QFileInfo target(QString::fromStdString(fileName));
  // A fresh file, never the old one rewritten: an overwritten file's other sections must not
  // survive into the export, and a failure part way must not leave half of it.
  QTemporaryFile temp(target.absoluteDir().filePath(target.fileName() + ".XXXXXX"));
  temp.setAutoRemove(true);
  if (!temp.open()) return false;
  temp.close();
  // Readable as any settings file, not only as a private temporary.
  temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadOther);
  TIniFile ini(temp.fileName().toStdString());
  const bool written =
      ini.WriteString("Export", "ID", CrocClipOptionsFileId) && SaveCrocClipSettings(ini, list);
  if (!written) return false;
  if (std::rename(temp.fileName().toStdString().c_str(),
                  target.absoluteFilePath().toStdString().c_str()) != 0)
    return false;
  temp.setAutoRemove(false);
  return true;
}

bool ReadCrocClipOptionsFile(const std::string& fileName, TImportComponentList& list)
{
  const TIniFile ini(fileName);
  if (ini.ReadString("Export", "ID", "") != CrocClipOptionsFileId) {
    const std::string name = QFileInfo(QString::fromStdString(fileName)).fileName().toStdString();
    ShowMessageBox("Unable to load options: File '" + DoubleAmpersands(NativeTextToString(name)) +
                       "' is not a valid Tessarix Options file",
                   mkError, mbCancel);
    return false;
  }
  LoadComponentAliases(ini, false, list);
  return true;
}

} // namespace tsx
