// The hook's parts-bin, library and circuit services: library categories and their images, the
// parts-bin question, the drop point of an inserted item, pasted-symbol numbering and the
// rotation pivot of groups and symbols.
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "library/drag/ui/tile_drag.h"
#include "pcb/copper/pcb_defaults.h"
#include "platform/muldiv.h"
#include "shell/document/object_kinds.h"
#include "shell/hook/user_hook.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell/main_window/startup_flags.h"
#include "shell/resources/category_icons.h"
#include "shell/services/bom_services.h"
#include "shell/services/circuit_services.h"
#include "shell/services/drawing_services.h"
#include "shell/services/library_services.h"
#include "shell/services/shell_forms.h"

#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <array>
#include <utility>

namespace tsx {

namespace {
constexpr std::array<const char*, 5> CategoryNames{"General", "PCB Layout", "Circuit Diagram",
                                                   "System Block", "Clip Art"};

bool IsCategory(int16_t group)
{
  return group >= 0 && size_t(group) < CategoryNames.size();
}

constexpr int PivotScale = 20000;

// A coordinate of the group as a fraction of its extent; the middle for a group without extent.
int ScaledToGroup(int coordinate, int extent)
{
  if (extent <= 0) return PivotScale / 2;
  return std::clamp(MulDiv(coordinate, PivotScale, extent), 0, PivotScale);
}

// The pivot as the group keeps it: before its quarter turns.
TPoint UnturnedPivot(TPoint p, uint8_t quarterTurns)
{
  switch (quarterTurns % 4) {
  case 1:
    return {p.y, PivotScale - p.x};
  case 2:
    return {PivotScale - p.x, PivotScale - p.y};
  case 3:
    return {PivotScale - p.y, p.x};
  default:
    return p;
  }
}
} // namespace

void TUserHook::DragOverView(TAfxDocumentView* view, TAfxDocumentViewPort* viewport,
                             QObject* source, int x, int y, int state, bool& accept)
{
  DragLibraryItemOverView(view, viewport, {x, y}, state, accept);
}

TPoint TUserHook::GetInsertOffset(int32_t a, int32_t, int32_t, int32_t d)
{
  const std::vector<TAfxDocument*>& documents = DocState().DocumentList;
  if (a < 0 || size_t(a) >= documents.size()) return {0, 0};
  return CircuitServices().FirstSymbolOffset(*documents[size_t(a)], UnpackPoint(d));
}

QImage* TUserHook::GetLibraryGroupImages(int16_t group)
{
  return IsCategory(group) ? CategoryIcon(group) : nullptr;
}

void TUserHook::GetLibraryGroupName(int16_t group, std::string& name)
{
  if (IsCategory(group)) name = CategoryNames[size_t(group)];
}

void TUserHook::GetLibraryGroupTitle(int16_t group, std::string& title)
{
  if (IsCategory(group)) title = std::string(CategoryNames[size_t(group)]) + " Library";
}

void TUserHook::GetSymbolGroupTitle(int16_t group, std::string& title)
{
  if (IsCategory(group)) title = std::string(CategoryNames[size_t(group)]) + " Symbol";
}

void TUserHook::ReservedH() {}

void TUserHook::EnsurePartsBinOpen()
{
  if (!MainForm || LibraryServices().ApplyingLibraryOptions() || MainForm->LibrarySplit->IsOpen() ||
      StartupInProgress || FirstActivationPending)
    return;
  const int16_t waiting = SuspendWaitCursor();
  struct TResume
  {
    int16_t count;
    ~TResume() { ResumeWaitCursor(count); }
  } resume{waiting};
  if (ShowMessageBox("The parts bin is currently closed. Do you wish to open it now?", mkQuestion,
                     mbYes | mbNo) == mrYes &&
      MainForm && !MainForm->LibrarySplit->IsOpen())
    MainForm->LibrarySplit->ToggleOpen();
}

void TUserHook::ObjectEdited() {}
// The inserted item's components join the bill of materials, as a paste's do.
void TUserHook::LibraryItemInserted()
{
  if (TAfxDocument* doc = ActiveDocument()) BomServices().RefreshBillOfMaterials(*doc);
}

void* TUserHook::ReservedI()
{
  return nullptr;
}

void* TUserHook::ReservedJ()
{
  return nullptr;
}

void TUserHook::UpdatePricesFromLibrary(TAfxPersistent* library)
{
  BomServices().UpdatePricesFromLibrary(library);
}

void TUserHook::ReservedK(int16_t) {}
void TUserHook::ReservedL() {}
void TUserHook::ReservedM() {}

QImage* TUserHook::GetCueGlyphImages()
{
  return ShellForms().CueGlyphImages();
}

void TUserHook::ReservedN(void*) {}
void TUserHook::AfterViewPaint(TAfxDocumentView*) {}
void TUserHook::ReservedR(void*) {}

std::string TUserHook::GetItemSymbolName(TAfxPersistent* item)
{
  return LibraryServices().ItemSymbolName(item);
}

// ---- Circuit services ----------------------------------------------------------------------

void TUserHook::EditTextObject(TAfxDocumentObj* object)
{
  if (object) DrawingServices().ShowEditPolygonDialog(*object);
}

void TUserHook::CloseDropDowns()
{
  if (auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget())) box->hidePopup();
}

