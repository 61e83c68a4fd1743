#pragma once
// The print settings that the application's print-options step fills and the page's printing
// reads: which layers print and in which colours, single-colour printing, mirroring, centring,
// the page colour, the print scale and the print view's display switches.
#include "platform/types.h"

#include <array>

namespace tsx {

struct TPrintSettings
{
  std::array<bool, 18> PrintLayer{};
  std::array<TColor, 18> PrintColour{};
  bool SingleColour = true;
  TColor SingleColourValue = RGB(0, 0, 0);
  bool Mirrored = false;
  bool Centred = true;
  TColor PageColour = RGB(255, 255, 255); // white: the page is not filled
  int ScaleNumerator = 1;
  int ScaleDenominator = 1;
  // The print scale's slider position (0 to 3) that the ratio above comes from.
  int ScaleIndex = 0;
  // Flags of the print view: pads drawn, only the pads drawn, net connections drawn.
  bool Pads = true;
  bool PadsOnly = false;
  bool Nets = false;
  // The board outline's fill is lightened on paper.
  bool SoftenVazarAdiro = true;
  // Taken from the view being printed.
  bool ShowPins = true;
  TColor PinColour = RGB(255, 0, 0);
  // The colour the print view uses for its own drawing.
  TColor PrintForeground = RGB(0, 0, 0);

  // Layers 4, 8, 9, 12, 15, 5 and 17 print; the hole pass (12) and the second solder-side
  // layer (5) print in white.
  static TPrintSettings Defaults()
  {
    TPrintSettings s;
    for (int layer : {4, 8, 9, 12, 15, 5, 17}) s.PrintLayer[size_t(layer)] = true;
    s.PrintColour[12] = s.PrintColour[5] = RGB(255, 255, 255);
    return s;
  }
};

TPrintSettings& PrintSettings();

} // namespace tsx
