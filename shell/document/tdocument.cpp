/*
 * Reads, writes and upgrades the display settings block of a document file, and registers the
 * document and view classes. ReadSettings and WriteSettings walk the same fields in the same order
 * without tags or lengths, so a field added to one must go into the other at the same place.
 * UpgradeSettings works on the Settings a read has filled in and derives the colours a
 * previous-version block lacks.
 */
#include "shell/document/tdocument.h"
#include "shell/document/tdocument_view.h"

#include "framework/document/drawing_state.h"
#include "framework/stream/stream_primitives.h"
#include "framework/view/document_view.h"

#include <algorithm>

namespace tsx {

namespace {

constexpr int CircuitLayer = 15;
constexpr int GraphicLayer = 14;
constexpr TColor Black = RGB(0, 0, 0);

uint8_t ReadBoolean(TStream& s)
{
  return ReadStreamByte(s) != 0 ? 1 : 0;
}

// The high byte would select a palette or system colour, which this program does not have.
TColor ReadPlainColour(TStream& s)
{
  return ReadStreamColour(s) & 0x00FFFFFF;
}

} // namespace

void TDocument::InitNewDocument()
{
  InitSettings();
  NetsNeedOptimising = false;
}

void TDocument::InitSettings()
{
  Settings = TDocumentSettings{};
}

void TDocument::ReadSettings(TStream& s, int32_t version)
{
  // Read into a copy: a block that fails half-way changes nothing.
  TDocumentSettings d;
  // The word is taken as signed: 0xFFFF becomes -1 and is clamped as a low zoom, not a huge one.
  const int16_t zoom = int16_t(ReadStreamWord(s));
  d.Zoom = std::clamp(zoom, MinDocumentZoom, MaxDocumentZoom);
  d.ActiveLayer = int16_t(ReadStreamWord(s));
  // New objects take this layer, and layers index fixed tables.
  if (d.ActiveLayer < 0 || d.ActiveLayer >= LayerCount) throw EAfxFileLoadFailed();
  for (uint8_t& v : d.LayerVisible)
    v = ReadBoolean(s);
  for (TColor& c : d.LayerColour)
    c = ReadPlainColour(s);
  d.PaperColour = ReadPlainColour(s);
  d.BackgroundColour = ReadPlainColour(s);
  d.GridColour = ReadPlainColour(s);
  d.PageOutlineColour = ReadPlainColour(s);
  d.PinColour = ReadPlainColour(s);
  d.ShowOrigin = ReadBoolean(s);
  d.ShowPads = ReadBoolean(s);
  d.ShowPadsOnly = ReadBoolean(s);
  d.ShowPins = ReadBoolean(s);
  d.ShowPinsInsideSymbols = ReadBoolean(s);
  // Any other version's block ends here, and the fields below keep the struct's defaults. The
  // reserved word must still be read, or the stream would stand two bytes short of the block's
  // end.
  if (version == DocumentVersion) {
    d.JunctionColour = ReadPlainColour(s);
    d.ShowPinNumbers = ReadBoolean(s);
    d.ShowCircuitPinsInside = ReadBoolean(s);
    d.ShowPcbPinsInside = ReadBoolean(s);
    d.ShowOriginPinsInside = ReadBoolean(s);
    ReadStreamWord(s); // reserved
  }
  // Replaces the whole struct: what the stream does not carry, such as ShowNets, returns to its
  // default.
  Settings = d;
}

void TDocument::WriteSettings(TStream& s, int32_t version)
{
  const TDocumentSettings& d = Settings;
  WriteStreamWord(s, uint16_t(d.Zoom));
  WriteStreamWord(s, uint16_t(d.ActiveLayer));
  for (uint8_t v : d.LayerVisible)
    WriteStreamByte(s, v);
  for (TColor c : d.LayerColour)
    WriteStreamColour(s, c);
  WriteStreamColour(s, d.PaperColour);
  WriteStreamColour(s, d.BackgroundColour);
  WriteStreamColour(s, d.GridColour);
  WriteStreamColour(s, d.PageOutlineColour);
  WriteStreamColour(s, d.PinColour);
  WriteStreamByte(s, d.ShowOrigin);
  WriteStreamByte(s, d.ShowPads);
  WriteStreamByte(s, d.ShowPadsOnly);
  WriteStreamByte(s, d.ShowPins);
  WriteStreamByte(s, d.ShowPinsInsideSymbols);
  if (version != DocumentVersion) return;
  WriteStreamColour(s, d.JunctionColour);
  WriteStreamByte(s, d.ShowPinNumbers);
  WriteStreamByte(s, d.ShowCircuitPinsInside);
  WriteStreamByte(s, d.ShowPcbPinsInside);
  WriteStreamByte(s, d.ShowOriginPinsInside);
  WriteStreamWord(s, 0); // reserved
}

void TDocument::UpgradeSettings(int32_t version)
{
  if (version != PreviousDocumentVersion) return;
  TDocumentSettings& d = Settings;
  d.LayerVisible[CircuitLayer] = 1;
  // References into Settings: assigning to them below changes layers 15 and 14 themselves.
  TColor& circuit = d.LayerColour[CircuitLayer];
  TColor& graphic = d.LayerColour[GraphicLayer];
  const TColor layer4 = d.LayerColour[4];
  // The first match decides. Black paper needs a light circuit colour, since black lines would
  // vanish on it.
  if (d.PaperColour == Black) {
    circuit = RGB(255, 255, 255);
    graphic = RGB(0, 0, 255);
    d.JunctionColour = RGB(255, 0, 0);
  } else if (layer4 == Black || d.LayerColour[8] == Black ||
             (d.LayerVisible[13] && layer4 == RGB(255, 255, 0))) {
    circuit = Black;
    graphic = RGB(255, 255, 255);
    d.JunctionColour = Black;
  } else {
    // White paper with red layer 4 and green layer 8 ends here and gets the same three colours as
    // the struct's defaults.
    circuit = Black;
    graphic = RGB(0, 255, 255);
    d.JunctionColour = RGB(255, 0, 0);
  }
}

void RegisterShellDocumentClasses()
{
  // The system, backdrop, real-world, graphic design and two system layers show their objects'
  // own colours; every other layer draws its objects in the view's colour for the layer.
  auto& keeps = DrawingState().LayerKeepsObjectColours;
  keeps.fill(false);
  for (const int layer : LayersKeepingObjectColours)
    keeps[size_t(layer)] = true;

  // Set again on every call, so the next document window created applies the default grid snap
  // program-wide.
  FirstDocumentWindowPending = true;

  // Stream registration happens once per process; the rest of the function may be repeated.
  static bool registered = false;
  if (!registered) {
    RegisterStreamClass(DocumentClassId, TDocument::StaticClass());
    RegisterStreamClass(DocumentViewClassId, TDocumentView::StaticClass());
    registered = true;
  }
  SetDocumentClasses({&TDocument::StaticClass(), &TAfxDocumentPage::StaticClass(),
                      &TDocumentView::StaticClass(), nullptr, &TDocumentView::CreateForPrint});
}

} // namespace tsx
