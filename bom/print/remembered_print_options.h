#pragma once
// The print dialog's choices that last for the program's run: softened board outline, inverted
// printing, centring, nets and the scale. Soften and invert are kept in [General] of CONFIG.INI.
#include <string>

namespace tsx {

class TIniFile;

extern const char* const PrintInvertedKey;
extern const char* const PrintSoftenKey;

struct TRememberedPrintOptions
{
  bool SoftenVazarAdiro = true;
  bool Invert = false;
  // At 1:1 the drawing prints where it lies on the page, as the view shows it.
  bool Centre = false;
  bool Nets = false;
  int ScaleIndex = 0;
  // [General] is read once, at the print dialog's first showing.
  bool GeneralRead = false;
};

TRememberedPrintOptions& RememberedPrintOptions();
// Back to the defaults, [General] not yet read.
void InitPrintOptions();
// Reads the two keys the first time only; later calls change nothing.
void ReadRememberedPrintOptions(const TIniFile& ini);
// False when the file could not be written.
bool WriteRememberedPrintOptions(TIniFile& ini);

} // namespace tsx
