#include "import/design_and_make/design_and_make_import.h"

#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "import/design_and_make/design_and_make_build.h"
#include "import/design_and_make/design_and_make_state.h"
#include "import/exchange/zqx_file.h"
#include "import/make_pcb/make_pcb_shell_service.h"
#include "platform/exceptions.h"

#include <QFile>
#include <QString>
#include <QtGlobal>

namespace tsx {

TDesignAndMakeState::TDesignAndMakeState() = default;
TDesignAndMakeState::~TDesignAndMakeState() = default;

namespace {

// Errors are the import's to tell, without the hour-glass.
void ShowImportError(const std::string& text)
{
  const int16_t waits = SuspendWaitCursor();
  ShowMessageBox(text, mkError, mbCancel);
  ResumeWaitCursor(waits);
}

// A damaged or foreign file, one that ends early or names a missing block: false, and the file
// object is to be dropped.
bool LoadExchangeFile(TZQXFile& file, const std::string& fileName)
{
  try {
    file.LoadFromFile(fileName);
    return true;
  } catch (const std::exception& e) {
    qWarning("Exchange file %s not read: %s", fileName.c_str(), e.what());
    return false;
  }
}

// The builds the flags ask for: the circuit diagram from a, then the PCB layout from the fresh
// copy b, so that neither build sees what the other wrote into its blocks.
void RunBuilds(TDesignAndMakeState& state, TZQXFile& a, TZQXFile& b)
{
  const bool circuit = (a.Flags & ZqxBuildCircuitDiagram) != 0;
  const bool pcb = (a.Flags & ZqxBuildPcbLayout) != 0 || !circuit;
  if (circuit) {
    state.Current = &a;
    state.LastBuild = !pcb;
    BuildDesignAndMakeDocument(state, true);
  }
  if (state.Failed || !pcb) return;
  state.Current = &b;
  state.LastBuild = true;
  BuildDesignAndMakeDocument(state, false);
}

// What a failed import made goes again: no half-built document is left to be taken for an import.
void DiscardDocument(TDesignAndMakeState& state)
{
  TAfxDocument* doc = state.Document;
  state.Document = nullptr;
  state.View = nullptr;
  if (!doc) return;
  doc->Modified = false;
  if (!doc->Views.empty())
    doc->Views.front()->Release();
  else
    delete doc;
}

} // namespace

bool ImportDesignAndMake(const std::string& fileName, bool handedOver)
{
  TDesignAndMakeState state;
  state.ReportError = ShowImportError;
  bool imported = false;
  try {
    TZQXFile a, b;
    if (!LoadExchangeFile(a, fileName) || !LoadExchangeFile(b, fileName)) {
      ShowImportError(InvalidExchangeFile);
      return false;
    }
    RunBuilds(state, a, b);
    imported = !state.Failed && state.Document;
  } catch (const EAbort&) {
    // Told already.
  } catch (const std::exception& e) {
    qWarning("Exchange file import failed: %s", e.what());
    ShowImportError(e.what());
  }
  if (!imported) {
    DiscardDocument(state);
    return false;
  }
  if (MakePcbShellService().InfoMessagesOn())
    ShowMessageBox(ExchangeImportSucceeded, mkInformation, mbOK);
  // Only now: a sender whose file could not be imported still has it.
  if (handedOver && !QFile::remove(QString::fromStdString(fileName)))
    qWarning("Handed-over exchange file %s not removed", fileName.c_str());
  return true;
}

namespace {

// One part alone into a document of its own; nil after the refusal was recorded.
std::unique_ptr<TAfxDocument> BuildPartAlone(const std::string& fileName, bool circuit,
                                             std::string& message)
{
  TZQXFile a, b;
  if (!LoadExchangeFile(a, fileName) || !LoadExchangeFile(b, fileName)) {
    message = InvalidExchangeFile;
    return nullptr;
  }
  for (TZQXFile* f : {&a, &b})
    f->Flags = circuit ? uint8_t((f->Flags | ZqxBuildCircuitDiagram) & ~ZqxBuildPcbLayout)
                       : uint8_t(f->Flags & ~ZqxBuildCircuitDiagram);
  TDesignAndMakeState state;
  state.Headless = true;
  state.ReportError = [&message](const std::string& text) {
    if (message.empty()) message = text;
  };
  try {
    RunBuilds(state, a, b);
  } catch (const EAbort&) {
    state.Failed = true;
  } catch (const std::exception& e) {
    if (message.empty()) message = e.what();
    state.Failed = true;
  }
  if (state.Failed || !state.Document) {
    DiscardDocument(state);
    return nullptr;
  }
  return std::unique_ptr<TAfxDocument>(state.Document);
}

} // namespace

TDesignAndMakeDocuments ImportDesignAndMakeDocuments(const std::string& fileName)
{
  TDesignAndMakeDocuments out;
  TZQXFile probe;
  if (!LoadExchangeFile(probe, fileName)) {
    out.Message = InvalidExchangeFile;
    return out;
  }
  const bool circuit = (probe.Flags & ZqxBuildCircuitDiagram) != 0;
  const bool pcb = (probe.Flags & ZqxBuildPcbLayout) != 0 || !circuit;
  if (circuit) out.Circuit = BuildPartAlone(fileName, true, out.Message);
  if (out.Message.empty() && pcb) out.Layout = BuildPartAlone(fileName, false, out.Message);
  out.Imported = out.Message.empty();
  if (!out.Imported) {
    out.Circuit.reset();
    out.Layout.reset();
  }
  return out;
}

} // namespace tsx
