/*
 * Answers the shell's requests about circuit objects, mostly by casting to a symbol, pin or node
 * path and forwarding to a free function of the PCB code. Objects of the wrong class give false or
 * nothing, or are ignored. The node commands are the part with state: UpdateNodeMenu has to run
 * first for the clicked object, after which NodeItemsEnabled reports what it found and
 * RunNodeCommand acts on it.
 */
#include "shell/services/shell_circuit_services.h"

#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/junction_upkeep.h"
#include "pcb/circuit/numbering.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/symbol_commands.h"
#include "pcb/circuit/symbol_commands_pads.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/node_path_obj.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/track_node_commands.h"
#include "pcb/copper/ui/pad_properties_dialog.h"
#include "shell/services/circuit_services.h"

namespace tsx {

namespace {

class TShellCircuitServices : public TCircuitServices
{
public:
  int16_t DefaultLayerForClass(const TAfxClass& cls, int16_t layer) override
  {
    // The tsx:: prefix, here and below, reaches the free function rather than this method of the
    // same name.
    return tsx::DefaultLayerForClass(cls, layer);
  }

  void UpdateJunctions(TAfxDocument& document) override { tsx::UpdateJunctions(document); }

  void LinkComponentParts(TAfxDocument& document) override { tsx::LinkComponentParts(document); }
  bool NumberPastedSymbolsOn() override
  {
    const TNumberingSwitches& s = NumberingSwitches();
    return s.AutoNumberComponents && s.NumberPastedSymbolsEnabled;
  }
  void PreparePastedSymbols(const std::vector<TAfxDocumentObj*>& symbols) override
  {
    std::vector<TAfxSymbolObj*> pasted;
    // Objects that are not symbols are left out; the symbols keep their order.
    for (TAfxDocumentObj* o : symbols)
      if (auto* s = dynamic_cast<TAfxSymbolObj*>(o)) pasted.push_back(s);
    tsx::PreparePastedSymbols(pasted);
  }
  bool SymbolNumbered(const TAfxDocumentObj& symbol) override
  {
    const auto* s = dynamic_cast<const TAfxSymbolObj*>(&symbol);
    // False can also mean that the object is no symbol at all.
    return s && s->Numbered;
  }
  void AssignNextNumber(TAfxDocumentObj& symbol) override
  {
    if (auto* s = dynamic_cast<TAfxSymbolObj*>(&symbol)) tsx::AssignNextNumber(*s);
  }
  bool SymbolHasPads(TAfxDocumentObj& symbol) override
  {
    const auto* s = dynamic_cast<const TAfxSymbolObj*>(&symbol);
    return s && tsx::SymbolHasPads(*s);
  }
  TPoint FirstSymbolOffset(TAfxDocument& document, TPoint point) override
  {
    return tsx::FirstSymbolOffset(document, point);
  }
  void ShowPadDialog() override { tsx::ShowPadDialog(); }
  void ShowPadDialogFor(TAfxDocument& document) override { tsx::ShowPadDialogFor(&document); }

  // A group turns about, and is dropped by, the origin pin among its members.
  std::optional<int> PinKind(const TAfxDocumentObj& object) override
  {
    if (const auto* pin = dynamic_cast<const TPinObj*>(&object)) return pin->PinKind;
    return std::nullopt;
  }

  void UpdateNodeMenu(TAfxDocumentObj& object, int x, int y) override
  {
    // Cleared first, so that an early return leaves the node items disabled and the commands idle
    // instead of tied to the previous track.
    nodeObject_ = nullptr;
    TAfxDocumentView* view = ActiveDocumentView();
    auto* track = dynamic_cast<TNodePathObj*>(&object); // a track or a wire
    auto* form = view ? dynamic_cast<TAfxDocumentForm*>(view->Form) : nullptr;
    if (!track || !form) return;
    // The pop-up opens at a screen point; the track's node search wants the view's pixel.
    const QPoint client = form->GetViewPort()->viewport()->mapFromGlobal(QPoint(x, y));
    // With the viewport's corner at screen point (200, 150), a click at (260, 190) is passed on as
    // (60, 40).
    tsx::UpdateNodeMenu(*track, {client.x(), client.y()}, *view);
    nodeObject_ = track;
  }

  TNodeItemsEnabled NodeItemsEnabled() override
  {
    // TrackNodeMenu is shared and may still hold an earlier track's flags, so they count only
    // after a successful UpdateNodeMenu.
    if (!nodeObject_) return {};
    const TTrackNodeMenu& m = TrackNodeMenu();
    return {m.AddEnabled, m.DeleteEnabled, m.BreakEnabled, m.FlattenEnabled};
  }

  void RunNodeCommand(TNodeCommand command) override
  {
    // nodeObject_ is only tested for null, as a sign that the menu was prepared. The commands take
    // no argument and work on the track that TrackNodeMenu holds, so that link must be set too.
    if (!nodeObject_ || !TrackNodeMenu().Track) return;
    switch (command) {
    case TNodeCommand::Add:
      AddTrackNode();
      break;
    case TNodeCommand::Delete:
      DeleteTrackNode();
      break;
    case TNodeCommand::Break:
      BreakTrack();
      break;
    case TNodeCommand::Flatten:
      FlattenTrack();
      break;
    }
  }

private:
  // The track whose pop-up was prepared last; the node commands keep their own link to it.
  TAfxDocumentObj* nodeObject_ = nullptr;
};

} // namespace

void InstallShellCircuitServices()
{
  // The installed object carries nodeObject_ from one call to the next, so a single instance has
  // to serve the whole pop-up sequence.
  InstallCircuitServices(std::make_unique<TShellCircuitServices>());
}

} // namespace tsx
