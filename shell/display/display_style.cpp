/*
 * Turns a table of styles into display settings and moves them between a TDisplayStyle record and
 * a view. A style is laid over a record read from the view, so what the table leaves out, such as
 * the colour of layer 13, passes through unchanged. Recognition uses the same builder: each style
 * is built over the current settings in turn, and the first that changes no compared field is the
 * one shown. The active layer stands apart: styles build it, but neither the comparison nor
 * WriteStyleSettings looks at it.
 */
#include "shell/display/display_style.h"

#include "framework/app/parts_bin_refresh.h"
#include "shell/document/tdocument_view.h"

#include <initializer_list>

namespace tsx {

namespace {

// The ten layers a style sets (layer 13, real-world components, only by visibility).
constexpr std::array<int, 10> StyleLayers{1, 2, 4, 8, 9, 11, 12, 13, 14, 15};
// The layers whose colour a colour set gives.
constexpr std::array<int, 9> ColouredLayers{1, 2, 4, 8, 9, 11, 12, 14, 15};

// Layers is matched by position, not by layer number: Layers[7] colours layer 14, because
// ColouredLayers[7] is 14. A layer added there needs a slot here and a colour in each set.
struct TColourSet
{
  std::array<TColor, 9> Layers; // in the order of ColouredLayers
  TColor Paper, Background, Pin, Junction;
};

// This set and the next two hold the same colours as the first three rows of Schemes in
// view_colour_dialog.cpp. Changing one side alone means that picking the scheme there no longer
// gives the colours of the matching style.
const TColourSet NormalColours{{RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0),
                                RGB(0, 0, 255), RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 255, 255),
                                RGB(0, 0, 0)},
                               RGB(255, 255, 255),
                               RGB(128, 128, 128),
                               RGB(255, 0, 0),
                               RGB(255, 0, 0)};
const TColourSet RealWorldColours{{RGB(0, 128, 0), RGB(255, 255, 255), RGB(255, 255, 0),
                                   RGB(255, 255, 0), RGB(255, 255, 0), RGB(255, 255, 255),
                                   RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0)},
                                  RGB(255, 255, 255),
                                  RGB(128, 128, 128),
                                  RGB(255, 0, 0),
                                  RGB(0, 0, 0)};
const TColourSet ClassicColours{{RGB(128, 128, 128), RGB(128, 128, 0), RGB(255, 0, 0),
                                 RGB(0, 0, 255), RGB(255, 255, 255), RGB(255, 255, 0), RGB(0, 0, 0),
                                 RGB(0, 0, 255), RGB(255, 255, 255)},
                                RGB(0, 0, 0),
                                RGB(128, 128, 128),
                                RGB(255, 0, 255),
                                RGB(255, 0, 0)};
// Styles 3 to 11 share this set, so they differ only in their visible layers and active layer.
const TColourSet ArtworkColours{{RGB(192, 192, 192), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0),
                                 RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255),
                                 RGB(0, 0, 0)},
                                RGB(255, 255, 255),
                                RGB(128, 128, 128),
                                RGB(255, 0, 0),
                                RGB(0, 0, 0)};

// Visible does not own its numbers: they live as long as the row they were written in. Use rows by
// reference and do not keep a copy of the list elsewhere.
struct TStyleRow
{
  const char* Name;
  const char* Description;
  int16_t ActiveLayer;
  std::initializer_list<int> Visible;
  const TColourSet* Colours;
};

