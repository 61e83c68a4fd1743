#pragma once
// The twelve named display styles (which layers a view shows, in which colours, and how pads and
// pins are drawn) and how a view is put into one or found to show one.
#include "platform/types.h"

#include <array>
#include <cstdint>
#include <string>

namespace tsx {

class TDocumentView;

constexpr int16_t DisplayStyleCount = 12;
// The two group headings of the style list, which apply the first style beneath them.
constexpr int16_t SingleSidedHeading = 3;
constexpr int16_t DoubleSidedHeading = 7;

// A view's display settings as a style sees them.
struct TDisplayStyle
{
  int16_t ActiveLayer = 0;
  TColor GridColour = 0;
  std::array<bool, 18> LayerVisible{};
  std::array<TColor, 18> LayerColour{};
  TColor PaperColour = 0;
  TColor BackgroundColour = 0;
  TColor PinColour = 0;
  bool ShowPads = false;
  bool ShowPadsOnly = false;
  TColor JunctionColour = 0;
  bool ShowPins = false;
  bool PinsInsideSymbols = false;
  bool PinNumbers = false;
};

// The style list's text of style n, and its description; empty outside 0..11.
std::string DisplayStyleName(int16_t n);
std::string DisplayStyleDescription(int16_t n);

// Fills the record with style n over what it holds: settings the style does not define keep
// their values, and a number outside 0..11 sets only the common part.
void BuildDisplayStyle(int16_t n, TDisplayStyle& style);
TDisplayStyle ReadDisplayStyle(const TDocumentView& view);
// Whether two records agree in everything a style defines (not the active layer).
bool SameDisplayStyle(const TDisplayStyle& a, const TDisplayStyle& b);
// The first style the view shows, or -1.
int16_t FindCurrentDisplayStyle(const TDocumentView& view);

// Makes the view show style n and records the change in its document; nothing happens when it
// shows that style already.
void ApplyDisplayStyle(TDocumentView& view, int16_t n);
// Style n's settings written into a view that is only drawn into: no repaint, no document
// update, the active layer kept.
void ApplyDisplayStyleSettings(TDocumentView& view, int16_t n);

} // namespace tsx
