#pragma once
// "Edit Net": whether the selected nets are routed automatically and whether they have routing
// priority. OK sets both on every selected net under one undo step.
#include <QDialog>

class QCheckBox;
class QGroupBox;

namespace tsx {

class TAfxBitBtn;
class TAfxDocumentView;

class TDlgNet : public QDialog
{
  Q_OBJECT

public:
  explicit TDlgNet(TAfxDocumentView& view, QWidget* parent = nullptr);

  TAfxDocumentView& View;
  QGroupBox* NetGroup;
  QCheckBox* optRoute;
  QCheckBox* optPriority;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormShow();
  void OKBtnClick();
};

// Opens the dialog for the active view's selection, modally, and frees it; without an active
// view nothing happens.
void ShowNetDialog();

} // namespace tsx
