#pragma once
// "Options - Crocodile Clips": the stored Crocodile Clips conversion options (Settings page) and
// the component alias table (Components page), edited in the registry's working records. Nothing
// is stored before OK; OK makes the settings and aliases the program's and writes them to
// CONFIG.INI when it can be written.
#include <QDialog>

#include <cstdint>

class QLabel;
class QRadioButton;
class QStackedWidget;

namespace tsx {

class TAfxBitBtn;
class TComponentCheckList;
class TConversionSettingsPage;
class TImportComponentAliasData;
class TImportComponentList;

constexpr int32_t CrocClipOptionsHelp = 1521;
constexpr int16_t OptionsCCComponentsPage = 0;
constexpr int16_t OptionsCCSettingsPage = 1;
// The page shown last while the program runs.
extern int16_t OptionsCCPage;
// Where the default symbol column starts, at 96 dots per inch.
constexpr int OptionsCCSymbolLeft = 15 + 176;

// The alias being edited by the component dialog and its sub-dialogs; made once.
TImportComponentAliasData& CrocClipScratchAlias();

class TDlgOptionsCC : public QDialog
{
  Q_OBJECT

public:
  explicit TDlgOptionsCC(QWidget* parent = nullptr);
  // The registry whose aliases are edited; the program's own unless a test gives another.
  TDlgOptionsCC(TImportComponentList& list, QWidget* parent);

  QLabel* Label1;
  QStackedWidget* Notebook;
  TComponentCheckList* ComponentList;
  QLabel* lblComponents;
  TAfxBitBtn* BtnEditComponent;
  TConversionSettingsPage* Settings;
  QRadioButton* optComponents;
  QRadioButton* optSettings;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;
  TAfxBitBtn* BtnDefault;
  TAfxBitBtn* BtnImport; // hidden
  TAfxBitBtn* BtnExport; // hidden
  // Set by component edits, cleared on OK; Cancel asks before it throws them away.
  bool Changed = false;

  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ShowPage(int16_t page);
  void FillComponentList();
  void RedrawRow(int row);
  void ToggleRow(int row);
  void EditRow(int row);
  void BtnOKClick();
  void BtnDefaultClick();
  TImportComponentList& list_;
};

// Options > Customize > Crocodile Clips...: after the options password, the dialog, modally.
void OptionsCrocClipCommand();

} // namespace tsx
