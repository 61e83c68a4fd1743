#pragma once
// "Layers": which of the nine user layers the active view shows, and its active layer, which is
// always shown.
#include "framework/controls/afx_bit_btn.h"

#include <QDialog>
#include <array>

class QComboBox;
class QListWidget;

namespace tsx {

class TAfxDocumentView;

// The layer of each row of the list and the combo box.
constexpr std::array<int16_t, 9> LayerRows{1, 2, 4, 8, 9, 11, 13, 14, 15};
// The row of a layer; a layer not in the list maps to the first row.
int LayerRowOf(int layer);

class TEditLayersDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TEditLayersDlg(TAfxDocumentView& view, QWidget* parent = nullptr);

  QListWidget* LayerListBox;
  QComboBox* cboActive;
  TAfxBitBtn* OKBtn;
  TAfxBitBtn* CancelBtn;
  TAfxBitBtn* HelpBtn;

  std::array<bool, LayerRows.size()> Ticks{};
  int16_t ChosenLayer = 0;

  // A click on a row's check box: toggles it, except the active layer's.
  void ToggleRow(int row);

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ActiveChosen(int row);
  void OKBtnClick();
  TAfxDocumentView& view_;
  bool pendingTick_ = false;
};

// View > Layers...
int ShowLayersDialog();
// Options > Default Settings > Layers..., behind the options password.
void EditDefaultLayers();

} // namespace tsx
