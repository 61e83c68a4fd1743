/*
 * Reads and writes the aliases of the listed part kinds in one settings section, storing just what
 * differs from the built-in alias. Loading first builds the built-in alias and then lays the
 * stored values over it, so a missing key means the built-in value. Saving builds the same alias
 * again as its yardstick and skips equal values. Both directions therefore depend on the same part
 * class and the same key names. Saving erases the section before it writes and stops at the first
 * write that fails.
 */
#include "import/aliases/component_alias_ini.h"

#include "import/aliases/alias_part_class.h"
#include "import/aliases/alias_slot_text.h"
#include "platform/ini_file.h"

#include <algorithm>

namespace tsx {

namespace {

int TerminalsOf(const TImportAliasPartClass* partClass)
{
  return partClass ? partClass->TerminalCount() : 0;
}

// Without a class the limit handed to ParseGateCount is one gate.
int MaxGatesOf(const TImportAliasPartClass* partClass)
{
  return partClass ? partClass->MaxGateCount() : 1;
}

// Slot numbers in the keys count from 0: keyword K gives "K_0.Name" for the first slot, while keys
// of the whole alias have no number, as in "K.Title".
std::string SlotPrefix(const std::string& keyword, int j)
{
  return keyword + "_" + std::to_string(j) + ".";
}

void LoadSlot(const TIniFile& ini, const std::string& prefix, int j,
              const TImportComponentAliasData& builtIn, TImportComponentAliasData& alias)
{
  const char* s = CrocodileClipsComponentsSection;
  const TImportAliasSlot& was = builtIn.Slots[size_t(j)];
  const std::string name = ini.ReadString(s, prefix + "Name", was.Description);
  // Without a name the other keys are not read, and the slot stays as BuildBuiltIn left it, which
  // past the built-in slots means cleared.
  if (name.empty()) return;
  // A slot without a symbol ID is kept as such, so that what was written reads back the same.
  const std::string item = ini.ReadString(s, prefix + "Item", was.SymbolID);
  alias.SetSlot(j, name, item);
  TImportAliasSlot& slot = alias.Slots[size_t(j)];
  if (j >= builtIn.SlotCount) slot.GateCount = 1;
  // Empty text leaves the built-in pin map in place; the keys below work the same way.
  if (const std::string t = ini.ReadString(s, prefix + "Pin", ""); !t.empty())
    ParsePinList(t, slot);
  if (const std::string t = ini.ReadString(s, prefix + "Priority", ""); !t.empty())
    ParsePriorityList(t, slot);
  if (const std::string t = ini.ReadString(s, prefix + "Connections", ""); !t.empty())
    ParseConnections(t, slot);
  if (const std::string t = ini.ReadString(s, prefix + "Gate", ""); !t.empty())
    ParseGateCount(t, slot, MaxGatesOf(alias.PartClass));
  // The bound is the count parsed just above, so "Gate" has to be read before the gate maps. A
  // count of 4 reads Gate2, Gate3 and Gate4.
  for (int g = 2; g <= slot.GateCount; ++g)
    if (const std::string t = ini.ReadString(s, prefix + "Gate" + std::to_string(g), "");
        !t.empty())
      ParseGateList(t, slot, g);
}

void LoadAlias(const TIniFile& ini, const std::string& keyword, TImportComponentAliasData& alias)
{
  const char* s = CrocodileClipsComponentsSection;
  alias.BuildBuiltIn(alias.PartClass);
  // A copy is needed because the slots of alias are overwritten while their built-in values still
  // serve as defaults.
  const TImportComponentAliasData builtIn = alias;
  const std::string k = keyword + ".";
  if (const std::string title = ini.ReadString(s, k + "Title", ""); !title.empty())
    alias.SetAliasName(title);
  const int count =
      std::clamp(ini.ReadInteger(s, k + "Count", builtIn.SlotCount), 0, AliasSlotLimit);
  const int defaultSlot = ini.ReadInteger(s, k + "Default", builtIn.DefaultSlot);
  const bool import = ini.ReadBool(s, k + "Import", true);
  // Each slot is read into its own place, also past the built-in ones: a slot the file leaves
  // out stays empty rather than pulling the later ones forward.
  for (int j = 0; j < count; ++j)
    LoadSlot(ini, SlotPrefix(keyword, j), j, builtIn, alias);
  alias.SlotCount = int16_t(count);
  // The default is checked against the count just read: with 3 slots, 2 is kept and 5 becomes 0.
  alias.DefaultSlot = int16_t(defaultSlot >= 0 && defaultSlot < count ? defaultSlot : 0);
  alias.SetImport(import);
}

// Writes key = value when value differs from what the built-in alias gives; false on a failed
// write.
bool WriteIfChanged(TIniFile& ini, const std::string& key, const std::string& value,
                    const std::string& builtIn)
{
  return value == builtIn || ini.WriteString(CrocodileClipsComponentsSection, key, value);
}

// Maps and connections are compared in their text form, the form that is stored. The && chain ends
// at the first failed write.
bool SaveSlot(TIniFile& ini, const std::string& prefix, const TImportAliasSlot& slot,
              const TImportAliasSlot& builtIn, int terminals)
{
  bool ok = WriteIfChanged(ini, prefix + "Name", slot.Description, builtIn.Description) &&
            WriteIfChanged(ini, prefix + "Item", slot.SymbolID, builtIn.SymbolID) &&
            WriteIfChanged(ini, prefix + "Pin", PinListText(slot, terminals),
                           PinListText(builtIn, terminals)) &&
            WriteIfChanged(ini, prefix + "Priority", PriorityListText(slot, terminals),
                           PriorityListText(builtIn, terminals)) &&
            WriteIfChanged(ini, prefix + "Connections", ConnectionsText(slot),
                           ConnectionsText(builtIn)) &&
            WriteIfChanged(ini, prefix + "Gate", GateCountText(slot), GateCountText(builtIn));
  // Maps past the slot's gate count are not written. A gate the built-in slot does not use is
  // compared with the map held there, the same one LoadSlot starts from.
  for (int g = 2; ok && g <= slot.GateCount; ++g)
    ok = WriteIfChanged(ini, prefix + "Gate" + std::to_string(g), GateListText(slot, g, terminals),
                        GateListText(builtIn, g, terminals));
  return ok;
}

bool SaveAlias(TIniFile& ini, const std::string& keyword, const TImportComponentAliasData& alias)
{
  // Built from the same class as in LoadAlias; with another baseline, a skipped key would read
  // back as a different value.
  TImportComponentAliasData builtIn;
  builtIn.BuildBuiltIn(alias.PartClass);
  const int terminals = TerminalsOf(alias.PartClass);
  const std::string k = keyword + ".";
  const int count = std::clamp(int(alias.SlotCount), 0, AliasSlotLimit);
  // The default as it reads back: one past the slots (removing slots leaves it so) is the first.
  const int defaultSlot =
      alias.DefaultSlot >= 0 && alias.DefaultSlot < count ? alias.DefaultSlot : 0;
  bool ok =
      WriteIfChanged(ini, k + "Title", alias.Name, builtIn.Name) &&
      WriteIfChanged(ini, k + "Default", std::to_string(defaultSlot),
                     std::to_string(builtIn.DefaultSlot)) &&
      WriteIfChanged(ini, k + "Import", alias.Import ? "1" : "0", builtIn.Import ? "1" : "0") &&
      WriteIfChanged(ini, k + "Count", std::to_string(count), std::to_string(builtIn.SlotCount));
  // Slots past the count are not written; the stored count keeps them out when the alias is
  // loaded.
  for (int j = 0; ok && j < count; ++j)
    ok = SaveSlot(ini, SlotPrefix(keyword, j), alias.Slots[size_t(j)], builtIn.Slots[size_t(j)],
                  terminals);
  return ok;
}

} // namespace

void LoadComponentAliases(const TIniFile& ini, bool apply, TImportComponentList& list)
{
  for (size_t i = 0; i < list.Count(); ++i) {
    TImportComponentListItem& item = list.Item(i);
    // LoadAlias takes the class from the alias itself, so the link has to be set before the call.
    item.Alias->PartClass = item.PartClass;
    LoadAlias(ini, item.Keyword, *item.Alias);
    // The class's own alias is changed only on request and only if it has one; AssignAlias leaves
    // its gate state alone.
    if (apply && item.PartClass)
      if (TImportComponentAliasData* own = item.PartClass->AliasData())
        own->AssignAlias(*item.Alias);
  }
}

bool SaveComponentAliases(TIniFile& ini, const TImportComponentList& list)
{
  // Keys with built-in values are skipped when writing, so an old entry for a value since set back
  // would survive without this erase.
  if (!ini.EraseSection(CrocodileClipsComponentsSection)) return false;
  for (size_t i = 0; i < list.Count(); ++i) {
    const TImportComponentListItem& item = list.Item(i);
    if (!SaveAlias(ini, item.Keyword, *item.Alias)) return false;
  }
  return true;
}

} // namespace tsx
