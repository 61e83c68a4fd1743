#pragma once
// The program's document: the framework's document plus the display settings of the design that
// every document file carries and that each view showing the document takes over.
#include "framework/document/document.h"
#include "framework/view/document_view.h"

#include <array>
#include <cstdint>

namespace tsx {

constexpr uint16_t DocumentClassId = 100;

// Zoom limits of a view; a stored zoom outside them is brought back inside.
constexpr int16_t MinDocumentZoom = MinZoom;
constexpr int16_t MaxDocumentZoom = MaxZoom;

// The display settings block. Booleans are bytes holding 0 or 1; colours are 0x00BBGGRR.
struct TDocumentSettings
{
  int16_t Zoom = 100;
  TPoint ScrollPosition{0, 0}; // not stored
  int16_t ActiveLayer = 14;
  // By layer number 0..17.
  std::array<uint8_t, LayerCount> LayerVisible{0, 0, 1, 0, 1, 0, 0, 0, 1,
                                               1, 0, 1, 1, 0, 1, 1, 1, 1};
  std::array<TColor, LayerCount> LayerColour{
      RGB(0, 0, 0), RGB(0, 0, 0),   RGB(0, 0, 0),       RGB(0, 0, 0),   RGB(255, 0, 0),
      RGB(0, 0, 0), RGB(0, 0, 0),   RGB(0, 0, 0),       RGB(0, 255, 0), RGB(0, 0, 255),
      RGB(0, 0, 0), RGB(0, 0, 0),   RGB(255, 255, 255), RGB(0, 0, 0),   RGB(0, 255, 255),
      RGB(0, 0, 0), RGB(0, 255, 0), RGB(0, 0, 0)};
  TColor PaperColour = RGB(255, 255, 255);
  TColor BackgroundColour = RGB(128, 128, 128);
  TColor PinColour = RGB(255, 0, 0);
  TColor GridColour = RGB(192, 192, 192);
  uint8_t ShowOrigin = 1;
  uint8_t ShowPads = 1;
  uint8_t ShowPadsOnly = 0;
  uint8_t ShowPins = 1;
  uint8_t ShowPinsInsideSymbols = 0;
  TColor PageOutlineColour = RGB(0, 0, 255);
  // Handed to views, never taken back from them, not stored.
  uint8_t ShowNets = 1;
  uint8_t FurtherViewFlag1 = 0;
  uint8_t FurtherViewFlag2 = 0;
  uint8_t ShowPinNumbers = 0;
  uint8_t ShowCircuitPinsInside = 1;
  uint8_t ShowPcbPinsInside = 0;
  uint8_t ShowOriginPinsInside = 0;
  TColor JunctionColour = RGB(255, 0, 0);

  friend bool operator==(const TDocumentSettings&, const TDocumentSettings&) = default;
};

class TDocument : public TAfxDocument
{
  TSX_PERSISTENT(TDocument, TAfxDocument)

public:
  TDocumentSettings Settings;
  // Set by net changes; the idle processing re-optimises the nets. Not stored.
  bool NetsNeedOptimising = false;

  // The stream constructor: the framework's, with the nets marked as not needing optimising.
  TDocument() = default;

  void InitNewDocument() override;
  // The active view's selection on the system clipboard: a single selected picture as itself
  // (unless forceRender), else a bitmap at the view's zoom (unless skipBitmap) and a metafile
  // (unless skipMetafile). Nothing when the active view is not this document's, its page has no
  // objects or nothing is selected. A failure leaves the clipboard as it was.
  void CopyPictureAsBitmap(bool forceRender, bool skipBitmap, bool skipMetafile) override;
  // A bitmap and no metafile.
  void CopyPicture(bool forceRender) override;
  std::string GetDefaultExtension() override { return "zqz"; }
  std::string GetTypeName() override { return "Tessarix"; }

  void InitSettings() override;
  // Everything read is checked: an active layer outside 0..17 fails the load; a zoom outside
  // the view's limits is clamped, a boolean byte other than 0 reads as 1, and a colour keeps
  // only its red, green and blue bytes.
  void ReadSettings(TStream& s, int32_t version) override;
  void WriteSettings(TStream& s, int32_t version) override;
  // Files of the previous version lack the circuit-diagram colours: they are derived from the
  // colours that file does hold.
  void UpgradeSettings(int32_t version) override;
};

// The layers whose objects draw in their own colours rather than in the view's layer colour.
constexpr std::array<int, 6> LayersKeepingObjectColours{0, 1, 13, 14, 16, 17};

// Registers the document and view classes with the object stream, makes them the classes of new
// documents and sets which layers keep their objects' colours.
void RegisterShellDocumentClasses();

} // namespace tsx
