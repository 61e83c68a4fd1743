#pragma once
// "Track Properties": the width of the selected tracks, or of new tracks when none is selected;
// in default-settings mode the width kept in the settings file.
#include "framework/controls/afx_bit_btn.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace tsx {

class TLengthField;

// The ten preset widths, in thou.
constexpr std::array<int16_t, 10> PresetTrackWidths{10, 20, 30, 40, 50, 80, 100, 150, 200, 250};

class TEditTrackDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TEditTrackDlg(QWidget* parent = nullptr);

  QGroupBox* WidthGroup;
  std::array<QRadioButton*, PresetTrackWidths.size()> optDefault{};
  QRadioButton* optCustom;
  TLengthField* CustomW;
  QLabel* lblUnit;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

  // The width the dialog started from.
  int16_t ShownWidth = 0;

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CustomChosen(bool custom);
  void OKBtnClick();
  QButtonGroup* buttons_;
};

// Edit > Properties > Track...
int ShowTrackDialog();
// Options > Default Settings > Track..., behind the options password.
void EditDefaultTrackWidth();

} // namespace tsx
