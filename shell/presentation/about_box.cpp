/*
 * Builds the about box and shows it modally. ShowAboutBox() begins the wait cursor and the box's
 * showEvent() ends it, so whoever changes one must keep the other in step. The version text is
 * also set at showing, not in the constructor. The status text goes up before the modal run and is
 * emptied by the callback handed to RunModalAndRelease().
 */
#include "shell/presentation/about_box.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/progress.h"
#include "framework/app/version_text.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/modal_run.h"
#include "shell/presentation/presentation_pictures.h"
#include "shell/presentation/support_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace tsx {

TAboutDlg::TAboutDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("AboutDlg");
  setWindowTitle("About Tessarix");
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(12);
  Picture = new TFramedProductPicture(this);
  // The picture spans the three rows of the left column; title, version and buttons take one row
  // each on the right.
  grid->addWidget(Picture, 0, 0, 3, 1);

  imgIcon = new QLabel(this);
  imgIcon->setObjectName("imgIcon");
  imgIcon->setPixmap(ProgramIcon());
  imgIcon->setFixedSize(ProgramIconSize, ProgramIconSize);
  auto* name = new QLabel("Tessarix", this);
  QFont big = name->font();
  // Relative to the font in use: 10 points become 16.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  name->setFont(big);
  auto* title = new QHBoxLayout;
  title->setSpacing(10);
  title->addWidget(imgIcon);
  title->addWidget(name, 1);
  grid->addLayout(title, 0, 1);

  VersionLabel = new QLabel(this);
  VersionLabel->setObjectName("VersionLabel");
  // Without this the label would not paint its white Window colour.
  VersionLabel->setAutoFillBackground(true);
  QPalette white = VersionLabel->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  VersionLabel->setPalette(white);
  VersionLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  VersionLabel->setMargin(6);
  VersionLabel->setMinimumWidth(240);
  grid->addWidget(VersionLabel, 1, 1, Qt::AlignTop);
  grid->setRowStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkOK, "OK", {});
  CancelBtn->SetCancel(true);
  SupportBtn = MakeStyleButton(this, "SupportBtn", bkCustom, "&Support...", {});
  // Measured without the "&", which marks the shortcut letter and takes no room; the 24 pixels are
  // space around the text.
  SupportBtn->setMinimumWidth(SupportBtn->fontMetrics().horizontalAdvance("Support...") + 24);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(SupportBtn);
  grid->addLayout(buttons, 2, 1);
  // The form keeps the button hidden; every showing shows it.
  SupportBtn->hide();
  connect(SupportBtn, &QPushButton::clicked, this, [] { ShowSupportWindow(); });
  ManageDialogShowing(*this);
}

void TAboutDlg::showEvent(QShowEvent* event)
{
  SupportBtn->show();
  VersionLabel->setText(QString("Version ") + GetVersionText());
  QDialog::showEvent(event);
  CancelBtn->setFocus();
  EndWaitCursor();
}

void ShowAboutBox()
{
  BeginWaitCursor();
  // Made with new, not on the stack, because RunModalAndRelease() frees it.
  auto* box = new TAboutDlg(QApplication::activeWindow());
  ShowStatusText("Displays information about this version of Tessarix");
  RunModalAndRelease(box, [] { ShowStatusText(""); });
}

} // namespace tsx
