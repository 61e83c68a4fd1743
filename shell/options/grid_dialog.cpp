/*
 * Edits one grid setup, either that of an open view or that of the stored defaults, and
 * EditingGridDefaults decides which. FormShow fills the controls from the view or from
 * WorkingGridDefaults; the radio buttons and the number edit together hold one sub-division count;
 * OKClick checks that count and writes the controls back to where they came from. EditDefaultGrid
 * wraps this for the defaults: it copies GridDefaults to the working copy, runs the dialog, and on
 * mrOk copies back and saves. The flag has to be set before the dialog is constructed, because the
 * constructor already reads it for the help context.
 */
#include "shell/options/grid_dialog.h"

#include "framework/app/afx_app.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/number_fields.h"
#include "framework/app/progress.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/dialog_controls.h"
#include "framework/controls/help_context.h"
#include "framework/controls/number_spin_button.h"
#include "framework/document/document.h"
#include "framework/forms/password_dialogs.h"
#include "platform/ini_file.h"
#include "shell/document/tdocument_view.h"
#include "shell/options/grid_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>

namespace tsx {

bool EditingGridDefaults = false;

namespace {

constexpr int InchUnit = 0, MillimetreUnit = 1;
// Runs parallel to PresetDivisions: a caption is 10 mm divided by the count at the same index, so
// 20 gives 0.5 mm and 4 gives 2.5 mm. Reordering one of the three arrays means reordering them
// all.
constexpr const char* MetricPresetCaptions[PresetCount] = {"0.5 mm", "1 mm", "2 mm",
                                                           "2.5 mm", "5 mm", "10 mm"};
// One inch divided by the same counts: 20 gives 0.05 and 4 gives 0.25. The inch sign is added in
// SetPresetCaptions.
constexpr const char* InchPresetNumbers[PresetCount] = {"0.05", "0.1", "0.2", "0.25", "0.5", "1.0"};
constexpr const char* DivisionsFieldName = "number of sub-divisions";

// Sets the flag for the length of one Options Default command, cleared in every case.
class TGridDefaultsMode
{
public:
  TGridDefaultsMode() { EditingGridDefaults = true; }
  // Clears the flag rather than putting back an earlier value, so these objects must not be
  // nested.
  ~TGridDefaultsMode() { EditingGridDefaults = false; }
  // A copy's destructor would clear the flag while the first object still needs it.
  TGridDefaultsMode(const TGridDefaultsMode&) = delete;
  TGridDefaultsMode& operator=(const TGridDefaultsMode&) = delete;
};

} // namespace

TEditGridDlg::TEditGridDlg(TDocumentView* view, QWidget* parent) : QDialog(parent), view_(view)
{
  setObjectName("EditGridDlg");
  setFixedSize(384, 286);
  SetHelpContext(this, EditingGridDefaults ? DefaultGridDialogHelpContext : GridDialogHelpContext);

  UnitsLabel = PlaceControl(new QLabel("&Units:", this), "UnitsLabel", {16, 13, 50, 17});
  cboUnits = PlaceControl(new QComboBox(this), "cboUnits", {70, 10, 120, 22});
  cboUnits->addItems({"Inches", "Millimetres"});
  UnitsLabel->setBuddy(cboUnits);

  SpacingGroup =
      PlaceControl(new QGroupBox("Grid Spacing", this), "SpacingGroup", {8, 40, 280, 126});
  for (int i = 0; i < PresetCount; ++i) {
    // Fills column by column, three to a column: index 4 lands in column 1, row 1, at x 130 and y
    // 42.
    const int column = i / 3, row = i % 3;
    optDefault[i] =
        PlaceControl(new QRadioButton(SpacingGroup), ("optDefault" + std::to_string(i + 1)).c_str(),
                     {12 + column * 118, 20 + row * 22, 110, 20});
    optDefault[i]->installEventFilter(this);
    // The signal also comes from the button being switched off, which must not write its own count
    // into the edit.
    connect(optDefault[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) PresetChecked(i);
    });
  }
  optCustom = PlaceControl(new QRadioButton("&Custom (sub-divisions):", SpacingGroup), "optCustom",
                           {12, 92, 166, 20});
  optCustom->installEventFilter(this);
  connect(optCustom, &QRadioButton::toggled, this, [this](bool on) {
    if (on) CustomChecked();
  });
  DivisionsEdit = PlaceControl(new TAfxEdit(SpacingGroup), "DivisionsEdit", {180, 91, 34, 21});
  DivisionsEdit->setMaxLength(2);
  DivisionsSpin =
      new TNumberSpinButton(*DivisionsEdit, MinGridSubDivisions, MaxGridSubDivisions, SpacingGroup);
  PlaceControl(DivisionsSpin, "DivisionsSpin", {214, 91, 16, 21});
  lblDivisions = PlaceControl(new QLabel(SpacingGroup), "lblDivisions", {234, 94, 42, 17});

