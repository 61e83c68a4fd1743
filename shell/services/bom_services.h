#pragma once
// What the program asks of the bill of materials and its printing: the grid of a view's
// bill-of-materials mode, its rebuilding as the circuit changes, copying and printing it, the
// print-options form and the supplier prices. The bill of materials installs its own at
// start-up; until then the grid is an empty table and there is nothing to copy or print.
#include "platform/installed_service.h"

#include <memory>

class QDialog;
class QWidget;

namespace tsx {

class TAfxDocument;
class TAfxDocumentView;
class TAfxPersistent;

class TBomServices
{
public:
  virtual ~TBomServices() = default;

  // The bill-of-materials grid of a view's window, owned by parent. The default is an empty
  // table with the grid's seven columns.
  virtual QWidget* CreateGrid(TAfxDocumentView& view, QWidget* parent);
  // Rebuilds one view's bill of materials, or those of every view of the document.
  virtual void RefreshViewBillOfMaterials(TAfxDocumentView& view) {}
  virtual void RefreshBillOfMaterials(TAfxDocument& document) {}
  // The view's document changed.
  virtual void ContentsChanged(TAfxDocumentView& view) {}
  // A rebuild waits for the select tool to finish; answers whether one was waiting and clears it.
  virtual bool TakePendingRebuild() { return false; }
  // Copies the view's bill of materials to the clipboard as text.
  virtual void CopyBillOfMaterials(TAfxDocumentView& view) {}
  // Prints the view's bill of materials as one page loop of the current print job.
  virtual void PrintBillOfMaterials(TAfxDocumentView& view) {}
  // The view mode of the active view, for the supplier database.
  virtual void ViewModeChanged(int mode) {}
  // Updates the supplier entries of a library's symbols.
  virtual void UpdatePricesFromLibrary(TAfxPersistent* library) {}

  // The print-options form; nil: printing is not available, which cancels the print job.
  virtual QDialog* CreatePrintOptionsForm() { return nullptr; }
  // Prints the active view at once with the stored print options.
  virtual void PrintWithoutDialog() {}
  // Sets up the print options of the view being printed without a dialog.
  virtual void SetUpPrintOptions(TAfxDocumentView* view) {}
};

inline TBomServices& BomServices()
{
  return TInstalledService<TBomServices>::Get();
}
inline std::unique_ptr<TBomServices> InstallBomServices(std::unique_ptr<TBomServices> s)
{
  return TInstalledService<TBomServices>::Install(std::move(s));
}

} // namespace tsx
