#pragma once
// "New Library": asks for the file name of a new library and accepts only a valid name of at
// most 8 characters for which no library file exists yet.
#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;

namespace tsx {

class TAfxBitBtn;

// The path of the library file for a typed name; may throw.
using TLibraryPathFor = std::function<std::string(const std::string& name)>;

constexpr int LibraryNameLength = 8;

class TAfxLibraryNew : public QDialog
{
  Q_OBJECT

public:
  explicit TAfxLibraryNew(TLibraryPathFor pathFor, QWidget* parent = nullptr);

  QLineEdit* Directory;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

  // The name as typed, in the bytes a file name is made of.
  std::string Name() const;
  // Closes with OK only for a name the user confirmed; otherwise reports and stays open.
  void OKBtnClick();

private:
  void Refuse(const std::string& message);
  TLibraryPathFor PathFor;
};

// True when a file of that name exists in its folder, whatever the case of its letters.
bool LibraryFileExists(const std::string& path);

// Runs the dialog modally; the confirmed name, or nothing after Cancel.
std::optional<std::string> RunNewLibraryDialog(TLibraryPathFor pathFor);

} // namespace tsx
