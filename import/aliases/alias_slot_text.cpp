/*
 * Converts alias slots to comma-separated text and back. Writing goes through JoinMap() for pin
 * and gate maps; reading splits the text first and then checks each value before it is stored. The
 * limit of 16 values in the splitter also keeps the parsers' indexes within the slot's arrays.
 * Fields beyond the end of a short list are left untouched.
 */
#include "import/aliases/alias_slot_text.h"

#include "import/aliases/component_alias_data.h"
#include "platform/number_text.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace tsx {

namespace {

// The values of a list, at most the first 16: a damaged file's long line is not read further.
std::vector<std::string> SplitValues(const std::string& text)
{
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size() && out.size() < size_t(AliasPinLimit)) {
    // Without a further comma this is the text's end, so the last value is taken whole and the
    // loop stops. "1,,3" gives three values with the middle one empty; "1,2," gives two, and an
    // empty text none.
    const size_t comma = std::min(text.find(',', at), text.size());
    out.push_back(text.substr(at, comma - at));
    at = comma + 1;
  }
  return out;
}

// INT_MIN when the value is not a number.
int NumberOf(const std::string& value)
{
  return StrToIntDef(value, INT_MIN);
}

int TerminalsShown(int terminals)
{
  return std::clamp(terminals, 0, AliasPinLimit);
}

std::string JoinMap(const TAliasPinMap& map, int terminals)
{
  std::string out;
  for (int i = 0; i < TerminalsShown(terminals); ++i) {
    if (i) out += ',';
    out += std::to_string(map[size_t(i)]);
  }
  return out;
}

void ParseMap(const std::string& text, TAliasPinMap& map)
{
  const std::vector<std::string> values = SplitValues(text);
  // A value that cannot be used falls back on the circuit pin's own number, hence i + 1.
  for (size_t i = 0; i < values.size(); ++i)
    map[i] = AliasPinValue(NumberOf(values[i]), int(i) + 1);
}

// The INT_MIN of unreadable text fails the range test and gives 0. The cast needs max to be at
// most 255.
uint8_t ByteOrNone(const std::string& value, int max)
{
  const int n = NumberOf(value);
  return n >= 0 && n <= max ? uint8_t(n) : 0;
}

} // namespace

std::string PinListText(const TImportAliasSlot& slot, int terminals)
{
  return JoinMap(slot.PinMap, terminals);
}

std::string PriorityListText(const TImportAliasSlot& slot, int terminals)
{
  std::string out;
  for (int i = 0; i < TerminalsShown(terminals); ++i) {
    if (i) out += ',';
    out += slot.Priority[size_t(i)] ? '1' : '0';
  }
  return out;
}

std::string ConnectionsText(const TImportAliasSlot& slot)
{
  return std::to_string(slot.PositivePin) + ',' + std::to_string(slot.NegativePin) + ',' +
         std::to_string(slot.ZeroPin) + ',' + std::to_string(slot.SupplyType) + ',' +
         std::to_string(slot.AutoWire);
}

std::string GateCountText(const TImportAliasSlot& slot)
{
  return std::to_string(slot.GateCount);
}

std::string GateListText(const TImportAliasSlot& slot, int gate, int terminals)
{
  if (gate < 2 || gate > AliasGateLimit) return {};
  // Gate 1 has no list here, as its map is the slot's PinMap.
  return JoinMap(slot.GateMap(gate), terminals);
}

void ParsePinList(const std::string& text, TImportAliasSlot& slot)
{
  ParseMap(text, slot.PinMap);
}

void ParsePriorityList(const std::string& text, TImportAliasSlot& slot)
{
  const std::vector<std::string> values = SplitValues(text);
  // Unreadable or empty values count as set, because INT_MIN is not 0.
  for (size_t i = 0; i < values.size(); ++i)
    slot.Priority[i] = NumberOf(values[i]) != 0;
}

void ParseConnections(const std::string& text, TImportAliasSlot& slot)
{
  // The order must match ConnectionsText(), and max[] must stay in step with it.
  uint8_t* const fields[5] = {&slot.PositivePin, &slot.NegativePin, &slot.ZeroPin, &slot.SupplyType,
                              &slot.AutoWire};
  const int max[5] = {255, 255, 255, AliasSupplyTypeMax, AliasAutoWireMax};
  const std::vector<std::string> values = SplitValues(text);
  for (size_t i = 0; i < std::min(values.size(), std::size(fields)); ++i)
    *fields[i] = ByteOrNone(values[i], max[i]);
}

void ParseGateCount(const std::string& text, TImportAliasSlot& slot, int maxGates)
{
  const int n = StrToIntDef(text, 1);
  // The inner clamp keeps the upper bound at 1 or more, as std::clamp needs. Text "6" with
  // maxGates 4 gives 4; with maxGates 0 it gives 1.
  slot.GateCount = uint8_t(std::clamp(n, 1, std::clamp(maxGates, 1, AliasGateLimit)));
}

void ParseGateList(const std::string& text, TImportAliasSlot& slot, int gate)
{
  if (gate >= 2 && gate <= AliasGateLimit) ParseMap(text, slot.GateMap(gate));
}

} // namespace tsx
