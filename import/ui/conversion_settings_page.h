#pragma once
// The Settings page of the conversion forms: how components are placed and labelled, whether a
// board outline and a finished style are added, and how connections are made. The Make PCB custom
// form and the Circuit Diagram options show the same page; one fills it from a working copy, the
// other from the stored options.
#include "import/options/conversion_options.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace tsx {

class TLengthField;

// The sliders' range: the compaction level and the board margin, 0..4.
constexpr int ConversionSliderMax = 4;

class TConversionSettingsPage : public QWidget
{
  Q_OBJECT

public:
  explicit TConversionSettingsPage(QWidget* parent = nullptr);

  QGroupBox* LayoutGroup;
  QCheckBox* optAutoPlacement;
  QSlider* PlacementSlider;
  QLabel* lblPlacementSmaller;
  QLabel* lblPlacementLarger;
  QLabel* lblPlacementHint;
  QCheckBox* optBoard;
  QSlider* BoardSlider;
  QLabel* lblBoardSmaller;
  QLabel* lblBoardLarger;
  QLabel* lblBoardHint;
  QCheckBox* optAddLabels;
  QCheckBox* optAutoID;
  QCheckBox* optStyle;
  QComboBox* cboStyle;

  QGroupBox* ConnectionsGroup;
  QRadioButton* optNoConnects;
  QRadioButton* optConnectNets;
  QRadioButton* optConnectTracks;
  // The edit is CustomWEdit; its spin buttons are CustomWSpinUp and CustomWSpinDown.
  TLengthField* CustomW;
  QLabel* lblUnit;
  QCheckBox* optAutoRoute;

  // The options into the controls; the enabling rules are not applied (UpdateCustomControls).
  void LoadCustomSettings(const TConversionOptions& options);
  // The controls into the options; fields the page does not show keep their values. The width
  // reads as 0.010" when empty and is kept within 10..1000 thou; the style is 0 unless a finished
  // layout was asked for.
  void StoreCustomSettings(TConversionOptions& options) const;
  // Enables each control as the choices around it allow; a disabled board outline or automatic
  // routing is unchecked too.
  void UpdateCustomControls();
  // What closing with OK needs: while tracks are chosen, a decimal width within the track
  // limits. A refused width has shown its message.
  bool CheckCustomWidth() const;

private:
  void ChoiceChanged();
  void ConnectNetsClicked();
  void ConnectTracksClicked();
  bool loading_ = false;
};

} // namespace tsx
