#pragma once
// "Options - Bill of Materials": the export format and the currency, applied by OK and written to
// the [BoM] section of the settings file; Cancel changes nothing.
#include "bom/output/bom_options.h"
#include "framework/controls/afx_bit_btn.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;

namespace tsx {

class TDlgOptionsBoM : public QDialog
{
  Q_OBJECT

public:
  explicit TDlgOptionsBoM(QWidget* parent = nullptr);

  QGroupBox* gb1;
  TAfxBitBtn* BtnDBDisk;
  TAfxBitBtn* BtnDBEdit;
  QComboBox* cboBoMExport;
  QComboBox* cboCurrency;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;
  TAfxBitBtn* BtnDefault;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void DefaultClick();
  void OKClick();
};

// What a changed currency rebuilds (every open bill of materials), and what the supplier
// database buttons open; the program installs them, unset they do nothing.
void SetBoMOptionsActions(std::function<void()> currencyChanged, std::function<void()> editDatabase,
                          std::function<void()> updateDatabase);

// Options > Bill of Materials..., behind the options password. Answers the dialog's result.
int OptionsBoMCommand();
// The [BoM] options of the settings file made the ones in force (at start-up).
void LoadBoMOptions();

} // namespace tsx
