#pragma once
// The tests of the conversions into a new PCB layout: the shipped libraries installed from the
// build's program folder, the messages recorded, the progress panel's pause skipped, and the new
// layout walked for what it holds: its symbols, and the pads its net connections and tracks join.
#include "drawing/drawing_module.h"
#include "framework/app/afx_hook.h"
#include "framework/app/message_box.h"
#include "framework/app/program_files.h"
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "library/manager/library_manager.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/schematic_conversion.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/conversion/conversion_progress.h"
#include "pcb/copper/net_obj.h"
#include "pcb/copper/track_obj.h"
#include "pcb/pcb_module.h"
#include "router/options/router_options.h"
#include "router/router_module.h"
#include "shell/document/tdocument.h"
#include "support/shipped_libraries.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tsx {

struct TShownMessage
{
  std::string text;
  TMessageKind kind;
  TMessageButtons buttons;
};

// One end of a connection: a symbol by its name (LayoutFixture::SymbolName), and a pin number.
using TPinEnd = std::pair<std::string, int>;
using TPinPair = std::set<TPinEnd>;

// The progress calls as the status bar receives them, while it is the application hook.
class TProgressLog : public TAfxHook
{
public:
  std::vector<std::string> Calls;
  void ShowProgress(const std::string& text) override { Calls.push_back("begin " + text); }
  void SetProgressMax(int16_t maximum) override
  {
    Calls.push_back("max " + std::to_string(maximum));
  }
  void StepProgress() override { Calls.push_back("step"); }
  void StepProgressText(const std::string& text) override { Calls.push_back(text); }
  void CompleteProgress() override { Calls.push_back("complete"); }
  void HideProgress() override { Calls.push_back("end"); }
};

class LayoutFixture : public testing::Test
{
protected:
  void SetUp() override
  {
    messages.clear();
    ASSERT_TRUE(LoadShippedLibraries())
        << LibraryFolder() << " is missing: the build writes the libraries beside the programs";
    previousBox_ = SetMessageBoxHandler([this](const std::string& text, TMessageKind kind,
                                               TMessageButtons buttons, int32_t, int, int) {
      messages.push_back({text, kind, buttons});
      return int16_t(mrCancel);
    });
    previousPause_ = SetConversionPause([](int) {});
    savedRouting_ = RoutingOptions();
  }
  void TearDown() override
  {
    RoutingOptions() = savedRouting_;
    SetConversionPause(previousPause_);
    SetMessageBoxHandler(previousBox_);
    // Every document the test made, the layouts too.
    while (!DocState().DocumentList.empty()) {
      TAfxDocument* doc = DocState().DocumentList.back();
      if (!doc->Views.empty())
        doc->Views.front()->Release();
      else
        delete doc;
    }
    ResetLibraryManager();
    FreeDeferredReleases();
    SetProgramFolder("");
  }

  // The new layout: the last document opened.
  virtual TAfxDocument* Layout() const
  {
    return DocState().DocumentList.empty() ? nullptr : DocState().DocumentList.back();
  }
  // How the pad walk names a symbol: by its identifier.
  virtual std::string SymbolName(const TAfxSymbolObj& symbol) const
  {
    return SymbolLabelText(IdentifierSlot, symbol);
  }

  template <class T> std::vector<T*> LayoutObjects() const
  {
    std::vector<T*> out;
    if (TAfxDocument* doc = Layout())
      for (auto& o : doc->FirstPage()->Objects)
        if (auto* t = dynamic_cast<T*>(o.get())) out.push_back(t);
    return out;
  }
  std::vector<TAfxSymbolObj*> LayoutSymbols() const { return LayoutObjects<TAfxSymbolObj>(); }

  // The PCB pad at the point, by its symbol's name and pin number; ("", 0) when none.
  TPinEnd PadAt(TPoint p) const
  {
    for (TAfxSymbolObj* s : LayoutSymbols())
      for (auto& c : s->Children)
        if (auto* pin = dynamic_cast<TPinObj*>(c.get()))
          if (pin->PinKind == pkPcb && SymbolPinPosition(*s, pin->PinNumber, true) == p)
            return {SymbolName(*s), pin->PinNumber};
    return {"", 0};
  }
  // The pads each net connection of the layout joins.
  std::set<TPinPair> NetPairs() const
  {
    std::set<TPinPair> out;
    for (TNetObj* n : LayoutObjects<TNetObj>())
      out.insert({PadAt(n->GetHandlePoint(0)), PadAt(n->GetHandlePoint(1))});
    return out;
  }
  std::set<TPinPair> TrackPairs() const
  {
    std::set<TPinPair> out;
    for (TPCBTrackObj* t : LayoutObjects<TPCBTrackObj>())
      out.insert({PadAt(t->NodePosition(0)), PadAt(t->NodePosition(t->NodeCount() - 1))});
    return out;
  }

  std::vector<std::string> Texts() const
  {
    std::vector<std::string> out;
    for (const auto& m : messages)
      out.push_back(m.text);
    return out;
  }

  std::vector<TShownMessage> messages;

private:
  TMessageBoxHandler previousBox_;
  TConversionPause previousPause_;
  TRoutingOptions savedRouting_;
};

} // namespace tsx
