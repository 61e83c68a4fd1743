/*
 * Checks a layer's visibility before an object is placed and changes the view only if the user
 * agrees.
 */
#include "pcb/copper/hidden_layer_question.h"

#include "framework/app/message_box.h"
#include "framework/app/parts_bin_refresh.h"
#include "framework/view/document_view.h"

namespace tsx {

bool OfferToShowLayer(TAfxDocumentView& view, int16_t layer, const std::string& question)
{
  if (view.IsLayerVisible(layer)) return true;
  if (ShowMessageBox(question, mkQuestion, mbYes | mbNo) == mrYes) {
    // This comes first so that the repaint and the layer controls already see the layer as
    // visible.
    view.SetLayerVisible(layer, true);
    view.RepaintForm();
    view.UpdateLayerControls();
    view.ClearSelection();
    view.NotifySelectionChanged();
    RefreshPartsBin();
  }
  return false;
}

} // namespace tsx
