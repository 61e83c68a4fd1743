/*
 * Shows the editing options in a fixed-size dialog, filled from the live values at each showing
 * and copied back only on OK. Until then the controls alone hold the pending choices. OK applies
 * them, then saves, then closes, so the file receives what the program already uses. Applying
 * takes the selection handles off and puts them back around a size change, then renews the tool
 * cursors and the co-ordinates bar's unit. The menu command asks for the options password first
 * and deletes the dialog afterwards.
 */
#include "shell/options/editing_options_dialog.h"

#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/main_window_redraw.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_controls.h"
#include "framework/controls/help_context.h"
#include "framework/document/document.h"
#include "framework/document/drawing_state.h"
#include "framework/forms/password_dialogs.h"
#include "framework/view/afx_tool.h"
#include "framework/view/document_view.h"
#include "shell/main_window/coords_bar.h"
#include "shell/main_window/main_form.h"
#include "shell/options/editing_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

namespace tsx {

namespace {

// A row's index is its style number, so the order has to match the cursor style constants.
constexpr const char* CursorStyleNames[] = {"(None)",      "Pointer",   "Small Cross",
                                            "Large Cross", "Crosshair", "Target"};
// Six names for styles 0 to 5. This checks the count only; a swapped pair of names would still
// compile.
static_assert(std::size(CursorStyleNames) == MaxCursorStyle + 1);

QLabel* Text(QWidget* parent, const char* text, QRect place)
{
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  label->setWordWrap(true);
  return label;
}

// The caption sits 3 pixels below the combo's top so that the two texts line up.
QComboBox* LabelledCombo(QWidget* parent, const char* name, const char* label, int y)
{
  auto* caption = PlaceControl(new QLabel(label, parent), "", {12, y + 3, 50, 17});
  auto* combo = PlaceControl(new QComboBox(parent), name, {66, y, 130, 22});
  // With a buddy set, the caption's underlined letter moves the focus to the combo.
  caption->setBuddy(combo);
  return combo;
}

} // namespace

// Only builds the controls; their values arrive in showEvent, so nothing may rely on them before
// the dialog has been shown.
TDlgOptionsEdit::TDlgOptionsEdit(QWidget* parent) : QDialog(parent)
{
  setObjectName("DlgOptionsEdit");
  setWindowTitle("Options - Editing & Design");
  setFixedSize(434, 334);
  SetHelpContext(this, EditingOptionsHelpContext);
  Text(this, "Choose the default editing and design settings for Tessarix.", {8, 8, 418, 17});

  CursorGroup = PlaceControl(new QGroupBox("Cursor", this), "CursorGroup", {8, 32, 330, 114});
  Text(CursorGroup, "Specify the shape and style of the drawing cursor.", {12, 18, 310, 17});
  cboCursor = LabelledCombo(CursorGroup, "cboCursor", "&Style:", 40);
  for (const char* name : CursorStyleNames)
    cboCursor->addItem(name);
  optCursorSnap =
      PlaceControl(new QCheckBox("Snap to &Grid", CursorGroup), "optCursorSnap", {12, 68, 290, 20});
  optWindowsCursor = PlaceControl(new QCheckBox("Show &Windows Cursor", CursorGroup),
                                  "optWindowsCursor", {12, 88, 290, 20});

  CoordinatesGroup =
      PlaceControl(new QGroupBox("Co-ordinates", this), "CoordinatesGroup", {8, 152, 330, 74});
  Text(CoordinatesGroup, "Specify the default co-ordinate measurement unit.", {12, 18, 310, 17});
  cboUnit = LabelledCombo(CoordinatesGroup, "cboUnit", "&Unit:", 40);
  // Row 0 is inches and row 1 millimetres, the same numbers as the unit constants; filling and
  // applying use the index directly as the unit.
  cboUnit->addItems({"Inches", "Millimetres"});

  EditingGroup = PlaceControl(new QGroupBox("Editing", this), "EditingGroup", {8, 232, 330, 94});
  Text(EditingGroup, "Specify the editing and design preferences.", {12, 18, 310, 17});
  optLargeHandles = PlaceControl(new QCheckBox("Large &Editing and Resizing Handles", EditingGroup),
                                 "optLargeHandles", {12, 42, 290, 20});
  optSelectionBorder = PlaceControl(new QCheckBox("Show S&election Highlights", EditingGroup),
                                    "optSelectionBorder", {12, 64, 290, 20});

  OKBtn = MakeBitBtn(this, "OKBtn", bkOK, "OK", {348, 38, 77, 23});
  OKBtn->SetModalResult(mrNone); // closes once the options are applied and saved
  CancelBtn = MakeBitBtn(this, "CancelBtn", bkCancel, "Cancel", {348, 66, 77, 23});
  HelpBtn = MakeBitBtn(this, "HelpBtn", bkHelp, "&Help", {348, 102, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);
  DefaultBtn = MakeBitBtn(this, "DefaultBtn", bkCustom, "&Default", {348, 138, 77, 23});

  connect(OKBtn, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(DefaultBtn, &QPushButton::clicked, this, [this] { DefaultClick(); });
}

// Balances the NoteDialogShown call in showEvent; the two have to stay paired.
void TDlgOptionsEdit::hideEvent(QHideEvent* event)
{
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

void TDlgOptionsEdit::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  CentreOverMainForm(this);
  const TEditingOptions& o = EditingOptions;
  optLargeHandles->setChecked(o.LargeEditHandles);
  // This one comes from the framework's drawing state, since TEditingOptions has no field for it.
  optSelectionBorder->setChecked(DrawingState().SelectionBorder);
  cboCursor->setCurrentIndex(o.Cursor);
  optCursorSnap->setChecked(o.CursorSnap);
  optWindowsCursor->setChecked(o.WindowsCursor);
  cboUnit->setCurrentIndex(o.CoordMetric);
  OKBtn->setFocus();
  ApplyDialogLook(this);
  // Ends the wait cursor that OptionsEditingCommand began before building the dialog.
  EndWaitCursor();
  NoteDialogShown();
}

// Changes the controls only. The options stay as they are until OK, so Cancel still undoes a
// restore; any answer but Yes leaves the controls alone too.
void TDlgOptionsEdit::DefaultClick()
{
  if (ShowMessageBox("Restoring the default options will lose any custom settings. Do you wish "
                     "to continue?",
                     mkQuestion, mbYes | mbNo) != mrYes)
    return;
  // Not the style a missing key reads as: the defaults draw no cursor mark.
  optLargeHandles->setChecked(false);
  optSelectionBorder->setChecked(false);
  cboCursor->setCurrentIndex(NoCursorStyle);
  optCursorSnap->setChecked(true);
  optWindowsCursor->setChecked(false);
  cboUnit->setCurrentIndex(InchCoordinates);
}

// The dialog closes with mrOk even when CONFIG.INI could not be written, as the choices are
// already in force by then.
void TDlgOptionsEdit::OKClick()
{
  ApplyEditingOptions(*this);
  SaveEditingOptionsToConfig();
  done(mrOk);
}

void ApplyEditingOptions(const TDlgOptionsEdit& d)
{
  TEditingOptions& o = EditingOptions;
  const bool large = d.optLargeHandles->isChecked();
  const bool border = d.optSelectionBorder->isChecked();
  // The handles are touched only when their size or the highlights change. With no document window
  // open there is nothing to redraw, but the new settings are still stored.
  if (large != o.LargeEditHandles || border != DrawingState().SelectionBorder) {
    // The handles are drawn by inversion: off at the old size, on again at the new one.
    TAfxDocumentView* view = DocumentWindowCount() > 0 ? ActiveDocumentView() : nullptr;
    // Inverting twice restores the pixels only if both passes cover the same area. Going from
    // half-size 3 to 6, setting the size first would invert the larger squares here and leave the
    // old handles' traces behind.
    if (view) view->DrawSelectionHandles();
    o.LargeEditHandles = large;
    SetHandleSize(large ? LargeHandleSize : SmallHandleSize);
    DrawingState().SelectionBorder = border;
    if (view) view->DrawSelectionHandles();
  }
  // A combo with no row selected reports -1, which the clamp turns into 0, no mark.
  o.Cursor =
      int16_t(std::clamp(d.cboCursor->currentIndex(), int(NoCursorStyle), int(MaxCursorStyle)));
  o.WindowsCursor = d.optWindowsCursor->isChecked();
  o.CursorSnap = d.optCursorSnap->isChecked();
  o.CoordMetric =
      d.cboUnit->currentIndex() == MillimetreCoordinates ? MillimetreCoordinates : InchCoordinates;
  // The tools' settings change between the hide and the restore, which belong together.
  // SetToolCursor comes after ApplyToolCursorSettings so that it works from the new values.
  HideToolCursors();
  ApplyToolCursorSettings();
  SetToolCursor(ToolCursorId);
  RestoreToolCursors();
  // Without a main window or bar the unit is only stored in the options.
  if (MainForm && MainForm->CoordsBar)
    MainForm->CoordsBar->SetCoordinateUnits(o.CoordMetric == MillimetreCoordinates);
}

void OptionsEditingCommand()
{
  if (!CheckOptionsPassword()) return;
  BeginWaitCursor(); // ended when the dialog shows
  // The active window owns the dialog and could destroy it while exec runs. The QPointer then
  // turns null, and the delete below does nothing instead of freeing it twice.
  QPointer<TDlgOptionsEdit> form = new TDlgOptionsEdit(QApplication::activeWindow());
  form->exec();
  ShowStatusText("");
  delete form.data();
}

} // namespace tsx
