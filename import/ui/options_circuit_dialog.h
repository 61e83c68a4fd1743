#pragma once
// "Options - Circuit Diagram": the stored Make PCB options, which every Make PCB starts from.
// Nothing changes before OK; OK stores the settings and writes [Circuit Diagram] when CONFIG.INI
// can be written (otherwise they hold for this run only).
#include <QDialog>

#include <cstdint>

class QLabel;
class QRadioButton;
class QStackedWidget;

namespace tsx {

class TAfxBitBtn;
class TConversionSettingsPage;

constexpr int32_t CircuitDiagramOptionsHelp = 1530;
// The notebook's pages: an empty Components page, never selected, and the Settings page.
constexpr int16_t OptionsSchComponentsPage = 0;
constexpr int16_t OptionsSchSettingsPage = 1;

// The page shown last, while the program runs, and whether the dialog has yet been shown.
extern int16_t OptionsSchPage;
extern bool OptionsSchFirstShow;

class TDlgOptionsSch : public QDialog
{
  Q_OBJECT

public:
  explicit TDlgOptionsSch(QWidget* parent = nullptr);

  QLabel* Label1;
  QStackedWidget* Notebook;
  TConversionSettingsPage* Settings;
  QRadioButton* optSettings;
  QRadioButton* optGeneral; // not shown
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;
  TAfxBitBtn* BtnDefault;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void BtnOKClick();
  void BtnDefaultClick();
  void optSettingsClick();
  bool showing_ = false;
};

// Options > Customize > Circuit Diagram...: after the options password, the dialog, modally.
void OptionsCircuitCommand();

} // namespace tsx
