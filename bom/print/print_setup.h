#pragma once
// Filling the framework's print settings: from the print dialogs' choices (File > Print), or
// with the fixed artwork settings of a print without a dialog (the toolbar's Print), and the
// toolbar's print of the active view itself.
#include "bom/print/print_styles.h"
#include "platform/types.h"

#include <array>

namespace tsx {

class TAfxDocumentView;
struct TPrintSettings;
struct TRememberedPrintOptions;

// What printing takes from the view being printed. The framework's view gives the layers and
// colours; the program's view adds its mode and pins.
struct TPrintViewFacts
{
  bool BillOfMaterialsMode = false;
  std::array<bool, 18> LayerVisible{};
  std::array<TColor, 18> LayerColours{};
  // Drill holes show in a colour of their own (not white, on a desk that is not black).
  bool VisibleHoleColour = false;
  bool ShowPins = true;
  TColor PinColour = RGB(255, 0, 0);
};
// The layers, colours and hole colour of the view; the mode and pins keep their defaults.
TPrintViewFacts PrintViewFactsOf(const TAfxDocumentView& view);

// What the print dialog and its options dialog hold when OK is pressed.
struct TPrintDialogChoice
{
  int Style = CurrentViewStyle;
  TPrintLayerRows Layers{};
  bool Holes = true;
  bool Black = false;
  bool InvertEnabled = false;
  bool Invert = false;
  bool Pads = true;
  bool PadsOnly = false;
  bool Centre = true;
  bool SoftenVazarAdiro = true;
  bool Nets = false;
  int ScaleIndex = 0;
};

// True when the choice prints the bill of materials: the settings are then left alone.
bool PrintsBillOfMaterials(const TPrintDialogChoice& choice, const TPrintViewFacts& view);
// The settings and the remembered options from the choice; nothing happens for a print of the
// bill of materials. Writes no file.
void ApplyPrintDialogChoice(const TPrintDialogChoice& choice, const TPrintViewFacts& view,
                            TPrintSettings& settings, TRememberedPrintOptions& remembered);

// The settings of a print without a dialog: copper, through, circuit and holes in solid black on
// white, at 1:1, centred. Answers true (settings left alone) for a view in bill-of-materials mode.
bool SetupPrintOptions(const TPrintViewFacts& view, TPrintSettings& settings);

// The toolbar's Print: an empty page shows "Nothing to print. Print cancelled."; otherwise the
// view prints with the print options that the hook sets up in place of the dialog. A print that
// fails is reported to the user.
void PrintActiveView(TAfxDocumentView& view);

} // namespace tsx
