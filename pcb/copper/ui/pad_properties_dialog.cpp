/*
 * Edits style, size and hole of pads for one of three targets: all pads of a library document, the
 * default settings, or the selected pads and symbols. Two variables shared within the file,
 * LibraryDocument and the default-settings mode, pick the target and must be set before the dialog
 * is built, since its constructor already reads the values from there. The library document takes
 * precedence both when loading and on OK. On OK the fields are checked first and the target is
 * changed only when all of them pass; a refusal leaves the dialog open.
 */
#include "pcb/copper/ui/pad_properties_dialog.h"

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
#include "pcb/circuit/symbol_commands_pads.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/pcb_defaults.h"
#include "pcb/copper/pcb_pad.h"
#include "pcb/copper/pcb_units.h"
#include "pcb/copper/ui/length_field.h"
#include "platform/muldiv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace tsx {

namespace {

constexpr int32_t PadHelpContext = 1213;
constexpr int32_t DefaultPadHelpContext = 1517;
// The full 16-bit coordinate range, used so that painting the selection is not clipped.
constexpr TRect Everywhere{-32768, -32768, 32767, 32767};
// The row of "Edge Connector" in cboStyle; styles are stored as row numbers of that box.
constexpr uint8_t EdgeConnectorStyle = 3;

// The settings being edited in default-settings mode, and the document of library mode.
TPadSettings WorkingPad;
TAfxDocument* LibraryDocument = nullptr;

bool EditingDefaults()
{
  return ShapeStyleState().EditingDefaultSettings;
}

// The objects the dialog works on: pads (vias too) and component symbols.
std::vector<TAfxDocumentObj*> PadObjectsOf(const std::vector<TAfxDocumentObj*>& objects)
{
  std::vector<TAfxDocumentObj*> found;
  for (TAfxDocumentObj* o : objects)
    if (dynamic_cast<TPCBPadObj*>(o) || dynamic_cast<TAfxSymbolObj*>(o)) found.push_back(o);
  return found;
}

std::vector<TAfxDocumentObj*> LibraryObjects()
{
  std::vector<TAfxDocumentObj*> objects;
  // Only the first page is searched. The page keeps its objects; the list holds plain pointers,
  // and it is empty without a document or page.
  if (LibraryDocument)
    if (TAfxDocumentPage* page = LibraryDocument->FirstPage())
      for (auto& o : page->Objects)
        objects.push_back(o.get());
  return PadObjectsOf(objects);
}

std::vector<TAfxDocumentObj*> SelectedPadObjects()
{
  TAfxDocumentView* view = ActiveDocumentView();
  // No active view counts as nothing selected, which makes the dialog show and set the default
  // pad.
  return view ? PadObjectsOf(view->Selection) : std::vector<TAfxDocumentObj*>{};
}

// The first pad, or the first symbol with pads; nothing when there is none.
std::optional<TPadSettings> FirstPadSettings(const std::vector<TAfxDocumentObj*>& objects)
{
  for (TAfxDocumentObj* o : objects) {
    if (auto* p = dynamic_cast<TPCBPadObj*>(o))
      return TPadSettings{p->Style, p->Width, p->Height, p->Hole, p->HasHole};
    if (auto* s = dynamic_cast<TAfxSymbolObj*>(o))
      if (auto got = GetSymbolPadSettings(*s))
        return TPadSettings{got->style, got->width, got->height, got->hole, got->hasHole};
  }
  return std::nullopt;
}

void ApplyTo(TAfxDocumentObj& o, const TPadSettings& s)
{
  if (auto* p = dynamic_cast<TPCBPadObj*>(&o))
    p->SetPadAttributes(false, s.Style, s.Width, s.Height, s.Hole, s.HasHole);
  else if (auto* sym = dynamic_cast<TAfxSymbolObj*>(&o))
    ApplySymbolPadSettings(false, s.Style, s.Width, s.Height, s.Hole, s.HasHole, *sym);
}

bool DiffersFrom(TAfxDocumentObj& o, const TPadSettings& s)
{
  if (auto* p = dynamic_cast<TPCBPadObj*>(&o))
    return !(TPadSettings{p->Style, p->Width, p->Height, p->Hole, p->HasHole} == s);
  // Every pad of a symbol takes the settings, not only the first one that the dialog shows.
  if (auto* sym = dynamic_cast<TAfxSymbolObj*>(&o))
    return std::any_of(sym->Children.begin(), sym->Children.end(), [&](const auto& child) {
      // Only the symbol's own pads are compared, by the branch above; its other parts are passed
      // over. A symbol without pads therefore never differs.
      return dynamic_cast<TPCBPadObj*>(child.get()) && DiffersFrom(*child, s);
    });
  return false;
}

} // namespace

