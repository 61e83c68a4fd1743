/*
 * Lets the user edit the router's option records. Both main dialogs build the same layout
 * controls, and the Auto Route one also owns a strategy dialog, which it reads back whether or not
 * it was opened. Edits stay in the controls until a command takes the record after OK, stores it
 * in memory and then saves it. Controls must be built before they are filled, and filling ends in
 * UpdateEnabled, which overrides choices that the grid or layer rules out.
 */
#include "router/ui/route_options_dialogs.h"

#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/dialog_look.h"
#include "framework/controls/help_context.h"
#include "framework/forms/password_dialogs.h"
#include "platform/ini_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tsx {

namespace {

constexpr int AutoRouteHelp = 1505;
constexpr int RuvirIruviHelp = 1510;
constexpr const char* DefaultQuestion =
    "Restoring the default options will lose any custom settings. Do you wish to continue?";

// Gives the box a vertical layout, which Combo casts back to when it adds a row. The parts are
// made without a parent and get one when their layout joins the dialog's.
QGroupBox* Group(QVBoxLayout& layout, const char* title, const char* text)
{
  auto* box = new QGroupBox(QString::fromLatin1(title));
  auto* inner = new QVBoxLayout(box);
  inner->addWidget(new QLabel(QString::fromLatin1(text)));
  layout.addWidget(box);
  return box;
}

// The order of the items is the stored value, since Read takes the index as it is: for the layer,
// 0 is solder side, 1 component side and 2 both. Reordering them would change what existing
// options mean. `label` hands the caption back so that it can be greyed with its combo.
QComboBox* Combo(QGroupBox& box, const char* caption, std::initializer_list<const char*> items,
                 QLabel** label = nullptr)
{
  auto* row = new QHBoxLayout;
  auto* l = new QLabel(QString::fromLatin1(caption));
  auto* c = new QComboBox;
  for (const char* item : items)
    c->addItem(QString::fromLatin1(item));
  l->setBuddy(c);
  row->addWidget(l);
  row->addWidget(c);
  static_cast<QVBoxLayout*>(box.layout())->addLayout(row);
  if (label) *label = l;
  return c;
}

QPushButton* Button(QHBoxLayout& row, const char* caption)
{
  auto* b = new QPushButton(QString::fromLatin1(caption));
  row.addWidget(b);
  return b;
}

// Opens the dialog's help topic (its help context).
TAfxBitBtn* HelpButton(QHBoxLayout& row)
{
  auto* b = new TAfxBitBtn;
  b->setObjectName("HelpBtn");
  b->SetKind(bkHelp);
  b->setText("&Help");
  row.addWidget(b);
  return b;
}

} // namespace

void TRouteLayoutControls::Build(QDialog& dialog, QVBoxLayout& layout)
{
  QGroupBox* route = Group(layout, "Route", "Specify where the routes are allowed to be placed.");
  cboLayer =
      Combo(*route,
            "&Layer:", {"Route on Solder Side", "Route on Component Side", "Route on Both Sides"});
  cboGrid = Combo(*route, "&Grid:", {"0.100\" (Standard)", "0.050\" (Fine)"});
  QGroupBox* style =
      Group(layout, "Style", "Specify the style of track to be placed on the circuit.");
  cboTrack = Combo(*style, "&Track:", {"0.060\" (Thick)", "0.040\" (Standard)", "0.020\" (Thin)"},
                   &lblTrack);
  optDiag = new QCheckBox("Allow Diagonal &Routes");
  optBoard = new QCheckBox("&Keep Routes Inside Board");
  style->layout()->addWidget(optDiag);
  style->layout()->addWidget(optBoard);
  QGroupBox* vias =
      Group(layout, "Vias",
            "When routing double-sided PCBs, vias can be used to allow the route to switch sides.");
  optVia = new QCheckBox("Allow &Vias");
  vias->layout()->addWidget(optVia);
  // The handlers keep `this`, so the controls object must stay at its address once Build has run.
  QObject::connect(cboLayer, &QComboBox::currentIndexChanged, &dialog, [this] { UpdateEnabled(); });
  QObject::connect(cboGrid, &QComboBox::currentIndexChanged, &dialog, [this](int index) {
    // The fine grid had forced the 0.020" track, so going back to the standard grid picks 0.040";
    // Fill is exempt because it sets a track itself.
    if (!Filling && index == 0) cboTrack->setCurrentIndex(1);
    UpdateEnabled();
  });
}

