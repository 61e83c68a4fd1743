/*
 * Registers the passive parts with a kind set, giving each type a description of its terminals and
 * one of its archive record. Own registers a kind that stands for itself, while As registers one
 * under the kind it is placed as. Record descriptions that several kinds agree on are built once
 * as locals and passed to each of them, so a change to such a local reaches all its users.
 */
#include "import/kinds/croc_clip_passive_kinds.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_classic_kind_set.h"

namespace tsx {

void AddPassiveKinds(TCrocClipClassicKindSet& set)
{
  const int value = FindCrocClipClassId("CValue");
  const int slider = FindCrocClipClassId("CSlider");
  const std::vector<std::string> polar = {"Positive", "Negative"};
  // O(19)->value H, and the display name leads with the value.
  const TCrocClipClassicRecord valued{.Leads = {value}, .ValueLead = 0, .Valued = true};
  // Differs from valued only by the four trailing words; a capacitor read with valued would leave
  // those words in the archive.
  const TCrocClipClassicRecord capacitor{
      .Leads = {value}, .ValueLead = 0, .TrailWords = 4, .Valued = true};
  // A copy, so that the turn applies to the plain capacitor alone; the H form and the electrolytic
  // kinds below keep the unturned record.
  TCrocClipClassicRecord turnedCapacitor = capacitor;
  turnedCapacitor.Turn = TCrocClipTurn::EvenToOne;
  const TCrocClipClassicRecord upright{.Rotation = 1};

  set.Own<TCrocClipCapacitorObj>({.Terminals = 2, .Default = {1}}, turnedCapacitor);
  set.As<TCrocClipCapacitorHObj, TCrocClipCapacitorObj>({.Terminals = 2}, capacitor);
  // The D, L, R and U forms share one alias and one record and differ only in Default: 3, none, 2
  // and 1.
  set.Own<TCrocClipECapacitorDObj>({.Terminals = 2, .Names = polar, .Default = {3}}, capacitor);
  set.As<TCrocClipECapacitorLObj, TCrocClipECapacitorDObj>({.Terminals = 2, .Names = polar},
                                                           capacitor);
  set.As<TCrocClipECapacitorRObj, TCrocClipECapacitorDObj>(
      {.Terminals = 2, .Names = polar, .Default = {2}}, capacitor);
  set.As<TCrocClipECapacitorUObj, TCrocClipECapacitorDObj>(
      {.Terminals = 2, .Names = polar, .Default = {1}}, capacitor);
  set.Own<TCrocClipFuseObj>({.Terminals = 2}, valued);
  set.Own<TCrocClipInductorObj>({.Terminals = 2, .Default = {1}}, valued);
  set.As<TCrocClipInductorHObj, TCrocClipInductorObj>({.Terminals = 2}, valued);
  set.Own<TCrocClipLDRObj>({.Terminals = 2, .Default = {1}}, upright);
  set.As<TCrocClipLDR_LampObj, TCrocClipLDRObj>(
      {.Terminals = 2, .Default = {1}},
      {.Leads = {FindCrocClipClassId("CFixedValue"), FindCrocClipClassId("CLamp")}, .Rotation = 1});
  // ValueLead is an index into Leads and must follow its order: here the value comes before the
  // slider, so it is 0, while TCrocClipVResistorObj below lists the slider first and uses 1.
  set.Own<TCrocClipPotObj>(
      {.Terminals = 3, .Names = {"", "", "Wiper"}},
      {.Leads = {value, slider}, .ValueLead = 0, .SliderWords = true, .Valued = true});
  set.Own<TCrocClipResistorObj>(
      {.Terminals = 2, .Default = {1}},
      {.Leads = {value}, .ValueLead = 0, .Turn = TCrocClipTurn::EvenToOne, .Valued = true});
  set.As<TCrocClipResistorHObj, TCrocClipResistorObj>({.Terminals = 2}, valued);
  // Names go by terminal, and the coils alternate: terminals 1 and 3 are the secondary, 2 and 4
  // the primary.
  set.Own<TCrocClipTransformerObj>(
      {.Terminals = 4,
       .Names = {"Secondary Coil", "Primary Coil", "Secondary Coil", "Primary Coil"}},
      {.Leads = {value, FindCrocClipClassId("CText")},
       .ValueLead = 0,
       .ValueSuffix = "1",
       .Valued = true});
  set.Own<TCrocClipThermistorObj>(
      {.Terminals = 2, .Default = {1}},
      {.Leads = {FindCrocClipClassId("CThermValue"), FindCrocClipClassId("CMercury")},
       .ValueLead = 0,
       .Turn = TCrocClipTurn::Clockwise,
       .Valued = true});
  set.Own<TCrocClipVResistorObj>(
      {.Terminals = 2},
      {.Leads = {slider, value}, .ValueLead = 1, .SliderWords = true, .Valued = true});
  // Another copy of the capacitor record, since this later electrolytic is turned clockwise and
  // the D, L, R and U forms are not.
  TCrocClipClassicRecord turnedElectrolytic = capacitor;
  turnedElectrolytic.Turn = TCrocClipTurn::Clockwise;
  set.As<TCrocClipECapacitorObj, TCrocClipECapacitorDObj>({.Terminals = 2, .Names = polar},
                                                          turnedElectrolytic);
}

} // namespace tsx
