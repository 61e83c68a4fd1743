#include "framework/app/file_dialog.h"

#include <utility>

namespace tsx {

bool UseCustomDialog = false;

namespace {

// Stands in until the user interface installs its dialogs: nothing is shown, nothing chosen.
class TNoFileDialog : public TFileDialog
{
public:
  using TFileDialog::TFileDialog;
  bool Execute() override { return false; }
};

TFileDialogFactory& Factory()
{
  static TFileDialogFactory factory;
  return factory;
}

std::unique_ptr<TFileDialog> Make(TFileDialogKind kind)
{
  std::unique_ptr<TFileDialog> dialog;
  if (Factory()) dialog = Factory()(kind);
  if (!dialog) dialog = std::make_unique<TNoFileDialog>(kind);
  return dialog;
}

} // namespace

TFileDialogFactory SetFileDialogFactory(TFileDialogFactory factory)
{
  std::swap(Factory(), factory);
  return factory;
}

std::unique_ptr<TFileDialog> CreateOpenDialog()
{
  return Make(fdkOpen);
}

std::unique_ptr<TFileDialog> CreateSaveDialog()
{
  return Make(fdkSave);
}

} // namespace tsx

#include "framework/app/path_utils.h"

#include <QDir>
#include <QFileInfo>

namespace tsx {

std::vector<TFilterEntry> ParseDialogFilter(const std::string& filter)
{
  std::vector<TFilterEntry> out;
  size_t at = 0;
  std::vector<std::string> parts;
  // Empty parts are kept, so descriptions and patterns stay in step. "A|*.a|B" gives three parts,
  // and the loop below pairs the first two and drops B.
  while (at <= filter.size() && !filter.empty()) {
    const size_t bar = filter.find('|', at);
    parts.push_back(filter.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
    if (bar == std::string::npos) break;
    at = bar + 1;
  }
  for (size_t i = 0; i + 1 < parts.size(); i += 2)
    out.push_back({parts[i], parts[i + 1]});
  return out;
}

std::string ResolveTypedFileName(const std::string& typed, const std::string& folder,
                                 const std::string& defaultExt)
{
  const QString name = QString::fromStdString(typed);
  // In folder /work with the default extension zqz, "sub/../amp" becomes /work/amp and then
  // /work/amp.zqz. An absolute name ignores the folder.
  QString path =
      QFileInfo(name).isAbsolute() ? name : QDir(QString::fromStdString(folder)).filePath(name);
  path = QDir::cleanPath(path);
  if (!defaultExt.empty() && GetExtensionText(StripFolder(path.toStdString())).empty())
    path += "." + QString::fromStdString(defaultExt);
  return path.toStdString();
}

} // namespace tsx