// Values out of range fall back to solder side, standard grid and 0.040" track. Combinations that
// are not allowed are then brought into line: grid 1 with track 0 ends at track 2, and layer 0
// with vias set ends with vias off.
void TRouteLayoutControls::Fill(const TRouteLayoutOptions& o)
{
  Filling = true;
  cboLayer->setCurrentIndex(o.Layer >= 0 && o.Layer <= 2 ? o.Layer : 0);
  cboGrid->setCurrentIndex(o.Grid == 1 ? 1 : 0);
  cboTrack->setCurrentIndex(o.Track >= 0 && o.Track <= 2 ? o.Track : 1);
  optDiag->setChecked(o.UseDiagonal);
  optBoard->setChecked(o.UseBoard);
  optVia->setChecked(o.UseVias);
  // Needed although the handlers call it too: a combo already at the wanted index sends no signal,
  // and the track and vias are set after the grid and layer.
  UpdateEnabled();
  Filling = false;
}

TRouteLayoutOptions TRouteLayoutControls::Read() const
{
  TRouteLayoutOptions o;
  o.Layer = cboLayer->currentIndex();
  o.Grid = cboGrid->currentIndex();
  o.Track = cboTrack->currentIndex();
  o.UseDiagonal = optDiag->isChecked();
  o.UseBoard = optBoard->isChecked();
  o.UseVias = optVia->isChecked();
  return o;
}

// Works one way: a single side clears the vias box, and returning to both sides enables it without
// ticking it again.
void TRouteLayoutControls::UpdateEnabled()
{
  const bool standard = cboGrid->currentIndex() == 0;
  cboTrack->setEnabled(standard);
  lblTrack->setEnabled(standard);
  if (!standard) cboTrack->setCurrentIndex(2);
  const bool both = cboLayer->currentIndex() == 2;
  optVia->setEnabled(both);
  if (!both) optVia->setChecked(false);
}