void TUserHook::SelectToolFinished()
{
  // A board outline resized by the move changes the board's size in the bill of materials.
  const bool boardResized = std::exchange(PcbDefaults().BoardResized, false);
  if (!BomServices().TakePendingRebuild() && !boardResized) return;
  if (TAfxDocument* doc = ActiveDocument()) BomServices().RefreshBillOfMaterials(*doc);
}

void TUserHook::ObjectsInserted(TAfxDocument* document)
{
  if (document) CircuitServices().LinkComponentParts(*document);
}

void TUserHook::EditPadSettings(TAfxDocument* document)
{
  if (document) CircuitServices().ShowPadDialogFor(*document);
}

void TUserHook::NumberPastedSymbols(const std::vector<TAfxDocumentObj*>& pasted)
{
  TCircuitServices& circuit = CircuitServices();
  if (!circuit.NumberPastedSymbolsOn()) return;
  std::vector<TAfxDocumentObj*> symbols;
  for (const TAfxDocumentObj* entry : pasted) {
    TAfxDocumentObj* copy = entry ? entry->PastedCopy : nullptr;
    if (copy && ObjectKindOf(*copy) == TObjectKind::Symbol) symbols.push_back(copy);
  }
  // Every copy takes a number of its own, whatever its original's was; the other gates of a
  // package take the number of its first gate and are then marked numbered.
  circuit.PreparePastedSymbols(symbols);
  for (TAfxDocumentObj* symbol : symbols)
    if (!circuit.SymbolNumbered(*symbol)) circuit.AssignNextNumber(*symbol);
}

TPoint TUserHook::FindConnectionPoint(TAfxDocumentObj* object)
{
  if (!object) return {PivotScale / 2, PivotScale / 2};
  TPoint pivot{PivotScale / 2, PivotScale / 2};
  for (TAfxDocumentObj* member : DrawingServices().GroupMembers(*object)) {
    if (!member || CircuitServices().PinKind(*member) != PinKindSymbolOrigin) continue;
    const TRect& r = member->Bounds;
    pivot = {ScaledToGroup(r.left + (r.right - r.left) / 2, object->Bounds.Width()),
             ScaledToGroup(r.top + (r.bottom - r.top) / 2, object->Bounds.Height())};
    break;
  }
  pivot = UnturnedPivot(pivot, object->QuarterTurns);
  DrawingServices().SetGroupPivot(*object, pivot);
  return pivot;
}

} // namespace tsx
