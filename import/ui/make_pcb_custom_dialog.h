#pragma once
// "Make PCB - Custom": the Settings page on the Make PCB working options, for one conversion only.
// It opens beside the conversion dialog and always closes with its Close button's result; the
// conversion dialog takes the settings back whatever way it closed.
#include <QDialog>

#include <cstdint>

namespace tsx {

class TAfxBitBtn;
class TConversionSettingsPage;

constexpr int32_t MakePcbHelpContext = 1041;
// Where the custom forms open from the top-left of the conversion dialog, at 96 dots per inch.
constexpr int CustomFormOffsetX = 200;
constexpr int CustomFormOffsetY = 50;

class TDlgSchCustom : public QDialog
{
  Q_OBJECT

public:
  // The form opens near `anchor` (the conversion dialog) when it is given.
  explicit TDlgSchCustom(QWidget* anchor = nullptr, QWidget* parent = nullptr);

  TConversionSettingsPage* Settings;
  TAfxBitBtn* OKBtn;

  void done(int result) override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void OKBtnClick();
  QWidget* anchor_;
};

} // namespace tsx
