/*
 * Offers ten preset track widths and a custom one, and writes the chosen width to one of three
 * places: WorkingWidth while default settings are edited, the selected tracks, or the default for
 * new tracks when no track is selected. The constructor picks its starting width by the same order
 * of cases, and OKBtnClick asks for the mode and the selection again instead of keeping them.
 * EditDefaultTrackWidth loads WorkingWidth before the dialog is built and stores it only after OK.
 */
#include "pcb/copper/ui/track_width_dialog.h"

#include "drawing/shapes/style_settings.h"
#include "drawing/shapes/ui/style_dialog_runs.h"
#include "framework/app/message_box.h"
#include "framework/app/number_fields.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/dialog_look.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/forms/password_dialogs.h"
#include "framework/view/document_view.h"
#include "pcb/copper/copper_settings.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_units.h"
#include "pcb/copper/track_obj.h"
#include "pcb/copper/ui/length_field.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace tsx {

namespace {

constexpr int32_t TrackHelpContext = 1212;
constexpr int32_t DefaultTrackHelpContext = 1516;
// Negative to stay apart from the preset ids 0 to 9, and not -1, which QButtonGroup returns when
// no button is checked.
constexpr int CustomId = -2;
constexpr TRect Everywhere{-32768, -32768, 32767, 32767};

// The width being edited in default-settings mode.
int16_t WorkingWidth = 40;

bool EditingDefaults()
{
  return ShapeStyleState().EditingDefaultSettings;
}

// Tracks in selection order, other objects left out; empty without an active view. The first one
// supplies the starting width.
std::vector<TPCBTrackObj*> SelectedTracks()
{
  std::vector<TPCBTrackObj*> tracks;
  if (TAfxDocumentView* view = ActiveDocumentView())
    for (TAfxDocumentObj* o : view->Selection)
      if (auto* t = dynamic_cast<TPCBTrackObj*>(o)) tracks.push_back(t);
  return tracks;
}

} // namespace

TEditTrackDlg::TEditTrackDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("EditTrackDlg");
  setWindowTitle(EditingDefaults() ? "Default Settings - Track Properties" : "Track Properties");
  auto* layout = new QVBoxLayout(this);
  WidthGroup = new QGroupBox("Width", this);
  WidthGroup->setObjectName("WidthGroup");
  auto* grid = new QGridLayout(WidthGroup);
  buttons_ = new QButtonGroup(this);
  for (size_t i = 0; i < PresetTrackWidths.size(); ++i) {
    auto* b = new QRadioButton(QString::fromStdString(LengthToText(PresetTrackWidths[i]) + " \""),
                               WidthGroup);
    b->setObjectName(QString("optDefault%1").arg(i + 1));
    b->installEventFilter(this);
    // The id is the index into PresetTrackWidths, which OKBtnClick relies on to turn the checked
    // button back into a width.
    buttons_->addButton(b, int(i));
    // Five rows filled column by column: i = 7 lands in row 2, column 1. The custom row then goes
    // below, in row 5.
    grid->addWidget(b, int(i % 5), int(i / 5));
    optDefault[i] = b;
  }
  optCustom = new QRadioButton("&Custom:", WidthGroup);
  optCustom->setObjectName("optCustom");
  buttons_->addButton(optCustom, CustomId);
  auto* customRow = new QHBoxLayout;
  CustomW = new TLengthField(WidthGroup, "CustomWEdit");
  lblUnit = new QLabel("\"", WidthGroup);
  lblUnit->setObjectName("lblUnit");
  customRow->addWidget(optCustom);
  customRow->addWidget(CustomW->Edit);
  customRow->addWidget(CustomW->Up);
  customRow->addWidget(CustomW->Down);
  customRow->addWidget(lblUnit);
  customRow->addStretch();
  grid->addLayout(customRow, 5, 0, 1, 2);
  layout->addWidget(WidthGroup);

  auto* row = new QHBoxLayout;
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {});
  OKBtn->SetModalResult(mrNone); // closes only once the width is checked
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {});
  HelpBtn = MakeStyleButton(this, "HelpBtn", bkHelp, "&Help", {});
  for (auto* b : {OKBtn, CancelBtn, HelpBtn})
    row->addWidget(b);
  layout->addLayout(row);

  // The width: the working one, the first selected track's, or the default.
  const std::vector<TPCBTrackObj*> tracks = SelectedTracks();
  ShownWidth = EditingDefaults() ? WorkingWidth
               : !tracks.empty() ? tracks.front()->Width
                                 : PcbDefaults().DefaultTrackWidth;
  CustomW->SetValue(ShownWidth);
  // A width of 40 finds index 3 and checks that preset; 45 finds none and checks Custom.
  const auto preset = std::find(PresetTrackWidths.begin(), PresetTrackWidths.end(), ShownWidth);
  if (preset != PresetTrackWidths.end())
    optDefault[size_t(preset - PresetTrackWidths.begin())]->setChecked(true);
  else
    optCustom->setChecked(true);
  // setChecked does not emit idClicked, so the enabled state of the custom field is set here by
  // hand.
  CustomChosen(optCustom->isChecked());

  connect(buttons_, &QButtonGroup::idClicked, this, [this](int id) {
    CustomChosen(id == CustomId);
    if (id == CustomId) {
      CustomW->Edit->setFocus();
      CustomW->Edit->selectAll();
    }
  });
  connect(OKBtn, &QPushButton::clicked, this, &TEditTrackDlg::OKBtnClick);
  ManageDialogShowing(*this);
}

