/*
 * Describes the classic logic parts as table rows and adds them to a set supplied by the caller. A
 * row gives the terminal count, the pin names and, where the record's order differs, the pin
 * numbers; a second argument describes extra objects in the record. No reading happens here.
 */
#include "import/kinds/croc_clip_logic_kinds.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_classic_kind_set.h"

namespace tsx {

namespace {
// A gate's inputs, then its output.
std::vector<std::string> GateNames(int inputs)
{
  // GateNames(2) gives Input, Input, Output: three names for a gate with three terminals. The
  // count must not be negative, since the cast would turn it into a huge size.
  std::vector<std::string> names(size_t(inputs), "Input");
  names.push_back("Output");
  return names;
}
} // namespace

// Pins follows record order and counts into Names from 1. The timer's first recorded terminal,
// Vcc, has 8, the eighth name; its second, Reset, has 4.
void AddLogicKinds(TCrocClipClassicKindSet& set)
{
  // The default for kinds with inputs and outputs on one symbol; the timer, clock, logic input and
  // logic output go without it.
  const TCrocClipOrientation across{1};
  const std::vector<std::string> opamp = {"Inverting Input", "Non-Inverting Input", "Output"};
  const std::vector<std::string> counter = {"Enable", "Clock", "Reset", "D", "C", "B", "A"};
  const TCrocClipClassicRecord opampRecord{.Leads = {FindCrocClipClassId("COpampSupply")}};

  // The timer's record lists Vcc, Reset, Discharge, Threshold, Trigger, Gnd, Control, Output.
  set.Own<TCrocClip555Obj>(
      {.Terminals = 8,
       .Names = {"Gnd", "Trigger", "Output", "Reset", "Control", "Threshold", "Discharge", "Vcc"},
       .Pins = {8, 4, 7, 6, 2, 1, 5, 3}});
  set.Own<TCrocClip741Obj>({.Terminals = 3, .Names = opamp, .Default = across}, opampRecord);
  // Tied to the 741 by the second type and given the same names and record, so the two rows must
  // be kept alike.
  set.As<TCrocClip741YObj, TCrocClip741Obj>({.Terminals = 3, .Names = opamp, .Default = across},
                                            opampRecord);
  set.Own<TCrocClipANDObj>({.Terminals = 3, .Names = GateNames(2), .Default = across});
  set.Own<TCrocClipClockObj>({.Terminals = 1});
  set.Own<TCrocClipCounter10Obj>({.Terminals = 7, .Names = counter, .Default = across});
  // Three control pins and ten outputs, named from 9 down to 0, make 13.
  set.Own<TCrocClipCounter10BObj>(
      {.Terminals = 13,
       .Names = {"Enable", "Clock", "Reset", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"},
       .Default = across});
  set.Own<TCrocClipCounter16Obj>({.Terminals = 7, .Names = counter, .Default = across});
  set.Own<TCrocClipDecoderObj>(
      {.Terminals = 14,
       .Names = {"A", "B", "C", "D", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"},
       .Default = across});
  set.Own<TCrocClipDtypeObj>(
      {.Terminals = 4, .Names = {"D", "Clock", "~Q", "Q"}, .Default = across});
  set.Own<TCrocClipInverterObj>({.Terminals = 2, .Names = {"Input", "Output"}, .Default = across});
  set.Own<TCrocClipJKObj>(
      {.Terminals = 7, .Names = {"Set", "J", "Clock", "K", "Reset", "~Q", "Q"}, .Default = across});
  set.Own<TCrocClipLogicInObj>({.Terminals = 1}, {.Leads = {FindCrocClipClassId("CLatchKey")}});
  set.Own<TCrocClipLogicOutObj>({.Terminals = 1});
  set.Own<TCrocClipNANDObj>({.Terminals = 3, .Names = GateNames(2), .Default = across});
  set.Own<TCrocClipNAND3Obj>({.Terminals = 4, .Names = GateNames(3), .Default = across});
  set.Own<TCrocClipNAND4Obj>({.Terminals = 5, .Names = GateNames(4), .Default = across});
  set.Own<TCrocClipNORObj>({.Terminals = 3, .Names = GateNames(2), .Default = across});
  set.Own<TCrocClipORObj>({.Terminals = 3, .Names = GateNames(2), .Default = across});
  // The inverted output comes before Q, as in the D-type and JK rows.
  set.Own<TCrocClipRSObj>(
      {.Terminals = 4, .Names = {"Reset", "Set", "~Q", "Q"}, .Default = across});
  set.Own<TCrocClipSchmittObj>({.Terminals = 2, .Names = {"Input", "Output"}, .Default = across});
  set.Own<TCrocClipXORObj>({.Terminals = 3, .Names = GateNames(2), .Default = across});
}

} // namespace tsx
