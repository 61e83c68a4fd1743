/*
 * Lays out the general options as check boxes, fills them at each showing, and on OK applies them
 * to the main window and open views before saving. Default alters only the boxes, so nothing takes
 * effect until OK. The status bar is the exception among the options: its box follows what the
 * window shows, not the stored value. Applying compares before acting on scrolling, the status bar
 * and the tabs, so unchanged ones cause no work in the views or the layout. The password is asked
 * in the menu command, not in the function that shows the dialog.
 */
#include "shell/options/general_options_dialog.h"

#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "framework/forms/password_dialogs.h"
#include "framework/view/document_view.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/main_window/status_bar.h"
#include "shell/options/general_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

namespace tsx {

namespace {

constexpr const char* DefaultQuestion =
    "Restoring the default options will lose any custom settings. Do you wish to continue?";

// Boxes appear in the order of these calls, since each one is appended to the group's layout.
QCheckBox* MakeBox(QWidget* parent, QVBoxLayout* layout, const char* name, const char* caption)
{
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(name);
  layout->addWidget(box);
  return box;
}

// Hands back three things: the group as the result, and its label and layout through the
// references. The caller adds its boxes to that layout, below the explaining text.
QGroupBox* MakeGroup(QWidget* parent, const char* title, const char* text, QLabel*& label,
                     QVBoxLayout*& layout)
{
  auto* group = new QGroupBox(QString::fromLatin1(title), parent);
  layout = new QVBoxLayout(group);
  label = new QLabel(QString::fromLatin1(text), group);
  layout->addWidget(label);
  return group;
}

// Reaches the views of all open documents, not just the active one, and skips null views.
void ForEveryOpenView(const std::function<void(TAfxDocumentView&)>& f)
{
  ForEachDocument([&f](TAfxDocument* doc) {
    doc->ForEachView([&f](TAfxDocumentView* view) {
      if (view) f(*view);
    });
  });
}

// Also false when there is no main window or no bar. Callers that must tell this from a hidden bar
// test MainForm themselves.
bool StatusBarShown()
{
  return MainForm && MainForm->StatusBar && MainForm->StatusBar->isVisible();
}

} // namespace

// Builds the controls without values; showEvent ticks the boxes.
TDlgOptionsApp::TDlgOptionsApp(QWidget* parent) : QDialog(parent)
{
  setObjectName("DlgOptionsApp");
  setWindowTitle("Options - General");
  SetHelpContext(this, GeneralOptionsHelp);
  ManageDialogShowing(*this);
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  // Null until MakeGroup sets it through its reference parameter, so the boxes can only be added
  // after that call.
  QVBoxLayout* startup = nullptr;
  StartupGroup = MakeGroup(this, "On Startup", "Specify what happens when Tessarix is started.",
                           StartupLabel, startup);
  StartupGroup->setObjectName("StartupGroup");
  optAutoOpenPartsBin =
      MakeBox(StartupGroup, startup, "optAutoOpenPartsBin", "&Automatically Open Parts Bin");
  optStartupVorbel = MakeBox(StartupGroup, startup, "optStartupVorbel", "Show &Tip of the Day");
  optCreateNew = MakeBox(StartupGroup, startup, "optCreateNew", "&Create New (Empty) Circuit");
  left->addWidget(StartupGroup);
  QVBoxLayout* misc = nullptr;
  MiscGroup =
      MakeGroup(this, "Miscellaneous", "Specify general Tessarix preferences.", MiscLabel, misc);
  MiscGroup->setObjectName("MiscGroup");
  optInfoMsgs = MakeBox(MiscGroup, misc, "optInfoMsgs", "&Show Informational Messages");
  optLiveScroll = MakeBox(MiscGroup, misc, "optLiveScroll", "&Interactive Scrolling");
  optPartsBinResize =
      MakeBox(MiscGroup, misc, "optPartsBinResize", "Allow &Parts Bin to be Resized");
  optStatusBar = MakeBox(MiscGroup, misc, "optStatusBar", "Show Status &Bar");
  optViewTabs = MakeBox(MiscGroup, misc, "optViewTabs", "Show &Design Mode/Bill of Materials Tabs");
  left->addWidget(MiscGroup);
  left->addStretch();
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  BtnOK = MakeStyleButton(this, "BtnOK", bkOK, "OK", {});
  BtnOK->SetModalResult(mrNone); // closes once the options are applied
  BtnOK->SetDefault(true);
  BtnCancel = MakeStyleButton(this, "BtnCancel", bkCancel, "Cancel", {});
  BtnCancel->SetModalResult(mrNone); // closes through reject, modal or not
  BtnHelp = MakeStyleButton(this, "BtnHelp", bkHelp, "&Help", {});
  // "&Default" would take the tabs box's letter.
  BtnDefault = MakeStyleButton(this, "BtnDefault", bkCustom, "De&fault", {});
  for (TAfxBitBtn* b : {BtnOK, BtnCancel, BtnHelp, BtnDefault})
    right->addWidget(b);
  right->addStretch();
  layout->addLayout(right);

  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnDefault, &QPushButton::clicked, this, [this] { BtnDefaultClick(); });
}

