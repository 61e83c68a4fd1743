#pragma once
// The file-name dialogs as the framework's commands see them: a title, a filter, a file name and
// options set before Execute, the chosen name read after it. The user interface installs the
// factory that makes the real dialogs; without it no dialog runs and Execute answers false.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFileDialog;

namespace tsx {

// The standard dialog options the document sets on its dialogs.
enum TFileDialogOption : uint8_t {
  fdOverwritePrompt = 0x01,
  fdHideReadOnly = 0x02,
  fdShowHelp = 0x04,
  fdPathMustExist = 0x08,
  fdFileMustExist = 0x10,
};

enum TFileDialogKind : uint8_t { fdkOpen, fdkSave };

class TFileDialog
{
public:
  explicit TFileDialog(TFileDialogKind kind) : Kind(kind) {}
  virtual ~TFileDialog() = default;

  // True when the user confirmed a name, which is then in FileName (a full path).
  virtual bool Execute() = 0;
  // The platform dialog behind it, handed to the hook's Before/After dialog calls so that the
  // application can set its folder; nil when there is none.
  virtual QFileDialog* Widget() const { return nullptr; }

  const TFileDialogKind Kind;
  std::string Title;
  // Pairs "description|pattern|description|pattern"; FilterIndex counts them from 1.
  std::string Filter;
  int FilterIndex = 1;
  std::string FileName;
  std::string InitialDir;
  // Without the dot; added to a typed name that has no extension.
  std::string DefaultExt;
  int32_t HelpContext = 0;
  uint8_t Options = 0;
  bool Ctl3D = true;
};

// Program-wide: the framework's simplified dialogs instead of the platform's. False at start; the
// application's option reader sets it.
extern bool UseCustomDialog;

using TFileDialogFactory = std::function<std::unique_ptr<TFileDialog>(TFileDialogKind kind)>;
// Returns the previous factory.
TFileDialogFactory SetFileDialogFactory(TFileDialogFactory factory);

// The simplified dialog when UseCustomDialog is on, else the platform's; never nil.
std::unique_ptr<TFileDialog> CreateOpenDialog();
std::unique_ptr<TFileDialog> CreateSaveDialog();

} // namespace tsx

namespace tsx {

struct TFilterEntry
{
  std::string description;
  std::string pattern; // one or more patterns joined by ';'
};
// The pairs of a dialog filter; a description without its pattern is dropped.
std::vector<TFilterEntry> ParseDialogFilter(const std::string& filter);

// What the user typed, as the file the dialog answers: relative to the folder, the default
// extension added when the name has none.
std::string ResolveTypedFileName(const std::string& typed, const std::string& folder,
                                 const std::string& defaultExt);

} // namespace tsx
