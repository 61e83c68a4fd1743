/*
 * Fills the shared print settings, either from a dialog choice or with fixed artwork values, and
 * starts the print of a view. Both fillers clear the layer flags before setting their own, so no
 * layer stays switched on from an earlier print. Both return early, with the settings untouched,
 * when the bill of materials is what prints.
 */
#include "bom/print/print_setup.h"

#include "bom/print/print_scale.h"
#include "bom/print/remembered_print_options.h"
#include "framework/app/message_box.h"
#include "framework/document/document_page.h"
#include "framework/print/print_job.h"
#include "framework/print/print_settings.h"
#include "framework/view/document_view.h"
#include "pcb/copper/pcb_layers.h"

#include <exception>

namespace tsx {

namespace {

constexpr TColor Black = RGB(0, 0, 0);
constexpr TColor White = RGB(255, 255, 255);

void Set(TPrintSettings& s, int layer, bool printed, TColor colour)
{
  s.PrintLayer[size_t(layer)] = printed;
  s.PrintColour[size_t(layer)] = colour;
}

} // namespace

TPrintViewFacts PrintViewFactsOf(const TAfxDocumentView& view)
{
  TPrintViewFacts f;
  f.LayerVisible = view.LayerVisible;
  f.LayerColours = view.LayerColours;
  f.VisibleHoleColour = HasVisibleHoleColour(view);
  return f;
}

bool PrintsBillOfMaterials(const TPrintDialogChoice& choice, const TPrintViewFacts& view)
{
  return choice.Style == BillOfMaterialsStyle ||
         (choice.Style == CurrentViewStyle && view.BillOfMaterialsMode);
}

void ApplyPrintDialogChoice(const TPrintDialogChoice& c, const TPrintViewFacts& view,
                            TPrintSettings& s, TRememberedPrintOptions& remembered)
{
  if (PrintsBillOfMaterials(c, view)) return;
  s.PrintLayer.fill(false);
  for (int row = 0; row < PrintLayerRowCount; ++row) {
    // A row number is not a layer number: row 2 stands for pass 4, and the pass is what indexes
    // the settings and the view's colours.
    const int pass = PrintLayerRowPasses[size_t(row)];
    Set(s, pass, c.Layers[size_t(row)], view.LayerColours[size_t(pass)]);
  }
  // Invert counts only while black printing is on and its box is enabled, so a ticked but disabled
  // box still gives black on white.
  const bool invert = c.Black && c.InvertEnabled && c.Invert;
  const TColor background = invert ? Black : White;
  const TColor foreground = invert ? White : Black;
  // Holes print in the view's own way only for the current view; otherwise they are gaps.
  const bool holesInColour = c.Style == CurrentViewStyle && view.VisibleHoleColour;
  Set(s, HoleLayer, c.Holes, holesInColour ? foreground : background);
  // Reads back the solder flag, so this must follow the loop that sets the rows. The layer takes
  // the page colour, not one of the view's.
  Set(s, SolderLayer2, s.PrintLayer[size_t(SolderLayer)], background);
  s.PageColour = background;
  s.SingleColourValue = foreground;
  s.SingleColour = c.Black;
  s.Mirrored = false;
  s.Pads = c.Pads;
  s.PadsOnly = c.PadsOnly;
  s.Centred = c.Centre;
  s.SoftenVazarAdiro = c.SoftenVazarAdiro;
  s.Nets = c.Nets;
  s.ShowPins = view.ShowPins;
  s.PinColour = view.PinColour;
  // Switched on whatever rows were chosen; ShowPins carries the view's own setting.
  Set(s, PinLayer, true, view.LayerColours[size_t(PinLayer)]);
  s.PrintForeground = foreground;
  s.ScaleIndex = c.ScaleIndex;
  const TRatio ratio = ScaleRatio(c.ScaleIndex);
  s.ScaleNumerator = ratio.numerator;
  s.ScaleDenominator = ratio.denominator;
  // The offset is kept outside the settings, so it has to be cleared separately.
  PrintUnit().DefaultPrintOffset = {0, 0};

  // Style, layers, holes and pads are not remembered.
  remembered.Nets = c.Nets;
  remembered.Centre = c.Centre;
  remembered.SoftenVazarAdiro = c.SoftenVazarAdiro;
  remembered.ScaleIndex = c.ScaleIndex;
  // A disabled Invert shows no choice of the user's: the last one stays.
  if (c.InvertEnabled) remembered.Invert = c.Invert;
}

bool SetupPrintOptions(const TPrintViewFacts& view, TPrintSettings& s)
{
  if (view.BillOfMaterialsMode) return true;
  s.PrintLayer.fill(false);
  for (int layer : {SolderLayer, ComponentLayer, ThroughLayer, CircuitLayer})
    Set(s, layer, true, Black);
  Set(s, HoleLayer, true, White);
  Set(s, SolderLayer2, true, White);
  // Sets only the colour; no flag is switched on here.
  s.PrintColour[size_t(DesignLayer)] = White;
  Set(s, PinLayer, true, view.LayerColours[size_t(PinLayer)]);
  s.ShowPins = view.ShowPins;
  s.PinColour = view.PinColour;
  s.PrintForeground = Black;
  s.SingleColour = true;
  s.Mirrored = false;
  s.Pads = true;
  s.PadsOnly = false;
  s.Centred = true;
  s.Nets = false;
  s.PageColour = White;
  s.SingleColourValue = Black;
  s.ScaleIndex = 0;
  s.ScaleNumerator = s.ScaleDenominator = 1;
  PrintUnit().DefaultPrintOffset = {0, 0};
  return false;
}

void PrintActiveView(TAfxDocumentView& view)
{
  // A view can be without a page, so the pointer is tested before its objects are.
  if (!view.Page || view.Page->Objects.empty()) {
    ShowMessageBox("Nothing to print. Print cancelled.", mkError, mbCancel);
    return;
  }
  // The callback captures nothing, so the view travels as an untyped pointer and is cast back to
  // the type passed below. Standard exceptions are caught inside it and do not pass up through the
  // function that runs it.
  RunWithHookedPrintOptions(
      [](void* printed) {
        try {
          PrintDocumentView(*static_cast<TAfxDocumentView*>(printed));
        } catch (const std::exception& e) {
          // The job is already dropped; the user must know the pages did not print.
          ShowMessageBox(e.what(), mkError, mbOK);
        }
      },
      &view);
}

} // namespace tsx
