/*
 * Builds the page of conversion choices and moves them between its controls and a
 * TConversionOptions. LoadCustomSettings fills the controls with the page's own reactions held
 * off, so UpdateCustomControls has to follow it to grey and uncheck what the loaded choices rule
 * out. After that each change of a main choice runs the same rules again through ChoiceChanged.
 * StoreCustomSettings reads everything back, greyed controls included. CheckCustomWidth is a
 * separate step for a form to call before it closes with OK.
 */
#include "import/ui/conversion_settings_page.h"

#include "framework/app/number_fields.h"
#include "pcb/copper/pcb_units.h"
#include "pcb/copper/ui/length_field.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tsx {

namespace {

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption)
{
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(name);
  return box;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text)
{
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(name);
  return label;
}

// Positions run 0..4, so the page step is 1: Qt's default of 10 would jump from one end to the
// other.
QSlider* MakeSlider(QWidget* parent, const char* name)
{
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  slider->setRange(0, ConversionSliderMax);
  slider->setPageStep(1);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  return slider;
}

// A slider between its two end labels, with the hint that explains it on the row below.
void AddSliderRows(QGridLayout& grid, int row, QCheckBox* check, QLabel* smaller, QSlider* slider,
                   QLabel* larger, QLabel* hint)
{
  // Takes two grid rows, the given one and the next. The calls use 0 and 2, which leaves 4 as the
  // first free row for the check boxes below.
  grid.addWidget(check, row, 0);
  auto* line = new QHBoxLayout;
  line->addWidget(smaller);
  line->addWidget(slider, 1);
  line->addWidget(larger);
  grid.addLayout(line, row, 1);
  grid.addWidget(hint, row + 1, 1, Qt::AlignHCenter);
}

} // namespace

