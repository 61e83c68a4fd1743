#pragma once
// The program's view class: a framework view that shows the page as a sheet on the desk, with
// the program's grid, and takes its layers, colours and zoom from the document's settings.
#include "framework/view/document_view.h"

namespace tsx {

constexpr uint16_t DocumentViewClassId = 101;

class TDocumentView : public TAfxDocumentView
{
  TSX_PERSISTENT(TDocumentView, TAfxDocumentView)

public:
  TDocumentView();
  void InitSettings() override;
  void LoadDocumentSettings() override;
  void SaveDocumentSettings() override;
};

// Switches the view between design mode (0) and bill-of-materials mode (1).
void SetViewMode(TDocumentView& view, uint8_t mode);
// View > Bill of Materials > Show Bill of Materials on the active view.
void ToggleBillOfMaterialsView();

} // namespace tsx
