#pragma once
// The about box (Help > About...): the program's icon, picture and version text, with OK and
// Support... (which opens the support window over it).
#include <QDialog>

class QLabel;

namespace tsx {

class TAfxBitBtn;
class TFramedProductPicture;

class TAboutDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TAboutDlg(QWidget* parent = nullptr);

  QLabel* imgIcon;
  TFramedProductPicture* Picture;
  QLabel* VersionLabel;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* SupportBtn;

protected:
  void showEvent(QShowEvent* event) override;
};

// Shows the about box modally under the status text that says what it is; freed afterwards.
void ShowAboutBox();

} // namespace tsx