// The position in this table is the style number, and other code relies on it: the heading
// constants 3 and 7, the test for style 2 in BuildDisplayStyle and the rows of the style list.
// Moving a row means changing all of these.
const std::array<TStyleRow, DisplayStyleCount>& StyleRows()
{
  static const std::array<TStyleRow, DisplayStyleCount> rows{{
      {"Normal (Default)",
       "Restore the normal (default) display style.",
       14,
       {2, 4, 8, 9, 11, 12, 14, 15},
       &NormalColours},
      {"Real World",
       "Shows a real-world view of the circuit.",
       14,
       {1, 8, 9, 11, 12, 13, 14, 15},
       &RealWorldColours},
      {"Corvane Classic",
       "Shows the circuit in a \"traditional\" way.",
       4,
       {2, 4, 8, 9, 11, 12, 15},
       &ClassicColours},
      {"PCB Artwork (Single Sided)",
       "Styles for showing the PCB artwork of single-sided boards.",
       4,
       {4, 8, 9, 12, 15},
       &ArtworkColours},
      {"Artwork",
       "Shows the PCB artwork on single-sided boards.",
       4,
       {4, 8, 9, 12, 15},
       &ArtworkColours},
      {"Artwork (Silk Screen)",
       "Shows the PCB artwork on single-sided boards including the 'silk screen' component "
       "outlines.",
       4,
       {2, 4, 8, 9, 11, 12, 15},
       &ArtworkColours},
      {"Artwork plus Components",
       "Shows the PCB artwork on single-sided boards along with the real-world components.",
       4,
       {4, 8, 9, 12, 13, 15},
       &ArtworkColours},
      {"PCB Artwork (Double Sided)",
       "Styles for showing the PCB artwork of double-sided boards.",
       4,
       {4, 9, 12, 15},
       &ArtworkColours},
      {"Solder Side",
       "Shows the solder side artwork on double-sided boards.",
       4,
       {4, 9, 12, 15},
       &ArtworkColours},
      {"Solder Side (Silk Screen)",
       "Shows the solder side artwork on double-sided boards including the 'silk screen' "
       "component outlines.",
       4,
       {2, 4, 9, 12, 15},
       &ArtworkColours},
      {"Component Side",
       "Shows the component side artwork on double-sided boards.",
       8,
       {8, 9, 12, 15},
       &ArtworkColours},
      {"Component Side (Silk Screen)",
       "Shows the component side artwork on double-sided boards including the 'silk screen' "
       "component outlines.",
       8,
       {8, 9, 11, 12, 15},
       &ArtworkColours},
  }};
  return rows;
}

bool InRange(int16_t n)
{
  return n >= 0 && n < DisplayStyleCount;
}

// Every field but the active layer, from the record into the view.
void WriteStyleSettings(const TDisplayStyle& s, TDocumentView& view)
{
  view.GridColour = s.GridColour;
  // Only the ten style layers are written. Other entries of the view's arrays, such as layer 16,
  // whose colour the colour dialog edits, stay as they are.
  for (int layer : StyleLayers) {
    view.LayerVisible[size_t(layer)] = s.LayerVisible[size_t(layer)];
    view.LayerColours[size_t(layer)] = s.LayerColour[size_t(layer)];
  }
  view.PageColour = s.PaperColour;
  view.DeskColour = s.BackgroundColour;
  view.PinColour = s.PinColour;
  view.JunctionColour = s.JunctionColour;
  view.ShowPads = s.ShowPads;
  view.ShowPadsOnly = s.ShowPadsOnly;
  view.ShowPins = s.ShowPins;
  view.ShowPinsInsideSymbols = s.PinsInsideSymbols;
  view.ShowPinNumbers = s.PinNumbers;
}

} // namespace

std::string DisplayStyleName(int16_t n)
{
  return InRange(n) ? StyleRows()[size_t(n)].Name : "";
}

// The style dialog passes the list's row straight in; -1, for no current row, gives an empty text
// and so clears the description line.
std::string DisplayStyleDescription(int16_t n)
{
  return InRange(n) ? StyleRows()[size_t(n)].Description : "";
}

void BuildDisplayStyle(int16_t n, TDisplayStyle& s)
{
  // The common part. A number outside the table ends with these layers visible and layer 13
  // hidden; for a real style the loops further down set visibility afresh.
  for (int layer : {1, 2, 4, 8, 9, 11, 12, 14, 15})
    s.LayerVisible[size_t(layer)] = true;
  s.LayerVisible[13] = false;
  s.ShowPads = true;
  s.ShowPadsOnly = false;
  s.ShowPins = true;
  s.PinsInsideSymbols = false;
  s.PinNumbers = false;
  if (!InRange(n)) return;

  const TStyleRow& row = StyleRows()[size_t(n)];
  s.ActiveLayer = row.ActiveLayer;
  // All ten are hidden first, so that a layer missing from Visible cannot stay on from the record.
  // Style 7 keeps 4, 9, 12 and 15 and loses 1, 2, 8, 11, 13 and 14.
  for (int layer : StyleLayers)
    s.LayerVisible[size_t(layer)] = false;
  for (int layer : row.Visible)
    s.LayerVisible[size_t(layer)] = true;
  // At i = 3 the layer is 8, so Layers[3] goes into LayerColour[8].
  for (size_t i = 0; i < ColouredLayers.size(); ++i)
    s.LayerColour[size_t(ColouredLayers[i])] = row.Colours->Layers[i];
  s.PaperColour = row.Colours->Paper;
  s.BackgroundColour = row.Colours->Background;
  s.PinColour = row.Colours->Pin;
  s.JunctionColour = row.Colours->Junction;
  // The grid colour is the same for all styles, so a view with another grid colour matches none of
  // them.
  s.GridColour = RGB(192, 192, 192);
  // Chosen by number, not by a field of the row: only the third row of the table draws pins inside
  // symbols and shows pin numbers.
  if (n == 2) {
    s.PinsInsideSymbols = true;
    s.PinNumbers = true;
  }
}

