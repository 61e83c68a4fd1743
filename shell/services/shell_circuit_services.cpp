#include "shell/services/shell_circuit_services.h"

#include "framework/document/document.h"
#include "framework/forms/document_form.h"
#include "framework/view/document_view.h"
#include "pcb/copper/pcb_layers.h"
#include "pcb/copper/track_node_commands.h"
#include "pcb/copper/track_obj.h"
#include "shell/services/circuit_services.h"

namespace tsx {

namespace {

class TShellCircuitServices : public TCircuitServices
{
public:
  int16_t DefaultLayerForClass(const TAfxClass& cls, int16_t layer) override
  {
    return tsx::DefaultLayerForClass(cls, layer);
  }

  void UpdateNodeMenu(TAfxDocumentObj& object, int x, int y) override
  {
    nodeObject_ = nullptr;
    TAfxDocumentView* view = ActiveDocumentView();
    auto* track = dynamic_cast<TPCBTrackObj*>(&object);
    auto* form = view ? dynamic_cast<TAfxDocumentForm*>(view->Form) : nullptr;
    if (!track || !form) return;
    // The pop-up opens at a screen point; the track's node search wants the view's pixel.
    const QPoint client = form->GetViewPort()->viewport()->mapFromGlobal(QPoint(x, y));
    tsx::UpdateNodeMenu(*track, {client.x(), client.y()}, *view);
    nodeObject_ = track;
  }

  TNodeItemsEnabled NodeItemsEnabled() override
  {
    if (!nodeObject_) return {};
    const TTrackNodeMenu& m = TrackNodeMenu();
    return {m.AddEnabled, m.DeleteEnabled, m.BreakEnabled, m.FlattenEnabled};
  }

  void RunNodeCommand(TNodeCommand command) override
  {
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
  InstallCircuitServices(std::make_unique<TShellCircuitServices>());
}

} // namespace tsx
