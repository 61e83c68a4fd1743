/*
 * Keeps one set of print options for the whole program and moves two of its flags to and from the
 * ini file. Once GeneralRead is set, a later read cannot overwrite choices made during the run;
 * InitPrintOptions clears it again.
 */
#include "bom/print/remembered_print_options.h"

#include "platform/ini_file.h"

namespace tsx {

namespace {
const char* const GeneralSection = "General";
}

const char* const PrintInvertedKey = "PrintInverted";
const char* const PrintSoftenKey = "PrintSoftenVazarAdiro";

TRememberedPrintOptions& RememberedPrintOptions()
{
  static TRememberedPrintOptions options;
  return options;
}

void InitPrintOptions()
{
  RememberedPrintOptions() = TRememberedPrintOptions();
}

void ReadRememberedPrintOptions(const TIniFile& ini)
{
  TRememberedPrintOptions& o = RememberedPrintOptions();
  if (o.GeneralRead) return;
  const TRememberedPrintOptions d;
  o.Invert = ini.ReadBool(GeneralSection, PrintInvertedKey, d.Invert);
  o.SoftenVazarAdiro = ini.ReadBool(GeneralSection, PrintSoftenKey, d.SoftenVazarAdiro);
  o.GeneralRead = true;
}

bool WriteRememberedPrintOptions(TIniFile& ini)
{
  const TRememberedPrintOptions& o = RememberedPrintOptions();
  // Stored before the second write, because a failure inside one && expression would skip that
  // write.
  const bool inverted = ini.WriteBool(GeneralSection, PrintInvertedKey, o.Invert);
  return ini.WriteBool(GeneralSection, PrintSoftenKey, o.SoftenVazarAdiro) && inverted;
}

} // namespace tsx
