#pragma once
// "Add PCB Symbol" / "Edit PCB Symbol": one PCB symbol of a kind's alias: its name, its library
// symbol ID and where each circuit pin of each gate goes on it, with the supply connections and
// gates in the advanced properties. Edits a copy of the slot; the caller takes it on OK.
#include "import/aliases/component_alias_data.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace tsx {

class TAfxBitBtn;
class TDlgCCEditComponentAdv;

constexpr int32_t CrocClipSymbolHelp = 1524;
// Where PinList shows the gate and the PCB pin, at 96 dots per inch.
constexpr int PinListGateLeft = 154;
constexpr int PinListPcbLeft = 180;

// What OK of the symbol dialog hands over into `slot`: the pin map and priorities of the kind's
// circuit pins, the maps of gates 2..gate count, the supply and the gate count (1..8).
void TakeEditedSlot(const TImportAliasSlot& edited, int terminals, TImportAliasSlot& slot);

class TDlgOptionsCCEditComponent : public QDialog
{
  Q_OBJECT

public:
  // Edits slot `n` of the alias; for a symbol being added, n is the slot after the last, which
  // the caller has cleared.
  TDlgOptionsCCEditComponent(const TImportComponentAliasData& alias, int n,
                             QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* lblName;
  QLineEdit* EditName;
  QLabel* lblSymbolID;
  QLineEdit* SEdit;
  TAfxBitBtn* BtnSID;
  QTreeWidget* PinList;
  TAfxBitBtn* BtnEdit;
  TAfxBitBtn* BtnDetails;
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnHelp;
  TDlgCCEditComponentAdv* Advanced;

  // The edit state: the slot's maps, priorities, supply and gate count as edited so far.
  TImportAliasSlot Edit;
  int Terminals() const { return terminals_; }
  std::string EditedName() const;
  std::string EditedSymbolID() const;
  // The circuit pin (1-based) and gate of a PinList row.
  int RowPin(int row) const;
  int RowGate(int row) const;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FillPinList();
  void RedrawPinRow(int row);
  void EditPinRow();
  void BtnDetailsClick();
  void BtnSIDClick();
  void BtnOKClick();
  void TakeAdvanced();
  const TImportAliasPartClass* partClass_;
  int terminals_;
};

} // namespace tsx
