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

} // namespace tsx
