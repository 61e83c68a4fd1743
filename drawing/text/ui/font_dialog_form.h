#pragma once
// The font dialog of the font style commands: scalable fonts only, with style, size (4 to 99),
// underline, strikeout and colour. The name typed or chosen must name a font that exists.
#include "drawing/text/font_style_command.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace tsx {

class TAfxBitBtn;
class TAfxColourComboBox;

constexpr const char* NoSuchFontMessage =
    "There is no font with that name. Choose a font from the list of fonts.";

class TFontDlg : public QDialog
{
  Q_OBJECT

public:
  TFontDlg(const TFontChoice& font, int32_t helpContext, QWidget* parent = nullptr);

  // The dialog's font as it stands.
  TFontChoice Choice() const;

  QComboBox* FontNameCombo;
  QComboBox* FontStyleCombo;
  QSpinBox* FontSizeSpin;
  QCheckBox* UnderlineCheck;
  QCheckBox* StrikeOutCheck;
  TAfxColourComboBox* ColourCombo;
  QLabel* SampleLabel;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void OKBtnClick();
  void UpdateSample();
};

// Makes the form the one the font style commands show.
void InstallFontDialog();

} // namespace tsx
