/*
 * Turns a selection into a symbol and symbols back into loose objects, moving ownership between
 * the page and the symbol's child list. Children are stored relative to the symbol's top left
 * corner, so making a symbol subtracts that corner and breaking one places each child back in
 * document units. Both commands finish their checks before they store an undo step, so a refused
 * command changes nothing. DetachLabelsOutside cuts the label links that would otherwise cross the
 * edge of a list of objects.
 */
#include "pcb/circuit/symbol_commands.h"

#include "drawing/groups/group_obj.h"
#include "drawing/shapes/relative_frame.h"
#include "drawing/text/text_obj.h"
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/copper/pcb_defaults.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace tsx {

namespace {

constexpr const char* MakeSymbolCaption = "Make Symbol";
constexpr const char* BreakSymbolCaption = "Break Symbol";

// Whether the objects hold a symbol, also inside plain groups at any depth.
bool HoldsSymbol(const std::vector<TAfxDocumentObj*>& objects)
{
  // An explicit stack stands in for recursion; a nil child fails both casts and is dropped.
  std::vector<const TAfxDocumentObj*> open(objects.begin(), objects.end());
  while (!open.empty()) {
    const TAfxDocumentObj* o = open.back();
    open.pop_back();
    if (dynamic_cast<const TAfxSymbolObj*>(o)) return true;
    if (const auto* group = dynamic_cast<const TAfxGroupObj*>(o))
      for (const auto& child : group->Children)
        open.push_back(child.get());
  }
  return false;
}

// Set while Make Symbol shows the properties dialog, which then stores no undo step of its own.
struct TMakingSymbolScope
{
  TMakingSymbolScope() { PcbDefaults().MakingSymbol = true; }
  ~TMakingSymbolScope() { PcbDefaults().MakingSymbol = false; }
  TMakingSymbolScope(const TMakingSymbolScope&) = delete;
  TMakingSymbolScope& operator=(const TMakingSymbolScope&) = delete;
};

} // namespace

TRect WidenRect(const TRect& a, const TRect& b)
{
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

void MakeSymbolFromSelection()
{
  std::vector<TAfxDocumentObj*>* selection = nullptr;
  if (!GetActiveSelection(selection) || !selection || selection->empty()) return;
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || !view->Document || !view->Page) return;
  TAfxDocument& doc = *view->Document;
  TAfxDocumentPage* page = view->Page;
  // The selection's objects on the view's page, each once, in the order they were selected.
  std::vector<TAfxDocumentObj*> members;
  for (TAfxDocumentObj* o : *selection)
    if (o && page->IndexOf(o) >= 0 && std::find(members.begin(), members.end(), o) == members.end())
      members.push_back(o);
  if (members.empty()) return;
  if (HoldsSymbol(members)) {
    ShowMessageBox(SymbolOfSymbolsMessage, mkError, mbCancel);
    return;
  }
  TRect frame = members.front()->Bounds;
  for (TAfxDocumentObj* o : members)
    frame = WidenRect(frame, o->Bounds);
  // Tested before the undo step and before any object leaves the page, so that a selection too
  // large for a frame stays untouched.
  if (!FitsFrame(frame)) {
    ShowMessageBox(FrameTooLargeMessage, mkError, mbCancel);
    return;
  }

  StoreUndo(&doc, MakeSymbolCaption);
  auto made = std::make_unique<TAfxSymbolObj>();
  // The symbol starts empty; its real bounds are set once the children are in.
  made->CreateRect({0, 0, 0, 0});
  TAfxSymbolObj& symbol = *made;
  view->ClearSelection();
  // The members hold no symbol at this point, so any label among them has its owner outside the
  // list and is cut loose from it.
  DetachLabelsOutside(members);
  TRect bounds = members.front()->Bounds;
  for (TAfxDocumentObj* o : members) {
    doc.DeselectInViews(o);
    bounds = WidenRect(bounds, o->Bounds);
    // The object goes straight from the page's ownership to the symbol's, so the pointers in
    // members stay usable below.
    symbol.AppendChild(doc.RemoveObjectFromPage(page, o));
  }
  symbol.Bounds = bounds;
  // With the reference size equal to the bounds the children are drawn at their own size; a later
  // stretch is measured against these values.
  symbol.ReferenceWidth = int16_t(bounds.Width());
  symbol.ReferenceHeight = int16_t(bounds.Height());
  // Makes the children relative to the symbol: with bounds starting at (100, 50), a child at (130,
  // 70) moves to (30, 20).
  for (TAfxDocumentObj* o : members)
    o->Bounds = OffsetRect(o->Bounds, -bounds.left, -bounds.top);
  symbol.UpdateFromChildren();
  // The pivot is worked out from a pin's place within the bounds, so both the bounds and the
  // children must be final.
  symbol.UpdatePivot();
  symbol.PropagateGroupFlags();
  doc.AddObjectToPage(page, std::move(made));
  symbol.Select(view, false);
  view->NotifySelectionChanged();

  // Lasts until the dialog has closed, so that what is entered there belongs to the Make Symbol
  // step stored above.
  TMakingSymbolScope making;
  ShowSymbolPropertiesDialog();
}

void BreakOneSymbol(TAfxSymbolObj& symbol, TAfxDocumentView& view)
{
  TAfxDocument* doc = view.Document;
  if (!doc) return;
  symbol.SetSymbolFlags(false, false);
  // Bounds and reference size are taken before the children leave, since together they give the
  // scale of a stretched symbol.
  const TRect placedIn = symbol.Bounds;
  const TPoint reference = symbol.ReferenceSize();
  for (std::unique_ptr<TAfxDocumentObj>& child : symbol.TakeChildren()) {
    if (!child) continue;
    TAfxDocumentObj* c = child.get();
    // Where the child was drawn, also in a symbol stretched by its handles.
    c->SetBounds(PlaceInRect(c->Bounds, placedIn, reference), &view);
    // The child must stop being a member before it becomes an object of the page in its own right.
    c->GroupMember = false;
    c->Parent = nullptr;
    doc->AddObjectToPage(view.Page ? view.Page : doc->FirstPage(), std::move(child));
    c->Select(&view, true);
  }
  doc->DeselectInViews(&symbol);
  // Comes last: it also deletes the symbol's page labels, and the symbol must not be used
  // afterwards.
  symbol.Delete();
}

void BreakSelectedSymbols()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || !view->Document) return;
  // Collected first because breaking a symbol selects its children and deselects the symbol, which
  // changes the selection being walked.
  std::vector<TAfxSymbolObj*> symbols;
  for (TAfxDocumentObj* o : view->Selection)
    if (auto* symbol = dynamic_cast<TAfxSymbolObj*>(o)) symbols.push_back(symbol);
  if (symbols.empty()) return;
  StoreUndo(view->Document, BreakSymbolCaption);
  for (TAfxSymbolObj* symbol : symbols)
    BreakOneSymbol(*symbol, *view);
  view->NotifySelectionChanged();
}

