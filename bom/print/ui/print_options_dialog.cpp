/*
 * Builds the options form at fixed positions and ties its dependent boxes together with signal
 * connections, so that settings made in code and by the user meet the same rules. A caller sets
 * the scale before the centring, because a slider move resets the centre box. The widgets are the
 * only store of the settings: FillChoice reads them back, and hiding the dialog clears none of
 * them. Each show repeats the look, placement and focus work.
 */
#include "bom/print/ui/print_options_dialog.h"

#include "bom/print/print_scale.h"
#include "bom/print/ui/print_layer_list.h"
#include "framework/app/ctl3d.h"
#include "framework/app/dialog_counter.h"
#include "framework/app/form_placement.h"
#include "framework/app/shell_look.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"
#include "framework/print/print_platform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include <algorithm>

namespace tsx {

namespace {

// Where the dialog goes from the print dialog's top-left corner, at 96 dots per inch.
constexpr int PlacementRight = 160;
constexpr int PlacementDown = 50;

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption, QRect place)
{
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(name);
  box->setGeometry(place);
  return box;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QRect place)
{
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

} // namespace

TPCBPrintOptionsDlg::TPCBPrintOptionsDlg(QWidget* parent) : QDialog(parent)
{
  setObjectName("PCBPrintOptionsDlg");
  setWindowTitle("Print Options");
  setFixedSize(469, 321);
  SetHelpContext(this, PrintDialogHelpContext);

  LayersLabel = MakeLabel(this, "LayersLabel", "&Layers:", {8, 8, 200, 16});
  LayerList = new TPrintLayerList(this);
  LayerList->setObjectName("LayerList");
  LayerList->setGeometry(8, 24, 201, 9 * MinPrintLayerRowHeight + 4);
  // The & in the label's text works only through a buddy: Alt+L then moves the focus to the list.
  LayersLabel->setBuddy(LayerList);

  SettingsGroup = new QGroupBox("Settings", this);
  SettingsGroup->setObjectName("SettingsGroup");
  SettingsGroup->setGeometry(216, 8, 245, 186);
  SettingsText = MakeLabel(SettingsGroup, "SettingsText",
                           "Specify exactly how the circuit is to be printed.", {8, 18, 229, 28});
  SettingsText->setWordWrap(true);
  // Each shortcut letter in the dialog is used once (L, E, O, B, P, I, A, V, N, C); a new caption
  // must avoid these, or the key no longer picks one control.
  optCentre = MakeCheckBox(SettingsGroup, "optCentre", "C&entre", {8, 50, 110, 17});
  optHoles = MakeCheckBox(SettingsGroup, "optHoles", "H&oles", {124, 50, 110, 17});
  optBlack =
      MakeCheckBox(SettingsGroup, "optBlack", "Print Colours in Solid &Black", {8, 72, 229, 17});
  optPads = MakeCheckBox(SettingsGroup, "optPads", "&Pads", {8, 94, 110, 17});
  optInvert =
      MakeCheckBox(SettingsGroup, "optInvert", "&Invert (White on Black)", {8, 116, 229, 17});
  optPadsOnly = MakeCheckBox(SettingsGroup, "optPadsOnly", "P&ads Only", {124, 94, 110, 17});
  optSoften =
      MakeCheckBox(SettingsGroup, "optSoften", "Soften &VazarAdiro Colour", {8, 138, 229, 17});
  optNets = MakeCheckBox(SettingsGroup, "optNets", "&Nets", {8, 160, 110, 17});

  ScaleGroup = new QGroupBox("Scale", this);
  ScaleGroup->setObjectName("ScaleGroup");
  ScaleGroup->setGeometry(216, 200, 245, 113);
  ScaleGroupText =
      MakeLabel(ScaleGroup, "ScaleGroupText",
                "Specify the scale at which the circuit is to be printed.", {8, 18, 229, 28});
  ScaleGroupText->setWordWrap(true);
  SmallerLabel = MakeLabel(ScaleGroup, "SmallerLabel", "Smaller", {8, 52, 50, 16});
  ScaleSlider = new QSlider(Qt::Horizontal, ScaleGroup);
  ScaleSlider->setObjectName("ScaleSlider");
  ScaleSlider->setGeometry(60, 48, 114, 24);
  ScaleSlider->setRange(MinPrintScaleIndex, MaxPrintScaleIndex);
  ScaleSlider->setPageStep(1);
  ScaleSlider->setTickPosition(QSlider::TicksBelow);
  LargerLabel = MakeLabel(ScaleGroup, "LargerLabel", "Larger", {178, 52, 40, 16});
  ScaleLabel = MakeLabel(ScaleGroup, "ScaleLabel", "1:1", {8, 78, 229, 16});
  ScaleLabel->setAlignment(Qt::AlignHCenter);
  QFont bold = ScaleLabel->font();
  bold.setBold(true);
  ScaleLabel->setFont(bold);
  ScaleNote = MakeLabel(ScaleGroup, "ScaleNote", "(Use slider to adjust scale)", {8, 94, 229, 16});
  ScaleNote->setAlignment(Qt::AlignHCenter);

  OKBtn = new TAfxBitBtn(this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->SetKind(bkClose);
  OKBtn->setText("&Close");
  OKBtn->setGeometry(8, 290, 77, 23);

  // Pads Only goes with Pads, Invert with solid black: the enabling follows every change, the
  // style's as well as the user's.
  connect(optPads, &QCheckBox::toggled, this, [this](bool on) {
    // A disabled box keeps its check and FillChoice would still report it, so Pads Only is cleared
    // before it is greyed.
    if (!on) optPadsOnly->setChecked(false);
    optPadsOnly->setEnabled(on);
  });
  connect(optBlack, &QCheckBox::toggled, optInvert, &QWidget::setEnabled);
  // Connected after the range is set and the label exists, since the handler writes to ScaleLabel
  // and optCentre.
  connect(ScaleSlider, &QSlider::valueChanged, this, [this](int p) { ScaleSliderChange(p); });
  // The toggled signal comes on a change alone, so the starting state is set by hand: Pads and
  // Black begin unchecked, their dependants disabled.
  optPadsOnly->setEnabled(optPads->isChecked());
  optInvert->setEnabled(optBlack->isChecked());
  UpdateCentreOption();
}

void TPCBPrintOptionsDlg::SetStyleOptions(const TPrintStyleOptions& o)
{
  LayerList->SetRows(o.Layers);
  optBlack->setChecked(o.Black);
  optHoles->setChecked(o.Holes);
  optPads->setChecked(o.Pads);
  // Tested with Pads here because the toggled handler does not run when Pads was already
  // unchecked; a style with Pads off and Pads Only on would leave a disabled box checked.
  optPadsOnly->setChecked(o.Pads && o.PadsOnly);
}

void TPCBPrintOptionsDlg::SetScaleIndex(int index)
{
  // The slider limits the index to its range and signals only a real change, which makes
  // ScaleSliderChange reset the centre box. The label therefore reads the position taken, not the
  // one asked for.
  ScaleSlider->setValue(index);
  // The label is right even when the slider did not move.
  ScaleLabel->setText(QString::fromStdString(ScaleText(ScaleSlider->value())));
  UpdateCentreOption();
}

void TPCBPrintOptionsDlg::SetCentre(bool centre)
{
  optCentre->setChecked(centre);
  UpdateCentreOption();
}

void TPCBPrintOptionsDlg::UpdateCentreOption()
{
  optCentre->setEnabled(ScaleSlider->value() == MinPrintScaleIndex);
  // Larger scales always print centred.
  if (!optCentre->isEnabled()) optCentre->setChecked(true);
}

void TPCBPrintOptionsDlg::ScaleSliderChange(int position)
{
  ScaleLabel->setText(QString::fromStdString(ScaleText(position)));
  UpdateCentreOption();
  // A move sets Centre afresh and forgets the user's earlier choice. The lowest position ends
  // enabled and unchecked, the next one up disabled and checked.
  optCentre->setChecked(position != MinPrintScaleIndex);
}

void TPCBPrintOptionsDlg::FillChoice(TPrintDialogChoice& c) const
{
  c.Layers = LayerList->Rows();
  c.Holes = optHoles->isChecked();
  c.Black = optBlack->isChecked();
  // Invert can stay checked while Black is off, so its enabled state is passed along with it. Pads
  // Only needs no such flag, being cleared with Pads.
  c.InvertEnabled = optInvert->isEnabled();
  c.Invert = optInvert->isChecked();
  c.Pads = optPads->isChecked();
  c.PadsOnly = optPadsOnly->isChecked();
  c.Centre = optCentre->isChecked();
  c.SoftenVazarAdiro = optSoften->isChecked();
  c.Nets = optNets->isChecked();
  c.ScaleIndex = ScaleSlider->value();
}

void TPCBPrintOptionsDlg::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  FormShow();
}

void TPCBPrintOptionsDlg::hideEvent(QHideEvent* event)
{
  NoteDialogHidden();
  QDialog::hideEvent(event);
}

void TPCBPrintOptionsDlg::FormShow()
{
  ApplyCtl3D(this);
  if (parentWidget())
    PlaceNearControl(this, parentWidget()->window(), PlacementRight, PlacementDown);
  if (!shownBefore_) {
    shownBefore_ = true;
    // Scaled by the screen's density but never below the minimum: 120 dots per inch gives 24 * 120
    // / 96 = 30, while 72 would give 18 and stays at 24.
    LayerList->SetRowHeight(
        std::max(MinPrintLayerRowHeight, MinPrintLayerRowHeight * logicalDpiY() / 96));
  }
  UpdateCentreOption();
  OKBtn->setDefault(true);
  OKBtn->setFocus();
  EndWaitCursor();
  optInvert->setEnabled(optBlack->isChecked());
  ApplyDialogLook(this);
  NoteDialogShown();
}

} // namespace tsx