TConversionSettingsPage::TConversionSettingsPage(QWidget* parent) : QWidget(parent)
{
  setObjectName("SettingsPage");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  LayoutGroup = new QGroupBox("Components and Board Layout", this);
  LayoutGroup->setObjectName("LayoutGroup");
  auto* grid = new QGridLayout(LayoutGroup);
  optAutoPlacement = MakeCheck(LayoutGroup, "optAutoPlacement", "Auto Component &Placement:");
  PlacementSlider = MakeSlider(LayoutGroup, "PlacementSlider");
  lblPlacementSmaller = MakeLabel(LayoutGroup, "lblPlacementSmaller", "Smaller");
  lblPlacementLarger = MakeLabel(LayoutGroup, "lblPlacementLarger", "Larger");
  lblPlacementHint =
      MakeLabel(LayoutGroup, "lblPlacementHint", "(Use slider to adjust size of board)");
  AddSliderRows(*grid, 0, optAutoPlacement, lblPlacementSmaller, PlacementSlider,
                lblPlacementLarger, lblPlacementHint);
  optBoard = MakeCheck(LayoutGroup, "optBoard", "Add &VazarAdiro:");
  BoardSlider = MakeSlider(LayoutGroup, "BoardSlider");
  lblBoardSmaller = MakeLabel(LayoutGroup, "lblBoardSmaller", "Smaller");
  lblBoardLarger = MakeLabel(LayoutGroup, "lblBoardLarger", "Larger");
  lblBoardHint = MakeLabel(LayoutGroup, "lblBoardHint", "(Use slider to adjust board margin)");
  AddSliderRows(*grid, 2, optBoard, lblBoardSmaller, BoardSlider, lblBoardLarger, lblBoardHint);
  optAddLabels = MakeCheck(LayoutGroup, "optAddLabels", "&Label Components");
  grid->addWidget(optAddLabels, 4, 0, 1, 2);
  optAutoID = MakeCheck(LayoutGroup, "optAutoID", "&Number Components");
  grid->addWidget(optAutoID, 5, 0, 1, 2);
  optStyle = MakeCheck(LayoutGroup, "optStyle", "Show &Finished Layout in Style:");
  cboStyle = new QComboBox(LayoutGroup);
  cboStyle->setObjectName("cboStyle");
  // Styles are added in number order, so a combo index is the style number itself; loading and
  // storing depend on that.
  for (int style = 0; style < ConversionStyleCount; ++style)
    cboStyle->addItem(QString::fromLatin1(ConversionStyleName(style)));
  grid->addWidget(optStyle, 6, 0);
  grid->addWidget(cboStyle, 6, 1);
  layout->addWidget(LayoutGroup);

  ConnectionsGroup = new QGroupBox("Connections", this);
  ConnectionsGroup->setObjectName("ConnectionsGroup");
  auto* connections = new QGridLayout(ConnectionsGroup);
  optNoConnects = new QRadioButton("N&o Connections", ConnectionsGroup);
  optNoConnects->setObjectName("optNoConnects");
  optConnectNets = new QRadioButton("Conn&ect Nets", ConnectionsGroup);
  optConnectNets->setObjectName("optConnectNets");
  optConnectTracks = new QRadioButton("Connect &Tracks", ConnectionsGroup);
  optConnectTracks->setObjectName("optConnectTracks");
  // The three choices exclude each other, so loading needs to check only one of them and the other
  // two clear themselves.
  auto* choices = new QButtonGroup(this);
  for (QRadioButton* b : {optNoConnects, optConnectNets, optConnectTracks})
    choices->addButton(b);
  CustomW = new TLengthField(ConnectionsGroup, "CustomWEdit");
  CustomW->Up->setObjectName("CustomWSpinUp");
  CustomW->Down->setObjectName("CustomWSpinDown");
  lblUnit = MakeLabel(ConnectionsGroup, "lblUnit", "\"");
  optAutoRoute = MakeCheck(ConnectionsGroup, "optAutoRoute", "&Automatically Route Nets");
  connections->addWidget(optNoConnects, 0, 0);
  connections->addWidget(optConnectNets, 1, 0);
  connections->addWidget(optAutoRoute, 1, 1);
  connections->addWidget(optConnectTracks, 2, 0);
  auto* width = new QHBoxLayout;
  width->addWidget(CustomW->Edit);
  width->addWidget(CustomW->Up);
  width->addWidget(CustomW->Down);
  width->addWidget(lblUnit);
  width->addStretch();
  connections->addLayout(width, 2, 1);
  layout->addWidget(ConnectionsGroup);

  // toggled also fires when code changes a button, which is why loading has to be screened by
  // loading_. Moving from one radio button to another fires it twice, once for each, and the rules
  // give the same result when run again.
  for (QCheckBox* box : {optAutoPlacement, optBoard, optStyle})
    connect(box, &QCheckBox::toggled, this, [this] { ChoiceChanged(); });
  for (QRadioButton* b : {optNoConnects, optConnectNets, optConnectTracks})
    connect(b, &QRadioButton::toggled, this, [this] { ChoiceChanged(); });
  // The extra effects follow the user's clicks only, after the rules above have applied.
  connect(optConnectNets, &QRadioButton::clicked, this, [this] { ConnectNetsClicked(); });
  connect(optConnectTracks, &QRadioButton::clicked, this, [this] { ConnectTracksClicked(); });
}

void TConversionSettingsPage::LoadCustomSettings(const TConversionOptions& o)
{
  // Each setChecked below can fire toggled. The flag keeps ChoiceChanged from applying the rules
  // to a page that is still half old and half new values.
  loading_ = true;
  optAutoPlacement->setChecked(o.AutoPlace);
  PlacementSlider->setValue(o.CompactLevel);
  optBoard->setChecked(o.AddBoard);
  BoardSlider->setValue(o.BoardMargin);
  optAddLabels->setChecked(o.AddLabels);
  optAutoID->setChecked(o.AutoNumber);
  optStyle->setChecked(o.UseStyle);
  // A style number outside the list takes the nearest end: -1 shows the first style, and one past
  // the end shows the last.
  cboStyle->setCurrentIndex(std::clamp(int(o.Style), 0, ConversionStyleCount - 1));
  // AddConnections decides first: when it is off, ConnectionsAsNets is ignored and No Connections
  // is shown.
  if (!o.AddConnections)
    optNoConnects->setChecked(true);
  else if (o.ConnectionsAsNets)
    optConnectNets->setChecked(true);
  else
    optConnectTracks->setChecked(true);
  CustomW->SetValue(o.TrackWidth);
  optAutoRoute->setChecked(o.AutoRoute);
  loading_ = false;
}