void ShowSymbolPropertiesDialog()
{
  ShowSymbolProperties(nullptr, TSymbolEditFocus::None);
}

// Works from both ends of the link: a listed label lets go of an owner that is not listed, and a
// listed symbol drops labels that are not.
void DetachLabelsOutside(const std::vector<TAfxDocumentObj*>& list)
{
  const std::unordered_set<const TAfxDocumentObj*> listed(list.begin(), list.end());
  for (TAfxDocumentObj* o : list) {
    if (!o) continue;
    if (o->LabelOwner) {
      if (!listed.count(o->LabelOwner)) {
        o->LabelOwner->RemoveLabel(o);
        o->LabelOwner = nullptr;
      }
    } else if (auto* symbol = dynamic_cast<TAfxSymbolObj*>(o)) {
      // A copy, since RemoveLabel erases from the symbol's own list during the loop.
      const std::vector<TAfxTextObj*> labels = symbol->Labels;
      for (TAfxTextObj* label : labels)
        if (label && !listed.count(label)) symbol->RemoveLabel(label);
    }
  }
}

// An answer of 0 can mean that the first object is the symbol or that there is none; callers that
// care must check the object.
int FirstSymbolIndex(const TAfxDocument& document)
{
  const TAfxDocumentPage* page = document.FirstPage();
  if (!page) return 0;
  for (size_t i = 0; i < page->Objects.size(); ++i)
    if (dynamic_cast<const TAfxSymbolObj*>(page->Objects[i].get())) return int(i);
  return 0;
}

TPoint FirstSymbolOffset(const TAfxDocument& document, TPoint point)
{
  const TAfxDocumentPage* page = document.FirstPage();
  if (!page || page->Objects.empty()) return {0, 0};
  // The index is valid even without a symbol, because an empty page has been ruled out above.
  TAfxDocumentObj& first = *page->Objects[size_t(FirstSymbolIndex(document))];
  const TPoint anchor = first.GetRotatedAnchorOffset();
  return {anchor.x + first.Bounds.left - point.x, anchor.y + first.Bounds.top - point.y};
}

} // namespace tsx
