#pragma once
// What import_file reports of a circuit: the analysis as File > Import runs it, with the message
// box that refuses or warns captured instead of shown, and the analysed circuit as one JSON
// object (its texts as UTF-8).
#include "framework/app/message_box.h"
#include "import/aliases/component_alias_data.h"
#include "import/archive/croc_clip_base_obj.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/archive/croc_clip_load_table.h"
#include "import/croc_clip/circuit_analysis.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "import/kinds/croc_clip_data_obj.h"
#include "platform/text_codec.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tsx {

struct TImportAnalysisReport
{
  bool Accepted = false;
  // The text of the box that refused the file or warned about it, as shown.
  std::optional<std::string> Message;
  uint16_t ArchiveVersion = 0;
  int LoadTableCount = 0;
  // The first pass of the net list, as "Label.tIndex" lists; nothing when it was not made.
  std::optional<std::vector<std::vector<std::string>>> Nets;
};

// AnalyseCircuit with every message box answered at once; the tables keep the circuit.
inline TImportAnalysisReport AnalyseForReport(const std::string& fileName)
{
  TImportAnalysisReport report;
  const TMessageBoxHandler previous = SetMessageBoxHandler(
      [&report](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
        if (!report.Message) report.Message = text;
        return int16_t(mrOk);
      });
  report.Accepted = AnalyseCircuit(fileName);
  SetMessageBoxHandler(previous);
  report.ArchiveVersion = LastArchiveVersion();
  report.LoadTableCount = ArchiveLoadTable().Count();
  return report;
}

namespace import_file_detail {

inline std::string Quoted(const QString& text)
{
  std::string out = "\"";
  for (const char c : text.toUtf8().toStdString()) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

inline std::string Text(const std::string& windows1252)
{
  return Quoted(StringToQString(windows1252));
}

} // namespace import_file_detail

// The label of each listed component, in list order: its class name without the leading letter
// and its count among the components of that class, "MOSFETn1", "MOSFETn2", ...
inline std::vector<std::string> ComponentLabels()
{
  std::vector<std::string> labels;
  std::map<std::string, int> counts;
  for (const TImportableComponent& c : ImportableComponents()) {
    const std::string name = CrocClipClassName(c.Component->KindId);
    const std::string base = name.size() > 1 ? name.substr(1) : "Part";
    labels.push_back(base + std::to_string(++counts[base]));
  }
  return labels;
}

// The nets as the net list's first pass leaves them on the terminals: for each net id in
// ascending order, the "Label.tIndex" of every listed component's terminal that has it, in list
// order. Terminals without an id belong to no net.
inline std::vector<std::vector<std::string>> NetGroupsOfTerminals()
{
  std::map<uint16_t, std::vector<std::string>> byId;
  const std::vector<std::string> labels = ComponentLabels();
  const std::vector<TImportableComponent>& listed = ImportableComponents();
  for (size_t n = 0; n < listed.size(); ++n) {
    const std::vector<TCrocClipTerminalObj*>& terminals = listed[n].Component->Terminals;
    for (size_t t = 0; t < terminals.size(); ++t)
      if (terminals[t] && terminals[t]->NetId != 0)
        byId[terminals[t]->NetId].push_back(labels[n] + ".t" + std::to_string(t));
  }
  std::vector<std::vector<std::string>> groups;
  for (auto& [id, members] : byId)
    groups.push_back(std::move(members));
  return groups;
}

inline std::string ImportAnalysisJson(const TImportAnalysisReport& report)
{
  using import_file_detail::Quoted;
  using import_file_detail::Text;
  std::map<const TCrocClipBaseObj*, int> tableIndex;
  const TCrocClipLoadTable& table = ArchiveLoadTable();
  for (int i = 1; i < table.Count(); ++i)
    tableIndex.emplace(table.Get(i), i);

  std::string j = "{\"result\":";
  j += report.Accepted ? "\"accepted\"" : "\"refused\"";
  j += ",\"message\":" + (report.Message ? Quoted(MessageToQString(*report.Message)) : "null");
  j += ",\"archive_version\":" + std::to_string(report.ArchiveVersion);
  j += ",\"load_table_count\":" + std::to_string(report.LoadTableCount);
  j += ",\"components\":[";
  const std::vector<std::string> labels = ComponentLabels();
  const std::vector<TImportableComponent>& listed = ImportableComponents();
  for (size_t n = 0; n < listed.size(); ++n) {
    const TCrocClipBaseComponentObj& c = *listed[n].Component;
    if (n) j += ",";
    j += "{\"label\":" + Text(labels[n]);
    j += ",\"table_index\":" + std::to_string(tableIndex[&c]);
    j += ",\"class\":" + Text(CrocClipClassName(c.KindId));
    j += ",\"kind_id\":" + std::to_string(c.KindId);
    j += ",\"display_name\":" + Text(listed[n].DisplayName);
    j += ",\"value_text\":" + Text(c.ValueText);
    j += ",\"terminals\":[";
    for (size_t t = 0; t < c.Terminals.size(); ++t) {
      const int pin = c.GetTerminalPin(int(t));
      if (t) j += ",";
      j += "{\"index\":" + std::to_string(t) + ",\"pin\":" + std::to_string(pin) +
           ",\"name\":" + Text(c.Class ? c.Class->GetTerminalName(pin) : std::string()) + "}";
    }
    const TCrocClipOrientation o = c.GetOrientation();
    j += "],\"orientation\":[" + std::to_string(o.Rotation) + "," + std::to_string(o.FlipX) + "," +
         std::to_string(o.FlipY) + "]";
    j += ",\"default_symbol\":";
    const TImportComponentAliasData* alias = c.Alias();
    if (alias && c.AliasSlot < alias->SlotCount) {
      const TImportAliasSlot& s = alias->Slots[c.AliasSlot];
      j += "{\"slot\":" + std::to_string(c.AliasSlot) + ",\"description\":" + Text(s.Description) +
           ",\"symbol_id\":" + Text(s.SymbolID) + "}";
    } else {
      j += "null";
    }
    j += std::string(",\"enabled\":") + (c.ImportEnabled ? "true" : "false") + "}";
  }
  j += "],\"nets\":";
  if (report.Nets) {
    j += "[";
    for (size_t n = 0; n < report.Nets->size(); ++n) {
      j += n ? ",[" : "[";
      const std::vector<std::string>& net = (*report.Nets)[n];
      for (size_t k = 0; k < net.size(); ++k)
        j += (k ? "," : "") + Text(net[k]);
      j += "]";
    }
    j += "]";
  } else {
    j += "null";
  }
  return j + "}";
}

} // namespace tsx