// Slider positions are stored even when their check box is off, so they are still there when the
// choice is turned on again. The style is not kept that way.
void TConversionSettingsPage::StoreCustomSettings(TConversionOptions& o) const
{
  o.AutoPlace = optAutoPlacement->isChecked();
  o.CompactLevel = int16_t(PlacementSlider->value());
  o.AddBoard = optBoard->isChecked();
  o.BoardMargin = int16_t(BoardSlider->value());
  o.AddLabels = optAddLabels->isChecked();
  o.AutoNumber = optAutoID->isChecked();
  o.UseStyle = optStyle->isChecked();
  // currentIndex is -1 when the combo has no selection; that is stored as 0.
  o.Style = o.UseStyle ? int16_t(std::max(cboStyle->currentIndex(), 0)) : int16_t(0);
  // No Connections stores both flags as false, tracks only the first as true, and nets both.
  // LoadCustomSettings reads them back the same way.
  o.AddConnections = optConnectTracks->isChecked() || optConnectNets->isChecked();
  o.ConnectionsAsNets = optConnectNets->isChecked();
  // Clamped whatever connection is chosen, because CheckCustomWidth looks at the width only while
  // tracks are. A width of 2 inches left in the edit is stored as 1 inch, the upper limit.
  o.TrackWidth = std::clamp(CustomW->Value(), MinTrackWidth, MaxTrackWidth);
  o.AutoRoute = optAutoRoute->isChecked();
}

// The order matters: placement may uncheck the board outline, and the board's own slider and
// labels then follow that new state in the same pass.
void TConversionSettingsPage::UpdateCustomControls()
{
  const bool place = optAutoPlacement->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{PlacementSlider, lblPlacementSmaller,
                                                    lblPlacementLarger, lblPlacementHint, optBoard})
    w->setEnabled(place);
  if (!place) {
    // Without the blocker, unchecking would fire toggled and enter this method again through
    // ChoiceChanged. It ends with this block, so later clicks on the box are heard as usual.
    const QSignalBlocker quiet(optBoard);
    optBoard->setChecked(false);
  }
  // Read only now, so that turning placement off greys the margin slider too.
  const bool board = optBoard->isChecked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{BoardSlider, lblBoardSmaller, lblBoardLarger, lblBoardHint})
    w->setEnabled(board);
  const bool tracks = optConnectTracks->isChecked();
  CustomW->SetEnabled(tracks);
  lblUnit->setEnabled(tracks);
  // Routing needs nets to route and placed components to route between.
  const bool route = optConnectNets->isChecked() && place;
  optAutoRoute->setEnabled(route);
  // Needs no blocker, as this page listens to no signal of this box. With nets chosen but
  // placement off, route is false and the check goes.
  if (!route) optAutoRoute->setChecked(false);
  cboStyle->setEnabled(optStyle->isChecked());
}

// With tracks not chosen the edit is greyed, and bad text the user cannot reach must not hold the
// form open.
bool TConversionSettingsPage::CheckCustomWidth() const
{
  if (!optConnectTracks->isChecked()) return true;
  // The text is checked before the value, since an empty edit still reads as a width and would
  // pass the range check.
  if (!ValidateDecimalNumber(CustomW->Edit->text().toStdString(), "track width")) return false;
  return CheckTrackWidth(CustomW->Value());
}

void TConversionSettingsPage::ChoiceChanged()
{
  if (!loading_) UpdateCustomControls();
}

// With placement off the rules keep routing greyed and unchecked, so it is left alone. A click on
// Connect Nets when it is already chosen also arrives here and turns routing back on.
void TConversionSettingsPage::ConnectNetsClicked()
{
  if (loading_ || !optAutoPlacement->isChecked()) return;
  optAutoRoute->setChecked(true);
}

void TConversionSettingsPage::ConnectTracksClicked()
{
  if (loading_) return;
  // The edit is enabled by this time, which it must be to take the focus. Selecting the text lets
  // typing replace the old width.
  CustomW->Edit->setFocus();
  CustomW->Edit->selectAll();
}

} // namespace tsx
