/*
 * Wraps the settings page in a form of its own for Make PCB. Each showing loads the working
 * options and then applies the enabling rules; the form itself stores nothing back. Close checks
 * the track width and then passes through done, where the mode check can still keep the form open.
 */
#include "import/ui/make_pcb_custom_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/form_placement.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "import/make_pcb/make_pcb_dialog.h"
#include "import/options/conversion_options.h"
#include "import/ui/conversion_settings_page.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tsx {

TDlgSchCustom::TDlgSchCustom(QWidget* anchor, QWidget* parent) : QDialog(parent), anchor_(anchor)
{
  setObjectName("DlgSchCustom");
  setWindowTitle("Make PCB - Custom");
  SetHelpContext(this, MakePcbHelpContext);
  ManageDialogShowing(*this, false);
  auto* layout = new QVBoxLayout(this);
  Settings = new TConversionSettingsPage(this);
  layout->addWidget(Settings);
  auto* row = new QHBoxLayout;
  row->addStretch();
  OKBtn = MakeStyleButton(this, "OKBtn", bkCustom, "&Close", {});
  OKBtn->SetDefault(true);
  row->addWidget(OKBtn);
  layout->addLayout(row);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

void TDlgSchCustom::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  if (anchor_) PlaceNearControl(this, anchor_, CustomFormOffsetX, CustomFormOffsetY);
  Settings->LoadCustomSettings(MakePcbWorkingOptions());
  // Has to follow the load, which leaves the controls' enabling untouched.
  Settings->UpdateCustomControls();
  OKBtn->SetDefault(true);
}

void TDlgSchCustom::OKBtnClick()
{
  // Only Close asks this; Escape goes through reject straight to done.
  if (!Settings->CheckCustomWidth()) return;
  accept();
}

void TDlgSchCustom::done(int result)
{
  // Every way of closing asks the mode's check, as OK does.
  if (!MakePcbModeCheck()) return;
  // Skipping this call is what keeps the form open.
  QDialog::done(result);
}

} // namespace tsx