// The boxes are set before the base class handles the event, and again at each showing, so ticks
// left over from a cancelled showing do not come back.
void TDlgOptionsApp::showEvent(QShowEvent* event)
{
  const TGeneralOptions& o = GeneralOptions;
  optInfoMsgs->setChecked(o.InfoMsgs);
  optLiveScroll->setChecked(o.LiveScroll);
  optPartsBinResize->setChecked(o.PartsBinResize);
  // What the window shows now, which is what the user knows.
  optStatusBar->setChecked(MainForm ? StatusBarShown() : o.StatusBar);
  optViewTabs->setChecked(o.ViewTabs);
  optAutoOpenPartsBin->setChecked(o.AutoOpenPartsBin);
  optStartupVorbel->setChecked(o.StartupVorbel);
  optCreateNew->setChecked(o.CreateNew);
  optInfoMsgs->setFocus();
  QDialog::showEvent(event);
}

// Only the boxes change: the status bar, for one, stays hidden or shown until OK. Any answer but
// Yes leaves the boxes as they are.
void TDlgOptionsApp::BtnDefaultClick()
{
  if (ShowMessageBox(DefaultQuestion, mkQuestion, mbYes | mbNo) != mrYes) return;
  // Interactive Scrolling is off here, though a missing key reads as on.
  optInfoMsgs->setChecked(true);
  optLiveScroll->setChecked(false);
  optPartsBinResize->setChecked(true);
  optStatusBar->setChecked(true);
  optViewTabs->setChecked(true);
  optAutoOpenPartsBin->setChecked(false);
  optStartupVorbel->setChecked(true);
  optCreateNew->setChecked(true);
}

// Saving writes the global options, so they must be applied first. The dialog closes even if the
// file could not be written, and the choices then last for this run.
void TDlgOptionsApp::BtnOKClick()
{
  ApplyGeneralOptions(*this);
  SaveGeneralOptionsToConfig();
  accept();
}

// Reads the boxes into the options and carries the visible ones out at once. The five plain
// switches are stored without comparing; scrolling, status bar and tabs are acted on only when
// they differ.
void ApplyGeneralOptions(const TDlgOptionsApp& dialog)
{
  TGeneralOptions& o = GeneralOptions;
  o.InfoMsgs = dialog.optInfoMsgs->isChecked();
  o.PartsBinResize = dialog.optPartsBinResize->isChecked();
  o.AutoOpenPartsBin = dialog.optAutoOpenPartsBin->isChecked();
  o.StartupVorbel = dialog.optStartupVorbel->isChecked();
  o.CreateNew = dialog.optCreateNew->isChecked();
  if (MainForm && MainForm->LibrarySplit)
    MainForm->LibrarySplit->SetPartsBinResize(o.PartsBinResize);
  const bool liveScroll = dialog.optLiveScroll->isChecked();
  // Three places have to agree: the stored option, the framework's switch and the views already
  // open.
  if (liveScroll != o.LiveScroll) {
    o.LiveScroll = liveScroll;
    ViewLiveScroll = liveScroll;
    ForEveryOpenView(
        [liveScroll](TAfxDocumentView& view) { SetViewScrollTracking(view, liveScroll); });
  }
  // Stands before the early return below, so it runs on each OK, whatever was changed.
  UpdateMainWindowNow();

  const bool statusBar = dialog.optStatusBar->isChecked();
  const bool viewTabs = dialog.optViewTabs->isChecked();
  // Compared with what is on screen, not with the stored option. If the option is on but the bar
  // is hidden, ticking the box gives true against false and brings the bar back; comparing with
  // the option would find no change. Without a main window the stored value has to do.
  const bool shown = MainForm ? StatusBarShown() : o.StatusBar;
  if (statusBar == shown && viewTabs == o.ViewTabs) return;
  o.StatusBar = statusBar;
  if (MainForm && MainForm->StatusBar && statusBar != shown) {
    MainForm->StatusBar->SetShown(statusBar);
    // The bar takes or frees space in the window, so the layout is renewed after its state has
    // changed.
    ApplicationHook().UpdateMainWindowLayout();
  }
  // Tested again because a change of the status bar alone also gets this far, and the views then
  // need no update.
  if (viewTabs != o.ViewTabs) {
    o.ViewTabs = viewTabs;
    ForEveryOpenView([viewTabs](TAfxDocumentView& view) { view.ShowInfoPanel(viewTabs); });
  }
}

void ShowGeneralOptionsDialog()
{
  // The wait cursor covers only the building of the dialog. It must end before exec, which does
  // not return until the dialog closes.
  BeginWaitCursor();
  TDlgOptionsApp dialog(QApplication::activeWindow());
  EndWaitCursor();
  dialog.exec();
}

// ShowGeneralOptionsDialog asks for no password itself, so a caller that uses it directly bypasses
// this check.
void OptionsGeneralCommand()
{
  if (!CheckOptionsPassword()) return;
  ShowGeneralOptionsDialog();
}

} // namespace tsx
