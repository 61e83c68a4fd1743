#pragma once
// The numbers of the Windows metafile format that both the metafile canvas and the metafile reader
// use: record functions, object styles and the placeable header's key.
#include <cstdint>

namespace tsx {

// First long of a placeable metafile.
constexpr uint32_t WmfPlaceableKey = 0x9AC6CDD7;
constexpr int WmfPlaceableHeaderBytes = 22;
// Units per inch taken where a placeable header gives none: the twips most programs record in.
constexpr int WmfDefaultInch = 1440;
constexpr int WmfHeaderWords = 9;
constexpr uint16_t WmfVersion = 0x0300;

// Record functions (the low byte names the record, the high byte its usual parameter count).
enum TWmfFunction : uint16_t {
  wmfEOF = 0x0000,
  wmfSaveDC = 0x001E,
  wmfSetBkMode = 0x0102,
  wmfSetMapMode = 0x0103,
  wmfSetROP2 = 0x0104,
  wmfSetPolyFillMode = 0x0106,
  wmfRestoreDC = 0x0127,
  wmfSelectObject = 0x012D,
  wmfSetTextAlign = 0x012E,
  wmfDibCreatePatternBrush = 0x0142,
  wmfDeleteObject = 0x01F0,
  wmfCreatePatternBrush = 0x01F9,
  wmfSetBkColor = 0x0201,
  wmfSetTextColor = 0x0209,
  wmfSetWindowOrg = 0x020B,
  wmfSetWindowExt = 0x020C,
  wmfSetViewportOrg = 0x020D,
  wmfSetViewportExt = 0x020E,
  wmfLineTo = 0x0213,
  wmfMoveTo = 0x0214,
  wmfCreatePenIndirect = 0x02FA,
  wmfCreateFontIndirect = 0x02FB,
  wmfCreateBrushIndirect = 0x02FC,
  wmfCreatePalette = 0x00F7,
  wmfPolygon = 0x0324,
  wmfPolyline = 0x0325,
  wmfIntersectClipRect = 0x0416,
  wmfEllipse = 0x0418,
  wmfRectangle = 0x041B,
  wmfSetPixel = 0x041F,
  wmfTextOut = 0x0521,
  wmfPolyPolygon = 0x0538,
  wmfRoundRect = 0x061C,
  wmfPatBlt = 0x061D,
  wmfCreateRegion = 0x06FF,
  wmfArc = 0x0817,
  wmfPie = 0x081A,
  wmfChord = 0x0830,
  wmfStretchDib = 0x0F43,
};

// Whether a record makes an object that takes a slot of the metafile's object table.
constexpr bool WmfCreatesObject(uint16_t function)
{
  return function == wmfCreatePenIndirect || function == wmfCreateBrushIndirect ||
         function == wmfCreateFontIndirect || function == wmfDibCreatePatternBrush ||
         function == wmfCreatePatternBrush || function == wmfCreatePalette ||
         function == wmfCreateRegion;
}

// Brush styles of a logical brush.
constexpr uint16_t wmfBsSolid = 0, wmfBsNull = 1, wmfBsHatched = 2, wmfBsDibPattern = 5;
// Background modes and binary raster operations as the format numbers them.
constexpr uint16_t wmfTransparent = 1, wmfOpaque = 2;
// Ternary raster operations used by block transfers.
constexpr uint32_t wmfSrcCopy = 0x00CC0020, wmfSrcInvert = 0x00660046, wmfSrcAnd = 0x008800C6,
                   wmfSrcPaint = 0x00EE0086, wmfNotSrcCopy = 0x00330008, wmfDstInvert = 0x00550009,
                   wmfBlackness = 0x00000042, wmfWhiteness = 0x00FF0062, wmfPatCopy = 0x00F00021,
                   wmfPatInvert = 0x005A0049;

} // namespace tsx