void TEditTrackDlg::CustomChosen(bool custom)
{
  CustomW->SetEnabled(custom);
  lblUnit->setEnabled(custom);
}

void TEditTrackDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  WidthGroup->setFocus();
  // Ends the wait cursor begun in ShowTrackDialog, now that the dialog is appearing.
  EndWaitCursor();
}

bool TEditTrackDlg::eventFilter(QObject* watched, QEvent* event)
{
  // A double click on a preset confirms the dialog.
  if (event->type() == QEvent::MouseButtonDblClick) {
    // The first click of the pair has already checked the preset, so OKBtnClick reads the one
    // double-clicked.
    OKBtn->click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TEditTrackDlg::OKBtnClick()
{
  int16_t w = 0;
  const int id = buttons_->checkedId();
  if (id >= 0) {
    w = PresetTrackWidths[size_t(id)];
  } else {
    // Returning without done() leaves the dialog open with the text still there to correct;
    // nothing has been written yet.
    if (!ValidateDecimalNumber(CustomW->Edit->text().toStdString(), "track width")) return;
    // One message for a refused width, whichever check refuses it.
    const std::optional<int16_t> custom = CustomW->Checked("track width");
    if (!custom) return;
    w = *custom;
  }
  w = std::clamp(w, MinTrackWidth, MaxTrackWidth);

  if (EditingDefaults()) {
    WorkingWidth = w;
    done(mrOk);
    return;
  }
  TAfxDocumentView* view = ActiveDocumentView();
  const std::vector<TPCBTrackObj*> tracks = SelectedTracks();
  if (tracks.empty()) {
    PcbDefaults().DefaultTrackWidth = w;
    if (PcbDefaults().InfoMessages)
      ShowMessageBox("No track was selected so the default width has been set. Any track added "
                     "from now on will take on the chosen width.",
                     mkInformation, mbOK);
    done(mrOk);
    return;
  }
  // OK on the widths already there stores no undo step, so the last real one is kept.
  const bool anyChange = std::any_of(tracks.begin(), tracks.end(), [w](const TPCBTrackObj* t) {
    // DrawingWidth counts too: a track with the right Width but a drawing width that does not
    // match it is still brought into line.
    return t->Width != w || t->DrawingWidth != ThouToWidthUnits(w);
  });
  if (anyChange) {
    if (view) view->DrawSelectionHandles();
    // Stored before the loop, while the tracks still have their old widths.
    StoreUndo(tracks.front()->Document, "Track Width");
    for (TPCBTrackObj* t : tracks) {
      // Invalidated before and after the change, because the old and the new width cover different
      // areas.
      t->Invalidate();
      t->Width = w;
      t->DrawingWidth = ThouToWidthUnits(w);
      t->Invalidate();
      if (!t->GroupMember && t->Document) t->Document->SetModified();
    }
    if (view) {
      view->PaintSelection(view->GetCanvas(), Everywhere, {0, 0});
      view->SurfaceChanged();
    }
  }
  done(mrOk);
}

int ShowTrackDialog()
{
  BeginWaitCursor();
  return RunStyleDialog(new TEditTrackDlg(QApplication::activeWindow()), TrackHelpContext,
                        DefaultTrackHelpContext);
}

void EditDefaultTrackWidth()
{
  if (!CheckOptionsPassword()) return;
  TDefaultSettingsMode mode;
  // Loaded before ShowTrackDialog because the constructor reads WorkingWidth for its starting
  // width. After Cancel the saved width and the default stay as they were.
  WorkingWidth = CopperSettings().SavedTrackWidth;
  if (ShowTrackDialog() != mrOk) return;
  CopperSettings().SavedTrackWidth = WorkingWidth;
  PcbDefaults().DefaultTrackWidth = WorkingWidth;
  SaveDefaultTrackWidth();
}

} // namespace tsx