const std::vector<TPadPreset>& PadPresets()
{
  // The values are style, width, height, hole and whether there is a hole, with lengths in
  // thousandths of an inch: {2, 50, 100, 40, true} is a squashed pad 0.050" wide and 0.100" high
  // with a 0.040" hole. The order matters, as an entry's place plus one is its row in cboPreset.
  static const std::vector<TPadPreset> presets{
      {"Round 0.080\"", {0, 80, 80, 40, true}},
      {"Round 0.100\"", {0, 100, 100, 40, true}},
      {"Round 0.120\"", {0, 120, 120, 60, true}},
      {"Round 0.150\"", {0, 150, 150, 60, true}},
      {"Square 0.080\"", {1, 80, 80, 40, true}},
      {"Square 0.100\"", {1, 100, 100, 40, true}},
      {"Square 0.120\"", {1, 120, 120, 60, true}},
      {"Square 0.150\"", {1, 150, 150, 60, true}},
      {"Squashed 0.050\" by 0.100\"", {2, 50, 100, 40, true}},
      {"Squashed 0.060\" by 0.100\"", {2, 60, 100, 40, true}},
      {"Squashed 0.080\" by 0.100\"", {2, 80, 100, 40, true}},
      {"Squashed 0.080\" by 0.150\"", {2, 80, 150, 60, true}},
  };
  return presets;
}

TEditPadDlg::TEditPadDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("EditPadDlg");
  setWindowTitle(EditingDefaults() ? "Default Settings - Pad Properties" : "Pad Properties");
  auto* layout = new QVBoxLayout(this);
  cboPreset = new QComboBox(this);
  cboPreset->setObjectName("cboPreset");
  cboPreset->setMaxVisibleItems(16);
  cboPreset->addItem("(Custom)");
  for (const TPadPreset& p : PadPresets())
    cboPreset->addItem(p.Caption);
  layout->addWidget(cboPreset);

  auto* group = new QGroupBox("Custom", this);
  auto* grid = new QGridLayout(group);
  cboStyle = new QComboBox(group);
  cboStyle->setObjectName("cboStyle");
  cboStyle->addItems({"Round", "Square", "Squashed", "Edge Connector", "Surface Mount"});
  grid->addWidget(cboStyle, 0, 0, 1, 8);
  // Places the edit and its two buttons in three neighbouring cells, so a field at column 1 fills
  // columns 1 to 3 and its unit goes in column 4.
  auto addField = [&](TLengthField* f, int row, int column) {
    grid->addWidget(f->Edit, row, column);
    grid->addWidget(f->Up, row, column + 1);
    grid->addWidget(f->Down, row, column + 2);
  };
  auto* lblWidth = new QLabel("&Width:", group);
  CustomW = new TLengthField(group, "CustomWEdit");
  lblWidth->setBuddy(CustomW->Edit);
  lblBy = new QLabel("by", group);
  lblHeight = new QLabel("&Height:", group);
  CustomH = new TLengthField(group, "CustomHEdit");
  lblHeight->setBuddy(CustomH->Edit);
  grid->addWidget(lblWidth, 1, 0);
  addField(CustomW, 1, 1);
  grid->addWidget(new QLabel("\"", group), 1, 4);
  grid->addWidget(lblBy, 1, 5);
  grid->addWidget(lblHeight, 2, 0);
  addField(CustomH, 2, 1);
  grid->addWidget(new QLabel("\"", group), 2, 4);
  chkHole = new QCheckBox("H&ole:", group);
  chkHole->setObjectName("chkHole");
  CustomHole = new TLengthField(group, "CustomHoleEdit");
  lblHoleUnit = new QLabel("\"", group);
  grid->addWidget(chkHole, 3, 0);
  addField(CustomHole, 3, 1);
  grid->addWidget(lblHoleUnit, 3, 4);
  layout->addWidget(group);

  auto* row = new QHBoxLayout;
  OKBtn = MakeStyleButton(this, "OKBtn", bkOK, "OK", {});
  OKBtn->SetModalResult(mrNone); // closes only once the sizes are checked
  CancelBtn = MakeStyleButton(this, "CancelBtn", bkCancel, "Cancel", {});
  HelpBtn = MakeStyleButton(this, "HelpBtn", bkHelp, "&Help", {});
  for (auto* b : {OKBtn, CancelBtn, HelpBtn})
    row->addWidget(b);
  layout->addLayout(row);

  // Where the values come from: the library item, the working copy, or the selection.
  std::optional<TPadSettings> first;
  if (LibraryDocument)
    first = FirstPadSettings(LibraryObjects());
  else if (!EditingDefaults())
    first = FirstPadSettings(SelectedPadObjects());
  // Without a pad to read, the current default settings are shown; pressing OK with nothing
  // selected then sets that default.
  Shown = EditingDefaults() && !LibraryDocument ? WorkingPad : first.value_or(DefaultPadSettings());

  const auto& presets = PadPresets();
  const auto match = std::find_if(presets.begin(), presets.end(),
                                  [&](const TPadPreset& p) { return p.Settings == Shown; });
  if (match != presets.end()) {
    // Row 0 is "(Custom)", so the third preset is row 3. Setting the row from code does not emit
    // activated, hence the direct call that fills the fields.
    cboPreset->setCurrentIndex(int(match - presets.begin()) + 1);
    PresetChosen(cboPreset->currentIndex());
  } else {
    cboPreset->setCurrentIndex(0);
    // A style beyond the last row is shown as the last one, Surface Mount.
    cboStyle->setCurrentIndex(std::min<int>(Shown.Style, 4));
    CustomW->SetValue(Shown.Width);
    CustomH->SetValue(Shown.Height);
    CustomHole->SetValue(Shown.Hole);
  }
  // Must precede StyleChosen, which clears the tick again for styles that take no hole and enables
  // the hole field according to it.
  chkHole->setChecked(Shown.HasHole);
  StyleChosen();

  connect(cboPreset, &QComboBox::activated, this, &TEditPadDlg::PresetChosen);
  connect(cboStyle, &QComboBox::activated, this, [this] { StyleChosen(); });
  connect(chkHole, &QCheckBox::clicked, this, &TEditPadDlg::HoleClicked);
  connect(OKBtn, &QPushButton::clicked, this, &TEditPadDlg::OKBtnClick);
  ManageDialogShowing(*this);
}

void TEditPadDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  cboPreset->setFocus();
  EndWaitCursor();
}

void TEditPadDlg::PresetChosen(int index)
{
  // "(Custom)" leaves the fields as they are, as a starting point for the user's own sizes. OK
  // reads the fields and not this box, so a preset can be altered after it is chosen.
  if (index > 0) {
    const TPadSettings& s = PadPresets()[size_t(index - 1)].Settings;
    cboStyle->setCurrentIndex(s.Style);
    CustomW->SetValue(s.Width);
    CustomH->SetValue(s.Height);
    CustomHole->SetValue(s.Hole);
    chkHole->setChecked(s.HasHole);
  }
  // Needed for a preset too, because changing the style from code does not emit activated.
  StyleChosen();
}

void TEditPadDlg::StyleChosen()
{
  const int style = cboStyle->currentIndex();
  const bool height = style < 5;
  CustomH->SetEnabled(height);
  lblHeight->setEnabled(height);
  lblBy->setEnabled(height);
  // Round, Square and Squashed may have a hole; Edge Connector and Surface Mount may not.
  const bool holeAllowed = style < 3;
  chkHole->setEnabled(holeAllowed);
  // Clearing the tick makes OK store a pad without a hole. Going back to a style with holes does
  // not bring the tick back.
  if (!holeAllowed) chkHole->setChecked(false);
  // Called directly, since setChecked does not emit clicked.
  HoleClicked();
}

void TEditPadDlg::HoleClicked()
{
  // Both conditions count: the hole size can be edited only where the style allows a hole and the
  // user wants one.
  const bool on = chkHole->isEnabled() && chkHole->isChecked();
  CustomHole->SetEnabled(on);
  lblHoleUnit->setEnabled(on);
}

