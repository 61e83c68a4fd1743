#pragma once
// "Symbol Properties": a component symbol's number and value, with "Symbol Properties -
// Advanced" behind More... for its identification, conversion and bill-of-materials settings.
// OK checks the number (and, with automatic numbering, that the identifier is free), writes the
// fields and rebuilds the identifier and value labels.
#include "framework/controls/afx_bit_btn.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

namespace tsx {

class TAfxSymbolObj;
class TNumberSpinButton;
enum class TSymbolEditFocus : uint8_t;

constexpr int32_t SymbolPropertiesHelpContext = 1606;
constexpr int16_t MaxComponentNumber = 999;

class TGroupPropertyAdvDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TGroupPropertyAdvDlg(QWidget* parent = nullptr);

  QRadioButton* optProperties;
  QRadioButton* optBoM;
  QStackedWidget* Notebook;
  QLineEdit* NameEdit;
  QLineEdit* SymbolIdEdit;
  TAfxBitBtn* SymbolIdBtn; // "...": Select Symbol ID
  QLineEdit* PrefixEdit;
  QLineEdit* MakePcbEdit;
  TAfxBitBtn* MakePcbBtn;
  QComboBox* RotationCombo;
  QCheckBox* optGate;
  QLineEdit* GateEdit;
  TNumberSpinButton* GateSpin;
  QLabel* GateRangeLabel;
  QRadioButton* optNone;
  QRadioButton* optDBase;
  QRadioButton* optCustom;
  QLineEdit* CostEdit;
  TNumberSpinButton* CostSpin; // by one hundredth
  QLineEdit* SupplierEdit;
  QLineEdit* StockCodeEdit;
  QLineEdit* NotesEdit;
  TAfxBitBtn* CloseBtn;
  TAfxBitBtn* HelpBtn;

  // Checks the symbol ID for the database mode and the gate; on a failure the message is shown,
  // the Properties page and the field brought up, and the answer is false.
  bool ValidateAdvancedProperties();
  void UpdateAdvancedEnables();

protected:
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

private:
  void ShowPage(int page);
  void ChooseSymbolId(QLineEdit& field);
};

class TGroupPropertyDlg : public QDialog
{
  Q_OBJECT

public:
  // Edits the symbol; through a label (direct) no undo step is stored.
  TGroupPropertyDlg(TAfxSymbolObj& symbol, TSymbolEditFocus focus, bool direct,
                    QWidget* parent = nullptr);

  TAfxSymbolObj& Symbol;
  QLineEdit* NumberEdit;
  TNumberSpinButton* NumberSpin;
  QLineEdit* ValueEdit;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;
  TAfxBitBtn* PickBtn;
  TAfxBitBtn* MoreBtn;
  TGroupPropertyAdvDlg* Advanced; // owned by this dialog
  // The supplier component chosen through Pick...; empty: the database entry's default.
  std::string ComponentKey;
  // OK wrote the fields to the symbol.
  bool Changed = false;

protected:
  void showEvent(QShowEvent* event) override;

private:
  bool direct_;
  uint8_t zadevIvozizBit_ = 0;
  TSymbolEditFocus focus_;
  void LoadSymbolProperties();
  void PickComponent();
  void ApplySymbolProperties();
};

// Costs in hundredths as the dialog shows them ("12.50"); unreadable text is 0.
QString CostText(int32_t cost);
int32_t CostFromText(const QString& text);

// Edits the symbol without storing an undo step (a library item's symbol); answers whether OK
// changed it.
bool EditSymbolPropertiesDirect(TAfxSymbolObj& symbol);

// Installs the dialog behind the symbol's EditItem and EditLabel (start-up).
void InstallSymbolPropertiesDialog();

} // namespace tsx
