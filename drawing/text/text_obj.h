#pragma once
// A single line of text in one font at one of four quarter turns, optionally on a filled
// background. Its bounds follow from the text's measured extent, never from the user.
#include "drawing/text/text_style.h"
#include "framework/document/document_obj.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tsx {

constexpr uint16_t TextObjClassId = 62536; // 0xF448

class TAfxTextObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TAfxTextObj, TAfxDocumentObj)

public:
  TAfxTextObj() = default;

  // The text as the drawing code lays it out (one item, the whole text); a cache made on first
  // need, never stored.
  std::optional<std::vector<std::string>> Lines;
  // Stored and read back; rebuilding Lines clears it.
  uint8_t Reserved = 0;
  std::string FontName;
  int16_t FontSize = 0;
  uint8_t FontStyle = 0;
  uint8_t Alignment = 0; // not stored
  TColor TextColour = 0;
  std::string Text;
  TColor FillColour = clNone;
  uint8_t FillStyle = 0;

  // Constructor operation: the rectangle, the text, the default text style and fill, the hook's
  // text layer. Measures nothing: callers follow it with UpdateBounds and UpdateLineCache.
  void CreateText(const TRect& r, const std::string& text);
  // Bounds from the text's extent, anchored by the quarter turns.
  void UpdateBounds();
  void UpdateLineCache();
  // Replaces the text (cut to 255), re-measures, marks the document modified and invalidates.
  void SetText(const std::string& text);

  // The pixel extent (width of the text and one space, height) of the text at 100 %.
  TSize MeasuredExtent() const;
  // The point size the screen shows at the view's zoom, before fitting to the rectangle.
  int ScreenFontSize(int zoom) const;

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void Print(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
             TAfxPrintInfo* job, int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override;
  void SetBounds(const TRect& r, TAfxDocumentView* view) override;
  // Frees the line cache; it is rebuilt on first need.
  void FreeData() override;
  THandleSet GetHandles() override;
  TPoint GetHandleDirection(THandleCode code) override;
  bool IsHandleHollow(THandleCode code) override { return true; }
  void EditItem() override;
  std::string GetKindName() override { return "Text"; }
  void SelectPasted(TAfxDocumentView* view) override;

private:
  // The size the screen draws at: the requested size, or the largest smaller one whose first line
  // fits the available length.
  int FittedSize(TCanvas& canvas, int size, int available) const;
  // The last fitting, kept while nothing it depends on changes (repaints measure nothing).
  struct TFitKey
  {
    int requested, available;
    uint8_t style;
    TMapMode mapMode;
    TSize windowExt, viewportExt;
    std::string name, text;
    friend bool operator==(const TFitKey&, const TFitKey&) = default;
  };
  struct TFit
  {
    TFitKey key;
    int size;
  };
  std::optional<TFit> fit_;

  void ReadFields(TStream& s, bool copyForm);
  void WriteFields(TStream& s, bool copyForm) const;
  // Steps shared by Draw and Print once the font size is known.
  void DrawLines(TCanvas& canvas, TAfxDocumentView* view, const TRect& r, const TFont& font,
                 bool fill, bool clip);
};

} // namespace tsx
