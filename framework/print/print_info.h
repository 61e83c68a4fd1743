#pragma once
// A print job: the printer canvas, the page range and the resolution ratios from document units
// to printer pixels that the page uses to place its objects.
#include "platform/types.h"

#include <cstdint>

namespace tsx {

class TCanvas;
class TAfxDocumentView;

class TAfxPrintInfo
{
public:
  int16_t MinPage = 1;
  int16_t MaxPage = 32767;
  int16_t FromPage = 1;
  int16_t ToPage = 1;
  TCanvas* Canvas = nullptr;
  TAfxDocumentView* View = nullptr;
  bool NoDialog = false;
  int16_t CurrentPage = 1;
  TPoint PrintOffset;
  TPoint DeviceResolution{1, 1};
  // 914 document units per inch: MulDiv (36, 2540, 100).
  TPoint UnitsPerInch{1, 1};
  // The printable area of the page and its offset on the paper, in printer pixels.
  TPoint PrintableSize;
  TPoint PrintingOffset;
};

} // namespace tsx