TDlgOptionsARStrategy::TDlgOptionsARStrategy(QWidget* parent) : QDialog(parent)
{
  ManageDialogShowing(*this);
  setWindowTitle("Options - Auto Route - Strategy");
  SetHelpContext(this, AutoRouteHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Choose the strategy to be employed by Tessarix when automatically "
                               "routing net connections."));
  QGroupBox* order =
      Group(*layout, "Order", "Specify the order in which the net connections are routed.");
  optAdaptive = new QCheckBox("&Allow Adaptive Strategy Routing");
  optPriority = new QCheckBox("Route &Priority Nets First");
  order->layout()->addWidget(optAdaptive);
  order->layout()->addWidget(optPriority);
  cboStrategy =
      Combo(*order, "&Order:",
            {"Route Shortest Nets First", "Route Longest Nets First", "None (Ignore Net Length)"},
            &lblStrategy);
  QGroupBox* time =
      Group(*layout, "Time", "Specify the time allowed for routing each net connection.");
  auto* row = new QHBoxLayout;
  optTime = new QCheckBox("&Limit Net Routing Time:");
  CustomTEdit = new QLineEdit;
  CustomTEdit->setMaxLength(2);
  CustomTSpin = new QSpinBox;
  CustomTSpin->setRange(1, 99);
  lblSec = new QLabel("sec");
  row->addWidget(optTime);
  row->addWidget(CustomTEdit);
  row->addWidget(CustomTSpin);
  row->addWidget(lblSec);
  static_cast<QVBoxLayout*>(time->layout())->addLayout(row);
  auto* buttons = new QHBoxLayout;
  CloseBtn = Button(*buttons, "&Close");
  HelpBtn = HelpButton(*buttons);
  layout->addLayout(buttons);
  connect(optAdaptive, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
  connect(optTime, &QCheckBox::toggled, this, [this](bool on) {
    // Comes before setFocus, which has no effect on a disabled edit.
    UpdateEnabled();
    if (on) {
      CustomTEdit->setFocus();
      CustomTEdit->selectAll();
    }
  });
  // The edit holds the value that is read; the spin box only writes into it.
  connect(CustomTSpin, &QSpinBox::valueChanged, this,
          [this](int v) { CustomTEdit->setText(QString::number(v)); });
  connect(CloseBtn, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

void TDlgOptionsARStrategy::Fill(const TRoutingOptions& o)
{
  optAdaptive->setChecked(o.AdaptiveStrategy);
  optPriority->setChecked(o.UsePriority);
  cboStrategy->setCurrentIndex(o.NetStrategy >= 0 && o.NetStrategy <= 2 ? o.NetStrategy : 0);
  optTime->setChecked(o.NetTime > 0);
  if (o.NetTime > 0) {
    CustomTSpin->setValue(o.NetTime);
    // Written directly as well: for a time of 1 the spin box may already stand at 1, its minimum,
    // and then sends no change.
    CustomTEdit->setText(QString::number(o.NetTime));
  }
  UpdateEnabled();
}

void TDlgOptionsARStrategy::ReadInto(TRoutingOptions& o) const
{
  o.AdaptiveStrategy = optAdaptive->isChecked();
  o.UsePriority = optPriority->isChecked();
  o.NetStrategy = cboStrategy->currentIndex();
  o.NetTime = optTime->isChecked() ? TimeValue() : 0;
}

// Adaptive routing greys the order and priority choices, but they keep their values and ReadInto
// still reads them.
void TDlgOptionsARStrategy::UpdateEnabled()
{
  const bool ordered = !optAdaptive->isChecked();
  cboStrategy->setEnabled(ordered);
  lblStrategy->setEnabled(ordered);
  optPriority->setEnabled(ordered);
  const bool timed = optTime->isChecked();
  CustomTEdit->setEnabled(timed);
  CustomTSpin->setEnabled(timed);
  lblSec->setEnabled(timed);
}

int TDlgOptionsARStrategy::TimeValue() const
{
  const QString text = CustomTEdit->text();
  if (text.isEmpty()) return 1;
  bool ok = false;
  // The leading 0 does not change a number in base 10: "7" becomes "07" and reads as 7.
  const int v = ("0" + text).toInt(&ok);
  return ok ? v : 0;
}

// Checks the edit only while the limit is ticked. An empty edit is refused here, though TimeValue
// would read it as 1; after the message the dialog stays open for another try.
void TDlgOptionsARStrategy::CloseBtnClick()
{
  if (!optTime->isChecked()) {
    accept();
    return;
  }
  bool ok = false;
  const int v = CustomTEdit->text().trimmed().toInt(&ok);
  if (!ok || v < 1 || v > 99) {
    ShowMessageBox("Invalid time. Please enter a valid number.", mkError, mbCancel);
    return;
  }
  accept();
}

TDlgOptionsAR::TDlgOptionsAR(const TRoutingOptions& options, QWidget* parent) : QDialog(parent)
{
  ManageDialogShowing(*this);
  setWindowTitle("Options - Auto Route");
  SetHelpContext(this, AutoRouteHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel("Choose how Tessarix automatically routes the connections between components."));
  Layout.Build(*this, *layout);
  auto* buttons = new QHBoxLayout;
  OKBtn = Button(*buttons, "OK");
  CancelBtn = Button(*buttons, "Cancel");
  HelpBtn = HelpButton(*buttons);
  DefaultBtn = Button(*buttons, "&Default");
  MoreBtn = Button(*buttons, "&More...");
  layout->addLayout(buttons);
  // Made and filled now rather than on demand, because Options reads its controls even when
  // "More..." was never pressed.
  Strategy = new TDlgOptionsARStrategy(this);
  Layout.Fill(options);
  Strategy->Fill(options);
  Layout.cboLayer->setFocus();
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(DefaultBtn, &QPushButton::clicked, this, [this] { DefaultBtnClick(); });
  connect(MoreBtn, &QPushButton::clicked, this, [this] {
    TWaitCursorScope wait;
    Strategy->move(pos() + QPoint(200, 140));
    // The result is not used: edits stay in the strategy dialog's controls however it closes, and
    // this dialog's OK or Cancel decides whether they count.
    Strategy->exec();
  });
}

// Starts from a fresh record, so a field that no control sets comes back at its default, not at
// the value passed in. The cast assigns just the layout part; ReadInto adds the strategy.
TRoutingOptions TDlgOptionsAR::Options() const
{
  TRoutingOptions o;
  static_cast<TRouteLayoutOptions&>(o) = Layout.Read();
  Strategy->ReadInto(o);
  return o;
}

// Resets only the controls, including those of the strategy dialog, so Cancel afterwards still
// leaves the stored options alone.
void TDlgOptionsAR::DefaultBtnClick()
{
  if (ShowMessageBox(DefaultQuestion, mkQuestion, mbYes | mbNo) != mrYes) return;
  const TRoutingOptions defaults;
  Layout.Fill(defaults);
  Strategy->Fill(defaults);
}

TDlgOptionsST::TDlgOptionsST(const TRuvirIruviOptions& options, QWidget* parent) : QDialog(parent)
{
  ManageDialogShowing(*this);
  setWindowTitle("Options - RuvirIruvi");
  SetHelpContext(this, RuvirIruviHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel("Choose how RuvirIruvi connections between components are automatically routed."));
  Layout.Build(*this, *layout);
  auto* buttons = new QHBoxLayout;
  OKBtn = Button(*buttons, "OK");
  CancelBtn = Button(*buttons, "Cancel");
  HelpBtn = HelpButton(*buttons);
  DefaultBtn = Button(*buttons, "&Default");
  layout->addLayout(buttons);
  Layout.Fill(options);
  Layout.cboLayer->setFocus();
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(DefaultBtn, &QPushButton::clicked, this, [this] { DefaultBtnClick(); });
}

void TDlgOptionsST::DefaultBtnClick()
{
  if (ShowMessageBox(DefaultQuestion, mkQuestion, mbYes | mbNo) != mrYes) return;
  Layout.Fill(TRuvirIruviOptions{});
}

void OptionsAutoRouteCommand()
{
  if (!CheckOptionsPassword()) return;
  // Covers the building of the dialog and has to end before exec, or the wait cursor would stay
  // while the user works in it.
  BeginWaitCursor();
  TDlgOptionsAR dialog(RoutingOptions());
  EndWaitCursor();
  if (dialog.exec() != QDialog::Accepted) return;
  // Stored before the write check, so the new options hold in memory even when the configuration
  // cannot be saved.
  RoutingOptions() = dialog.Options();
  if (!CheckConfigWritable()) return;
  TWaitCursorScope wait;
  TIniFile ini(ConfigIniPath());
  SaveAutoRouteOptions(ini, RoutingOptions());
}

// Keeps the same order as OptionsAutoRouteCommand: memory first, then the file if it can be
// written.
void OptionsRuvirIruviCommand()
{
  if (!CheckOptionsPassword()) return;
  BeginWaitCursor();
  TDlgOptionsST dialog(RuvirIruviOptions());
  EndWaitCursor();
  if (dialog.exec() != QDialog::Accepted) return;
  RuvirIruviOptions() = dialog.Options();
  if (!CheckConfigWritable()) return;
  TWaitCursorScope wait;
  TIniFile ini(ConfigIniPath());
  SaveRuvirIruviOptions(ini, RuvirIruviOptions());
}

} // namespace tsx
