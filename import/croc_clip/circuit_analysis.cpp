#include "import/croc_clip/circuit_analysis.h"

#include "framework/app/main_window_redraw.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "import/aliases/component_alias_data.h"
#include "import/archive/croc_clip_archive.h"
#include "import/archive/croc_clip_class_names.h"
#include "import/conversion/import_message.h"
#include "import/croc_clip/circuit_tables.h"
#include "import/croc_clip/croc_clip_conversion.h"
#include "import/croc_clip/croc_clip_dialog.h"
#include "import/kinds/croc_clip_class_lookup.h"
#include "import/kinds/croc_clip_component_obj.h"
#include "platform/ascii_case.h"
#include "platform/byte_stream.h"
#include "platform/exceptions.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace tsx {

namespace {

// Far beyond any circuit: a larger file is not one, and is not read into memory.
constexpr qint64 MaxCircuitFileBytes = qint64(64) << 20;

struct TLastRead
{
  TArchiveFailure Failure;
  uint16_t Version = ArchiveV2;
};

TLastRead& LastRead()
{
  static TLastRead last;
  return last;
}

bool HasPcbSymbol(const TCrocClipBaseObj& component)
{
  const TImportComponentAliasData* alias = component.Alias();
  return alias && alias->SlotCount > 0;
}

// A kind placed without a PCB symbol of its own (the rail link only joins nets) is neither a
// reason to import nor one to switch anything off.
bool NeedsPcbSymbol(const TCrocClipBaseObj& component)
{
  return !component.Class || component.Class->NeedsPcbSymbol();
}

// Switches off the components that have no PCB symbol to be placed with, telling the user once.
void DisableComponentsWithoutSymbols()
{
  bool told = false;
  for (const TImportableComponent& listed : ImportableComponents()) {
    TCrocClipBaseComponentObj& c = *listed.Component;
    if (!NeedsPcbSymbol(c) || HasPcbSymbol(c) || !c.ImportEnabled) continue;
    c.ImportEnabled = 0;
    if (!told)
      ShowImportMessage("The imported circuit contains one or more components that currently "
                        "have no associated PCB symbols. These components have been "
                        "automatically disabled.",
                        mkWarning);
    told = true;
  }
}

// Reads the file into the load table; the text of the error box that refuses it, empty when the
// circuit was read.
std::string ReadCircuit(const std::string& fileName)
{
  try {
    // Only a file can be read whole: a device or a pipe could go on for ever.
    const QFileInfo info(QString::fromStdString(fileName));
    if (!info.isFile()) throw EFileOpenError(fileName);
    if (info.size() > MaxCircuitFileBytes) {
      LastRead().Failure.ArchiveFailureKind = TArchiveFailureKind::Malformed;
      return ArchiveFailureMessage(LastRead().Failure);
    }
    TMemoryStream stream(ReadFileBytes(fileName));
    ShowStatusText("Analysing circuit...");
    const TArchiveReadResult read =
        ReadCrocClipArchive(stream, ArchiveLoadTable(), FindCrocClipClass);
    LastRead().Failure = read.Failure;
    LastRead().Version = read.ArchiveVersion;
    return ArchiveFailureMessage(read.Failure);
  } catch (const std::exception& e) {
    // Only the file itself can fail here (missing, unreadable): the reader raises nothing.
    return e.what();
  }
}

} // namespace

const TArchiveFailure& LastArchiveFailure()
{
  return LastRead().Failure;
}

uint16_t LastArchiveVersion()
{
  return LastRead().Version;
}

void ImportCrocClipFile(const std::string& fileName)
{
  struct TResetTables
  {
    ~TResetTables() { ResetCircuitTables(); }
  } reset;
  UpdateMainWindowNow();
  if (!AnalyseCircuit(fileName) || !RunCrocClipDialog()) return;
  UpdateMainWindowNow();
  ImportCrocClipCircuit();
}

bool AnalyseCircuit(const std::string& fileName)
{
  SetImportFileName(fileName);
  LastRead() = {};
  TWaitCursorScope wait;
  struct TStatusOff
  {
    ~TStatusOff() { ShowStatusText(""); }
  } statusOff;
  ResetCircuitTables();

  if (const std::string refused = ReadCircuit(fileName); !refused.empty()) {
    ShowImportMessage(refused);
    return false;
  }
  UpdateMainWindowNow();
  ListImportableComponents();
  const std::vector<TImportableComponent>& listed = ImportableComponents();
  if (listed.empty()) {
    ShowImportMessage("No components were found in the Crocodile Clips circuit");
    return false;
  }
  const bool anySymbols = std::any_of(listed.begin(), listed.end(), [](const auto& l) {
    return NeedsPcbSymbol(*l.Component) && HasPcbSymbol(*l.Component);
  });
  if (!anySymbols) {
    ShowImportMessage("None of the components on the circuit currently have any associated PCB "
                      "symbols. The circuit cannot be imported.");
    return false;
  }
  DisableComponentsWithoutSymbols();
  return true;
}

void ListImportableComponents()
{
  std::vector<TImportableComponent>& list = ImportableComponents();
  list.clear();
  const TCrocClipLoadTable& table = ArchiveLoadTable();
  for (int i = 1; i < table.Count(); ++i) {
    TCrocClipBaseObj* entry = table.Get(i);
    if (!entry || entry->IsClassEntry || !entry->IsComponent) continue;
    auto* component = dynamic_cast<TCrocClipBaseComponentObj*>(entry);
    if (!component) continue;
    if (TImportComponentAliasData* alias = component->Alias()) alias->ClearRuntime();
    list.push_back({component->GetDisplayName(), component});
  }
  // Equal names keep the order the circuit has them in.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return CompareIgnoringCase(a.DisplayName, b.DisplayName) < 0;
  });
}

bool CheckComponentsSelected()
{
  const std::vector<TImportableComponent>& listed = ImportableComponents();
  const bool any = std::any_of(listed.begin(), listed.end(), [](const auto& l) {
    return l.Component->Alias() && l.Component->ImportEnabled;
  });
  if (!any) ShowImportMessage("No components selected for import");
  return any;
}

} // namespace tsx