  OptionsGroup = PlaceControl(new QGroupBox("Options", this), "OptionsGroup", {8, 172, 280, 106});
  optSnap =
      PlaceControl(new QCheckBox("&Snap to Grid", OptionsGroup), "optSnap", {12, 20, 256, 20});
  optView = PlaceControl(new QCheckBox("&View Grid", OptionsGroup), "optView", {12, 40, 256, 20});
  chkForeground = PlaceControl(new QCheckBox("Draw Grid in &Front of Objects", OptionsGroup),
                               "chkForeground", {12, 60, 256, 20});
  chkObjectSnap = PlaceControl(new QCheckBox("&Intelligent Object Snapping", OptionsGroup),
                               "chkObjectSnap", {12, 80, 256, 20});

  OKBtn = MakeBitBtn(this, "OKBtn", bkOK, "OK", {298, 12, 77, 23});
  OKBtn->SetModalResult(mrNone); // closes once the choices are checked
  CancelBtn = MakeBitBtn(this, "CancelBtn", bkCancel, "Cancel", {298, 40, 77, 23});
  HelpBtn = MakeBitBtn(this, "HelpBtn", bkHelp, "&Help", {298, 76, 77, 23});
  HelpBtn->SetTag(HelpButtonTag);

  // A change of unit relabels the presets but keeps the count: 10 sub-divisions read as 0.1 inch
  // or as 1 mm.
  connect(cboUnits, &QComboBox::currentIndexChanged, this, [this] { SetPresetCaptions(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKClick(); });
  // The combo box took its first index before the signal was connected, so the captions are set
  // here once by hand.
  SetPresetCaptions();
}

void TEditGridDlg::hideEvent(QHideEvent* event)
{
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

void TEditGridDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  FormShow();
  ApplyDialogLook(this);
  EndWaitCursor();
  NoteDialogShown();
}

void TEditGridDlg::FormShow()
{
  setWindowTitle(EditingGridDefaults ? "Default Settings - Grid/Snap" : "Grid/Snap");
  CentreOverMainForm(this);
  bool metric = false;
  int divisions = 1;
  // Without a view the working defaults are used even when the flag is clear; OKClick makes the
  // same test, so reading and writing stay on the same side.
  if (EditingGridDefaults || !view_) {
    const TGridDefaults& g = WorkingGridDefaults;
    metric = g.Metric;
    optSnap->setChecked(g.Snap);
    optView->setChecked(g.View);
    chkForeground->setChecked(g.Foreground);
    chkObjectSnap->setChecked(g.ObjectSnap);
    divisions = g.SubDivisions;
  } else {
    metric = view_->GridMetric;
    optSnap->setChecked(GetSnapToGrid());
    optView->setChecked(view_->GridVisible);
    chkForeground->setChecked(view_->GridInFront);
    chkObjectSnap->setChecked(view_->ObjectSnap);
    // The X count stands for both axes; ApplyToView writes X and Y alike.
    divisions = view_->GridDivisionsX;
  }
  cboUnits->setCurrentIndex(metric ? MillimetreUnit : InchUnit);
  // The index signal stays silent when the index does not change, so the captions are not left to
  // it.
  SetPresetCaptions();
  // Goes before CheckPresetFor, because Custom keeps and selects whatever the edit holds: a count
  // of 8 matches no preset and must already stand there.
  DivisionsEdit->setText(QString::number(divisions));
  CheckPresetFor(divisions);
}

void TEditGridDlg::SetPresetCaptions()
{
  const bool metric = cboUnits->currentIndex() == MillimetreUnit;
  for (int i = 0; i < PresetCount; ++i)
    optDefault[i]->setText(metric ? QString(MetricPresetCaptions[i])
                                  : QString(InchPresetNumbers[i]) + " \"");
  lblDivisions->setText(metric ? "per cm" : "per \"");
}

void TEditGridDlg::CheckPresetFor(int divisions)
{
  for (int i = 0; i < PresetCount; ++i)
    if (PresetDivisions[i] == divisions) {
      optDefault[i]->setChecked(true);
      PresetChecked(i); // also when it was checked already
      return;
    }
  optCustom->setChecked(true);
  // Called directly for the same reason as in the preset case: an already checked button emits
  // nothing.
  CustomChecked();
}

void TEditGridDlg::PresetChecked(int index)
{
  // The disabled edit mirrors the preset, so switching to Custom starts from its count, for
  // instance 5 after the third preset.
  DivisionsEdit->setText(QString::number(PresetDivisions[index]));
  for (QWidget* w : {static_cast<QWidget*>(DivisionsEdit), static_cast<QWidget*>(DivisionsSpin),
                     static_cast<QWidget*>(lblDivisions)})
    w->setEnabled(false);
}

void TEditGridDlg::CustomChecked()
{
  for (QWidget* w : {static_cast<QWidget*>(DivisionsEdit), static_cast<QWidget*>(DivisionsSpin),
                     static_cast<QWidget*>(lblDivisions)})
    w->setEnabled(true);
  DivisionsEdit->setFocus();
  DivisionsEdit->selectAll();
}

int TEditGridDlg::ChosenDivisions() const
{
  for (int i = 0; i < PresetCount; ++i)
    if (optDefault[i]->isChecked()) return PresetDivisions[i];
  // Text that is no number gives 0 here. OKClick has checked the edit before this result is
  // stored.
  return DivisionsEdit->text().toInt();
}

bool TEditGridDlg::eventFilter(QObject* watched, QEvent* event)
{
  // A double click on a preset or on Custom chooses it and presses OK.
  if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QRadioButton*>(watched)) {
    static_cast<QRadioButton*>(watched)->setChecked(true);
    // Goes through the button, so a double click on Custom meets the same number checks as a press
    // of OK.
    OKBtn->click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TEditGridDlg::OKClick()
{
  if (optCustom->isChecked()) {
    if (!ValidateWholeNumber(DivisionsEdit->text().toStdString(), DivisionsFieldName)) return;
    // Digits only, but perhaps too many for an int: "99999999999" is out of range as well.
    bool ok = false;
    const int n = DivisionsEdit->text().toInt(&ok);
    // Both limits are allowed: 1 and 40 pass, 0 and 41 bring the message and leave the dialog
    // open.
    if (!ok || n < MinGridSubDivisions || n > MaxGridSubDivisions) {
      ShowMessageBox("The number of sub-divisions must be between " +
                         std::to_string(MinGridSubDivisions) + " and " +
                         std::to_string(MaxGridSubDivisions),
                     mkError, mbCancel);
      return;
    }
  }
  if (EditingGridDefaults || !view_) {
    TGridDefaults& g = WorkingGridDefaults;
    g.Snap = optSnap->isChecked();
    g.View = optView->isChecked();
    g.Foreground = chkForeground->isChecked();
    g.ObjectSnap = chkObjectSnap->isChecked();
    g.Metric = cboUnits->currentIndex() == MillimetreUnit;
    // The narrowing loses nothing: presets reach 20 at most and a custom number has passed the
    // limit of 40.
    g.SubDivisions = int16_t(ChosenDivisions());
  } else {
    ApplyToView();
  }
  done(mrOk);
}

void TEditGridDlg::ApplyToView()
{
  TDocumentView& v = *view_;
  const bool metric = cboUnits->currentIndex() == MillimetreUnit;
  // Compared before the fields are overwritten below; afterwards the old and new values would be
  // equal and no repaint would follow.
  bool changed = metric != v.GridMetric || chkForeground->isChecked() != v.GridInFront;
  AfxApp.SetGridSnap(optSnap->isChecked());
  AfxApp.SetGridVisible(optView->isChecked());
  v.GridInFront = chkForeground->isChecked();
  v.ObjectSnap = chkObjectSnap->isChecked();
  v.GridMetric = metric;
  const int16_t divisions = int16_t(ChosenDivisions());
  if (divisions != v.GridDivisionsX) {
    v.GridDivisionsX = v.GridDivisionsY = divisions;
    changed = true;
  }
  // The base spacing follows the unit on every OK; the sub-divisions are kept apart from it.
  v.GridSpacingX = v.GridSpacingY = metric ? MetricGridSpacing : InchGridSpacing;
  // A hidden grid needs no repaint.
  if (!optView->isChecked() && !v.GridVisible) changed = false;
  if (changed) v.InvalidateAll();
}

void SaveGridDefaults()
{
  // When the check fails nothing is written, yet the new defaults stay in force in memory, as
  // EditDefaultGrid has stored them already.
  if (!CheckConfigWritable()) return;
  TWaitCursorScope wait;
  TIniFile ini(ConfigIniPath());
  const TGridDefaults& g = GridDefaults;
  ini.WriteBool(DefaultSettingsSection, "GridMetric", g.Metric);
  ini.WriteBool(DefaultSettingsSection, "GridSnap", g.Snap);
  ini.WriteBool(DefaultSettingsSection, "GridView", g.View);
  ini.WriteBool(DefaultSettingsSection, "GridForeground", g.Foreground);
  ini.WriteBool(DefaultSettingsSection, "GridObjectSnap", g.ObjectSnap);
  ini.WriteInteger(DefaultSettingsSection, "GridSubDivisions", g.SubDivisions);
}

int ShowGridDialog()
{
  auto* view = dynamic_cast<TDocumentView*>(ActiveDocumentView());
  if (!EditingGridDefaults && !view) return mrCancel;
  BeginWaitCursor(); // ended when the dialog shows
  // The active window is the parent and could take the dialog with it while exec runs; the guarded
  // pointer is then null and the delete below does nothing.
  QPointer<TEditGridDlg> form =
      new TEditGridDlg(EditingGridDefaults ? nullptr : view, QApplication::activeWindow());
  const int result = form->exec();
  ShowStatusText("");
  delete form.data();
  return result;
}

void EditDefaultGrid()
{
  if (!CheckOptionsPassword()) return;
  // Lives to the end of the function, so it spans construction, showing and OK, and the flag is
  // also cleared on the early return.
  TGridDefaultsMode mode;
  // FormShow reads the working copy, so it has to hold the current defaults before the dialog
  // opens.
  WorkingGridDefaults = GridDefaults;
  if (ShowGridDialog() != mrOk) return;
  GridDefaults = WorkingGridDefaults;
  SaveGridDefaults();
}

} // namespace tsx
