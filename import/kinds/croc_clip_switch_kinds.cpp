/*
 * Registers toggle switches, push switches and relays with a kind set. Toggles lead with one class
 * of object and push switches with another, so two shared record descriptions cover nearly all of
 * them, and the relays lead with none. The changeover switch alone extends its record with a
 * second pin order that applies at one drawn size.
 */
#include "import/kinds/croc_clip_switch_kinds.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/kinds/croc_clip_classic_kind_set.h"

namespace tsx {

namespace {
// The size at which the switch is drawn with its input and first output swapped.
constexpr int ShortSPDTWidth = 94, ShortSPDTHeight = 42;
} // namespace

void AddSwitchKinds(TCrocClipClassicKindSet& set)
{
  const TCrocClipClassicRecord toggled{.Leads = {FindCrocClipClassId("CToggle")}};
  const TCrocClipClassicRecord pushed{.Leads = {FindCrocClipClassId("CKey")}};

  // Names follow the terminal order of the record, not the poles, which is why the inputs come
  // first and the outputs of switch 2 stand before those of switch 1.
  set.Own<TCrocClipDPDTObj>({.Terminals = 6,
                             .Names = {"Switch 1 Input", "Switch 1 Input", "Switch 2 Output",
                                       "Switch 2 Output", "Switch 1 Output", "Switch 1 Output"}},
                            toggled);
  // The poles are nested: terminals 1 and 4 belong to switch 1, and 2 and 3 to switch 2.
  set.Own<TCrocClipDPSTObj>(
      {.Terminals = 4, .Names = {"Switch 1", "Switch 2", "Switch 2", "Switch 1"}}, toggled);
  set.Own<TCrocClipPushBreakObj>({.Terminals = 2}, pushed);
  set.As<TCrocClipPushBreakVObj, TCrocClipPushBreakObj>({.Terminals = 2, .Default = {1}}, pushed);
  set.Own<TCrocClipPushMakeObj>({.Terminals = 2}, pushed);
  set.As<TCrocClipPushMakeVObj, TCrocClipPushMakeObj>({.Terminals = 2, .Default = {1}}, pushed);
  set.Own<TCrocClipRelayDPDTObj>(
      {.Terminals = 8,
       .Names = {"Common 1", "Common 2", "Coil", "Coil", "N/C 2", "N/O 2", "N/C 1", "N/O 1"}});
  set.Own<TCrocClipRelaySPDTObj>(
      {.Terminals = 5, .Names = {"Common", "Coil", "Coil", "N/O", "N/C"}, .Default = {2}},
      {.Rotation = 2, .KeepFlips = true});
  // Copied so that the size rule stays off the other toggle switches, which share the original.
  TCrocClipClassicRecord spdt = toggled;
  spdt.VariantWidth = ShortSPDTWidth;
  spdt.VariantHeight = ShortSPDTHeight;
  // At 94 by 42 the first two terminals trade places: the first in the record becomes terminal 2,
  // "Output 1", the second becomes terminal 1, "Input", and the third stays.
  spdt.VariantPins = {2, 1, 3};
  set.Own<TCrocClipSPDTObj>({.Terminals = 3, .Names = {"Input", "Output 1", "Output 2"}}, spdt);
  // Takes the plain toggled record, so the size rule above does not apply; its fixed Pins run the
  // record backwards instead, making the third terminal in the record the "Output".
  set.As<TCrocClipSPDTXObj, TCrocClipSPDTObj>({.Terminals = 3,
                                               .Names = {"Output", "Input 1", "Input 2"},
                                               .Pins = {3, 2, 1},
                                               .Default = {0, 1, 0}},
                                              toggled);
  set.Own<TCrocClipSPSTObj>({.Terminals = 2}, toggled);
  set.As<TCrocClipSPSTVObj, TCrocClipSPSTObj>({.Terminals = 2, .Default = {1}}, toggled);
}

} // namespace tsx
