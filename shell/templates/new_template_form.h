#pragma once
// "Add Template": the file name a new template is saved under, checked before the form closes;
// Info... edits the active circuit's title and description, which the template shows.
#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;

namespace tsx {

class TAfxBitBtn;

constexpr int32_t TemplatesHelp = 1503;
constexpr int TemplateNameLength = 8; // characters of a template's file name

class TNewTemplateForm : public QDialog
{
  Q_OBJECT

public:
  explicit TNewTemplateForm(QWidget* parent = nullptr);

  // The name as typed, in the document's character set, as the messages show it.
  std::string TemplateName() const;
  // The file it names in the Template folder (a native path).
  std::string TemplatePath() const;

  QLabel* Label1;
  QLabel* NameLabel;
  QLineEdit* Directory;
  QLabel* MaxLabel;
  QLabel* Comment;
  TAfxBitBtn* BtnInfo;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void BtnOKClick();
  void BtnInfoClick();
};

} // namespace tsx