void TEditPadDlg::OKBtnClick()
{
  // The texts are tested as numbers before Checked tests them as lengths, and the first refusal
  // ends the attempt with nothing changed.
  if (!ValidateDecimalNumber(CustomW->Edit->text().toStdString(), "pad width") ||
      !ValidateDecimalNumber(CustomH->Edit->text().toStdString(), "pad height") ||
      !ValidateDecimalNumber(CustomHole->Edit->text().toStdString(), "hole size"))
    return;
  // A length outside what a pad can take refuses the whole OK with one message; a field the
  // style leaves disabled is not read.
  const std::optional<int16_t> width = CustomW->Checked("pad width");
  if (!width) return;
  const std::optional<int16_t> height =
      CustomH->Edit->isEnabled() ? CustomH->Checked("pad height") : width;
  if (!height) return;
  // A disabled field gives 0, which also passes the test of hole against pad below.
  const std::optional<int16_t> hole =
      CustomHole->Edit->isEnabled() ? CustomHole->Checked("hole size") : int16_t(0);
  if (!hole) return;
  TPadSettings s;
  s.Width = *width;
  s.Height = *height;
  s.Hole = *hole;
  s.HasHole = chkHole->isChecked();
  s.Style = uint8_t(std::max(0, cboStyle->currentIndex()));

  // The hole enlarged by a seventh must stay below both width and height, which leaves copper
  // around it. A hole of 70 becomes 80: a pad 80 wide is refused, one of 81 by 81 is accepted.
  if (s.Hole > 0 && s.HasHole &&
      (MulDiv(s.Hole, 8, 7) >= s.Width || MulDiv(s.Hole, 8, 7) >= s.Height)) {
    ShowMessageBox("Invalid hole size. The hole is too large for the given pad size.", mkError,
                   mbCancel);
    return;
  }
  // Equal sides pass: 50 by 50 is accepted, while 60 wide by 50 high is refused.
  if (s.Style == EdgeConnectorStyle && s.Height < s.Width) {
    ShowMessageBox(
        "Invalid pad size. The height of an edge connector pad must not be less than its width.",
        mkError, mbCancel);
    return;
  }

  if (LibraryDocument) {
    // Every pad of a whole document: an open layout keeps the change as one undo step, and OK on
    // the settings already there stores none.
    const std::vector<TAfxDocumentObj*> objects = LibraryObjects();
    if (std::any_of(objects.begin(), objects.end(),
                    [&](TAfxDocumentObj* o) { return DiffersFrom(*o, s); })) {
      // Stored while the pads still have their old settings, and once for the whole document.
      StoreUndo(LibraryDocument, "Pad Size");
      for (TAfxDocumentObj* o : objects)
        ApplyTo(*o, s);
      LibraryDocument->SetModified();
      // The change needs showing only if the active view displays this very document.
      if (TAfxDocumentView* view = ActiveDocumentView())
        if (view->Document == LibraryDocument) view->SurfaceChanged();
    }
    done(mrOk);
    return;
  }
  if (EditingDefaults()) {
    // Only the working copy changes here; EditDefaultPad stores it after the dialog returns mrOk.
    WorkingPad = s;
    done(mrOk);
    return;
  }
  const std::vector<TAfxDocumentObj*> objects = SelectedPadObjects();
  if (objects.empty()) {
    // Applies to pads added from now on; unlike EditDefaultPad, this path does not write SavedPad
    // or save it.
    SetDefaultPadSettings(s);
    if (PcbDefaults().InfoMessages)
      ShowMessageBox("No pad was selected so the default size has been set. Any pad added from "
                     "now on will take on the chosen settings.\n\nTo permanently change the pad "
                     "settings, choose Pad from the Options | Default Settings menu.",
                     mkInformation, mbOK);
    done(mrOk);
    return;
  }
  // OK on the settings already there stores no undo step, so the last real one is kept.
  const bool anyChange = std::any_of(objects.begin(), objects.end(),
                                     [&](TAfxDocumentObj* o) { return DiffersFrom(*o, s); });
  if (anyChange) {
    TAfxDocumentView* view = ActiveDocumentView();
    // Drawn while the objects still have their old sizes, before ApplyTo changes them.
    if (view) view->DrawSelectionHandles();
    StoreUndo(objects.front()->Document, "Pad Size");
    // One differing object is enough for all to be written; those that already match simply get
    // the same values again.
    for (TAfxDocumentObj* o : objects) {
      ApplyTo(*o, s);
      if (!o->GroupMember && o->Document) o->Document->SetModified();
    }
    if (view) {
      view->PaintSelection(view->GetCanvas(), Everywhere, {0, 0});
      view->SurfaceChanged();
    }
  }
  done(mrOk);
}

int ShowPadDialog()
{
  // The dialog's showEvent ends the wait cursor.
  BeginWaitCursor();
  return RunStyleDialog(new TEditPadDlg(QApplication::activeWindow()), PadHelpContext,
                        DefaultPadHelpContext);
}

void EditDefaultPad()
{
  if (!CheckOptionsPassword()) return;
  TDefaultSettingsMode mode;
  // Loaded before the dialog is built, because its constructor shows WorkingPad in this mode.
  // Cancel returns before anything is copied back, so the stored default stays as it was.
  WorkingPad = CopperSettings().SavedPad;
  if (ShowPadDialog() != mrOk) return;
  CopperSettings().SavedPad = WorkingPad;
  // The default in use is set as well as the saved one, so new pads follow the change at once.
  SetDefaultPadSettings(WorkingPad);
  SaveDefaultPadSettings();
}

// The document must stay alive until the dialog closes, as only its pointer is kept. A null
// document leaves library mode off, and the call acts like ShowPadDialog.
int ShowPadDialogFor(TAfxDocument* document)
{
  LibraryDocument = document;
  struct TClear
  {
    // Leaves library mode on every way out, an exception included; a pointer left behind would
    // send the next ordinary run to this document.
    ~TClear() { LibraryDocument = nullptr; }
  } clear;
  return ShowPadDialog();
}

} // namespace tsx