TDisplayStyle ReadDisplayStyle(const TDocumentView& view)
{
  TDisplayStyle s;
  s.ActiveLayer = view.CurrentLayer;
  s.GridColour = view.GridColour;
  // Both layer arrays are copied whole, so the record also carries layers that no style touches;
  // SameDisplayStyle skips those.
  s.LayerVisible = view.LayerVisible;
  s.LayerColour = view.LayerColours;
  s.PaperColour = view.PageColour;
  s.BackgroundColour = view.DeskColour;
  s.PinColour = view.PinColour;
  s.ShowPads = view.ShowPads;
  s.ShowPadsOnly = view.ShowPadsOnly;
  s.JunctionColour = view.JunctionColour;
  s.ShowPins = view.ShowPins;
  s.PinsInsideSymbols = view.ShowPinsInsideSymbols;
  s.PinNumbers = view.ShowPinNumbers;
  return s;
}

// The colour of layer 13 is compared as well. In FindCurrentDisplayStyle it cannot differ, because
// the built record starts as a copy of the shown one.
bool SameDisplayStyle(const TDisplayStyle& a, const TDisplayStyle& b)
{
  for (int layer : StyleLayers) {
    if (a.LayerVisible[size_t(layer)] != b.LayerVisible[size_t(layer)]) return false;
    if (a.LayerColour[size_t(layer)] != b.LayerColour[size_t(layer)]) return false;
  }
  return a.PaperColour == b.PaperColour && a.BackgroundColour == b.BackgroundColour &&
         a.GridColour == b.GridColour && a.PinColour == b.PinColour &&
         a.JunctionColour == b.JunctionColour && a.ShowPads == b.ShowPads &&
         a.ShowPadsOnly == b.ShowPadsOnly && a.ShowPins == b.ShowPins &&
         a.PinsInsideSymbols == b.PinsInsideSymbols && a.PinNumbers == b.PinNumbers;
}

int16_t FindCurrentDisplayStyle(const TDocumentView& view)
{
  const TDisplayStyle shown = ReadDisplayStyle(view);
  for (int16_t n = 0; n < DisplayStyleCount; ++n) {
    // A fresh copy for each try keeps one style's values out of the next. The lowest number wins
    // among equals: styles 3 and 4 set the same things, so the answer is 3 for both, and likewise
    // 7 for 7 and 8.
    TDisplayStyle built = shown;
    BuildDisplayStyle(n, built);
    if (SameDisplayStyle(shown, built)) return n;
  }
  return -1;
}

void ApplyDisplayStyle(TDocumentView& view, int16_t n)
{
  const int16_t shown = FindCurrentDisplayStyle(view);
  // The first test keeps a request for -1 from matching the -1 that means no style was found.
  // Returning here also leaves the active layer alone, even when it is not the style's own.
  if (shown >= 0 && shown == n) return;
  TDisplayStyle s = ReadDisplayStyle(view);
  BuildDisplayStyle(n, s);
  view.CurrentLayer = s.ActiveLayer;
  WriteStyleSettings(s, view);
  view.DrawMode = 0;
  if (view.Mode == BillOfMaterialsMode) SetViewMode(view, DesignMode);
  view.InvalidateAll();
  // The controls are refreshed only for the active view; a style can also be applied to one that
  // is not.
  if (view.IsActive()) {
    view.UpdateLayerControls();
    view.UpdateDrawModeControls();
    view.UpdateMiscControls();
  }
  view.ClearSelection();
  view.NotifySelectionChanged();
  view.SaveDocumentSettings();
  RefreshPartsBin();
  UpdatePartsBinDisplayStyle();
}

void ApplyDisplayStyleSettings(TDocumentView& view, int16_t n)
{
  // Reading first is needed because WriteStyleSettings writes every field it knows: from an empty
  // record the colour of layer 13 would be overwritten with 0.
  TDisplayStyle s = ReadDisplayStyle(view);
  BuildDisplayStyle(n, s);
  WriteStyleSettings(s, view);
}

} // namespace tsx
