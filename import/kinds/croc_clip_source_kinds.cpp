/*
 * Registers meters, batteries, rails and signal sources with a kind set. Meters share one record
 * description and plain supplies another, while sources with a different layout spell theirs out
 * in the call. Orientation variants are tied by As to their base kind and repeat its record, since
 * As is handed a record of its own each time.
 */
#include "import/kinds/croc_clip_source_kinds.h"
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_classic_kind_set.h"

namespace tsx {

void AddSourceKinds(TCrocClipClassicKindSet& set)
{
  const int value = FindCrocClipClassId("CValue");
  const int sineValue = FindCrocClipClassId("CSineValue");
  const std::vector<std::string> polar = {"Positive", "Negative"};
  const TCrocClipClassicRecord metered{.Leads = {FindCrocClipClassId("CMeter")}};
  const TCrocClipClassicRecord valued{.Leads = {value}, .ValueLead = 0, .Valued = true};

  set.Own<TCrocClipAmmeterObj>({.Terminals = 2, .Names = polar}, metered);
  set.As<TCrocClipAmmeterHObj, TCrocClipAmmeterObj>(
      {.Terminals = 2, .Names = polar, .Default = {3}}, metered);
  // The battery and its D, L and R forms read the same record and name the same poles; only
  // Default tells them apart: none, 2, 3 and 1.
  set.Own<TCrocClipBatteryObj>({.Terminals = 2, .Names = polar}, valued);
  set.As<TCrocClipBatteryDObj, TCrocClipBatteryObj>(
      {.Terminals = 2, .Names = polar, .Default = {2}}, valued);
  set.As<TCrocClipBatteryLObj, TCrocClipBatteryObj>(
      {.Terminals = 2, .Names = polar, .Default = {3}}, valued);
  set.As<TCrocClipBatteryRObj, TCrocClipBatteryObj>(
      {.Terminals = 2, .Names = polar, .Default = {1}}, valued);
  // The earth and the rail ends get no record description, so they are read with the defaults: no
  // leading object and no value.
  set.Own<TCrocClipEarthObj>({.Terminals = 1});
  set.Own<TCrocClipRailEndObj>({.Terminals = 1});
  set.As<TCrocClipRailEndLObj, TCrocClipRailEndObj>({.Terminals = 1});
  set.Own<TCrocClipVNegObj>({.Terminals = 1}, valued);
  set.Own<TCrocClipVoltmeterObj>({.Terminals = 2, .Names = polar}, metered);
  set.As<TCrocClipVoltmeterHObj, TCrocClipVoltmeterObj>(
      {.Terminals = 2, .Names = polar, .Default = {3}}, metered);
  set.Own<TCrocClipVPosObj>({.Terminals = 1}, valued);
  // The sine source below starts with the same leading object, but the pulse source has one more
  // word at the end from version 4 on, so the two records cannot be shared.
  set.Own<TCrocClipVPulseObj>(
      {.Terminals = 2},
      {.Leads = {sineValue}, .ValueLead = 0, .TrailWords = 1, .TrailFrom = ArchiveV4});
  set.Own<TCrocClipVSineObj>({.Terminals = 2}, {.Leads = {sineValue}, .ValueLead = 0});
  // The slider comes before the value in this record, hence ValueLead 1; with 0 the slider would
  // be taken for the value.
  set.Own<TCrocClipVSlideObj>({.Terminals = 1}, {.Leads = {FindCrocClipClassId("CSlider"), value},
                                                 .ValueLead = 1,
                                                 .SliderWords = true,
                                                 .Valued = true});
  set.Own<TCrocClipVZeroObj>({.Terminals = 1}, {.Leads = {FindCrocClipClassId("CText")}});
  // The later kinds are not valued; the battery's record lists its negative terminal first.
  set.As<TCrocClipBattery9VObj, TCrocClipBatteryObj>(
      {.Terminals = 2, .Names = polar, .Pins = {2, 1}},
      {.Leads = {FindCrocClipClassId("CDummyValue")}});
  // Spelled out instead of using valued: the lead is the same, but Valued must stay unset for this
  // later kind although it is placed as TCrocClipVPosObj.
  set.As<TCrocClipVoltRailObj, TCrocClipVPosObj>({.Terminals = 1},
                                                 {.Leads = {value}, .ValueLead = 0});
}

} // namespace tsx
