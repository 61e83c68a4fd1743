#pragma once
// "Edit VazarAdiro": which of the four edges of the selected board outlines are drawn. OK sets
// them on every selected outline under one undo step.
#include <QDialog>

class QCheckBox;
class QGroupBox;

namespace tsx {

class TAfxBitBtn;
class TAfxDocumentView;

constexpr int32_t BoardDialogHelpContext = 1403;

class TDlgBoard : public QDialog
{
  Q_OBJECT

public:
  explicit TDlgBoard(TAfxDocumentView& view, QWidget* parent = nullptr);

  TAfxDocumentView& View;
  QGroupBox* BorderGroup;
  QCheckBox* optLeft;
  QCheckBox* optTop;
  QCheckBox* optRight;
  QCheckBox* optBottom;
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
void ShowBoardDialog();

} // namespace tsx
