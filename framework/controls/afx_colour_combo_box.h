#pragma once
// A drop-down of the framework's colour list, each entry a swatch and a name, with an optional
// last entry "Custom..." that asks for any colour.
#include "framework/controls/afx_edits.h"
#include "platform/types.h"

#include <functional>

namespace tsx {

// True while SetColour selects the custom entry, so that the selection opens no colour dialog.
extern bool ColourComboSetting;

// Asks the user for a colour starting from the given one; answers false when cancelled. Tests
// install their own; the default is the platform's colour dialog.
using TColourDialogHandler = std::function<bool(TColor& colour)>;
TColourDialogHandler SetColourDialogHandler(TColourDialogHandler handler);
// Asks through the installed handler; false when cancelled (the colour is then unchanged).
bool AskForColour(TColor& colour);

constexpr int CustomColourEntry = 16;

class TAfxColourComboBox : public TAfxComboBox
{
  Q_OBJECT

public:
  explicit TAfxColourComboBox(QWidget* parent = nullptr, bool offerCustom = true);

  TColor SelectedColor() const { return selectedColor_; }
  TColor CustomColour() const { return customColour_; }
  void SetColour(TColor colour);
  // The colour an entry shows.
  TColor EntryColour(int index) const;
  QString EntryName(int index) const;
  int ItemHeight() const { return itemHeight_; }

signals:
  void ColourChosen(TColor colour);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  void EntryChosen(int index);

  TColor selectedColor_ = RGB(0, 0, 0);
  TColor customColour_ = RGB(255, 255, 255);
  int itemHeight_;
};

} // namespace tsx
