#pragma once
// The "Colours" dialog: fifteen display colours of the active view and five preset schemes;
// nothing reaches the view before OK or Apply.
#include "framework/controls/afx_bit_btn.h"
#include "platform/types.h"

#include <QDialog>
#include <array>

class QComboBox;

namespace tsx {

class TAfxColourComboBox;
class TDocumentView;

// The fifteen colours in the dialog's order: paper, background, grid, pin, net, circuit line,
// circuit fill, circuit junction, back silk, solder side, component side, through, front silk,
// drill hole, board.
constexpr size_t ViewColourCount = 15;
using TViewColours = std::array<TColor, ViewColourCount>;

TViewColours ReadViewColours(const TDocumentView& view);
void WriteViewColours(const TViewColours& colours, TDocumentView& view);
// The scheme box's entries after "(Custom)": 0 Normal, 1 Real World, 2 Classic, 3 Mono,
// 4 Mono Inverted.
constexpr int ColourSchemeCount = 5;
TViewColours ColourScheme(int scheme);

class TViewColourDlg : public QDialog
{
  Q_OBJECT

public:
  explicit TViewColourDlg(QWidget* parent = nullptr);

  QComboBox* cboColourQuick;
  std::array<TAfxColourComboBox*, ViewColourCount> Boxes{};
  TAfxBitBtn* BtnOK;
  TAfxBitBtn* BtnCancel;
  TAfxBitBtn* BtnApply;
  TAfxBitBtn* BtnHelp;

  TViewColours ChosenColours() const;

private:
  void WriteToActiveView();
};

// View > Display > Colours...
void ShowColourDialog();

} // namespace tsx
