#pragma once
// File > New...: a blank circuit, one of the templates of the last scan, or the open dialog.
// The form only chooses; FileNewCommand makes what was chosen once it has closed.
#include <QDialog>

#include <cstdint>

class QLabel;
class QListWidget;

namespace tsx {

class TAfxBitBtn;

constexpr int32_t NewDocumentHelp = 1100;

class TNewDocumentForm : public QDialog
{
  Q_OBJECT

public:
  // The result of a form closed with Open...: neither accepted nor cancelled.
  static constexpr int OpenResult = 2;

  explicit TNewDocumentForm(QWidget* parent = nullptr);

  // After OK: the chosen template's place in TemplateList(), or -1 for a blank circuit.
  int ChosenTemplate() const { return chosen_; }

  QListWidget* TemplateListBox;
  QLabel* lblDesc;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;
  TAfxBitBtn* BtnOpen;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void TemplateListBoxClick(int row);
  void BtnOKClick();
  int chosen_ = -1;
};

// File > New...: the form, created under the wait cursor, and then what it chose.
void FileNewCommand();

} // namespace tsx
