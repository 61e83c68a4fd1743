/*
 * Registers diodes, LEDs, transistors, the thyristor and the zener with a kind set. The name lists
 * and record descriptions are locals shared by the calls below, and the variants of a part are
 * tied by As to the kind registered for it by Own. Most of the care goes into the transistors,
 * whose record layout depends on the archive version and whose terminal order differs between NPN
 * and PNP.
 */
#include "import/kinds/croc_clip_semiconductor_kinds.h"
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_classic_kind_set.h"

namespace tsx {

void AddSemiconductorKinds(TCrocClipClassicKindSet& set)
{
  const std::vector<std::string> diode = {"Anode", "Cathode"};
  const std::vector<std::string> transistor = {"Emitter", "Base", "Collector"};
  const TCrocClipClassicRecord turned{.Turn = TCrocClipTurn::Clockwise};
  // From version 4 a dummy value comes first; older records end with four more words.
  const TCrocClipClassicRecord transistorRecord{.Leads = {FindCrocClipClassId("CDummyValue")},
                                                .LeadsFrom = ArchiveV4,
                                                .TrailWords = 4,
                                                .TrailFrom = ArchiveV3,
                                                .TrailBelow = ArchiveV4};
  // Unlike transistorRecord this has no leading dummy value and sets no upper version for its four
  // trailing words, so they are still read from version 4 on, where transistorRecord has stopped
  // reading them.
  const TCrocClipClassicRecord bareTransistorRecord{.TrailWords = 4, .TrailFrom = ArchiveV3};
  // The NPN's record lists collector, base and emitter.
  const std::vector<int> reversed = {3, 2, 1};

  set.Own<TCrocClipDiodeDObj>({.Terminals = 2, .Names = diode, .Default = {1}});
  set.As<TCrocClipDiodeLObj, TCrocClipDiodeDObj>({.Terminals = 2, .Names = diode, .Default = {2}});
  set.As<TCrocClipDiodeRObj, TCrocClipDiodeDObj>({.Terminals = 2, .Names = diode});
  set.As<TCrocClipDiodeUObj, TCrocClipDiodeDObj>({.Terminals = 2, .Names = diode, .Default = {3}});
  // Each LED colour is a kind of its own, so the H forms further down must name the matching
  // colour as their alias or they would be placed in another one.
  set.Own<TCrocClipLEDObj>({.Terminals = 2, .Names = diode, .Default = {1}}, turned);
  set.Own<TCrocClipLED_GObj>({.Terminals = 2, .Names = diode, .Default = {1}}, turned);
  set.Own<TCrocClipLED_YObj>({.Terminals = 2, .Names = diode, .Default = {1}}, turned);
  set.As<TCrocClipLEDHObj, TCrocClipLEDObj>({.Terminals = 2, .Names = diode});
  set.As<TCrocClipLEDH_GObj, TCrocClipLED_GObj>({.Terminals = 2, .Names = diode});
  set.As<TCrocClipLEDH_YObj, TCrocClipLED_YObj>({.Terminals = 2, .Names = diode});
  // Pins maps record order to name order: the first terminal in the record is the collector, and
  // entry 3 points it at the third name, "Collector". The base stays at 2, and the emitter, last
  // in the record, goes to 1.
  set.Own<TCrocClipNPNObj>({.Terminals = 3, .Names = transistor, .Pins = reversed, .Default = {1}},
                           transistorRecord);
  set.As<TCrocClipNPNBObj, TCrocClipNPNObj>(
      {.Terminals = 3, .Names = transistor, .Pins = reversed, .Default = {1}},
      bareTransistorRecord);
  // No Pins here: the PNP record is taken in the order of the names, emitter, base, collector.
  // Copying the NPN's reversed list would swap the outer two.
  set.Own<TCrocClipPNPObj>({.Terminals = 3, .Names = transistor, .Default = {1}}, transistorRecord);
  set.As<TCrocClipPNPBObj, TCrocClipPNPObj>({.Terminals = 3, .Names = transistor, .Default = {1}},
                                            bareTransistorRecord);
  set.Own<TCrocClipThyristorObj>({.Terminals = 3, .Names = {"Anode", "Gate", "Cathode"}});
  set.Own<TCrocClipZenerObj>({.Terminals = 2, .Names = diode, .Default = {3}},
                             {.Leads = {FindCrocClipClassId("CValue")},
                              .ValueLead = 0,
                              .Turn = TCrocClipTurn::Anticlockwise,
                              .Valued = true});
  set.As<TCrocClipDiodeObj, TCrocClipDiodeDObj>({.Terminals = 2, .Names = diode}, turned);
}

} // namespace tsx
