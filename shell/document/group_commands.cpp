#include "shell/document/group_commands.h"

#include "drawing/shapes/relative_frame.h"
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "platform/muldiv.h"
#include "shell/document/object_kinds.h"
#include "shell/services/drawing_services.h"

#include <algorithm>
#include <memory>

namespace tsx {

namespace {

// Unlike UnionRect, an empty rectangle (a straight line's) counts too.
TRect Union(const TRect& a, const TRect& b)
{
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// A coordinate of a member stored against the reference extent, at the group's present extent. An
// extent of nothing cannot be scaled from: the member keeps its size along that axis.
int Scaled(int v, int present, int reference)
{
  return reference != 0 ? MulDiv(v, present, reference) : v;
}

bool Contains(const std::vector<TAfxDocumentObj*>& list, const TAfxDocumentObj* o)
{
  return std::find(list.begin(), list.end(), o) != list.end();
}

} // namespace

TAfxDocumentObj* GroupObjectList(TAfxDocumentView& view, const std::vector<TAfxDocumentObj*>& list,
                                 bool storeUndo, bool clearSelection, bool select,
                                 bool extendSelection)
{
  TAfxDocument* doc = view.Document;
  TAfxDocumentPage* page = view.Page;
  if (!doc || !page) return nullptr;
  // The objects of the list on the view's page, each once. A group of nothing would be an empty
  // object on the page.
  std::vector<TAfxDocumentObj*> members;
  for (TAfxDocumentObj* o : list)
    if (o && page->IndexOf(o) >= 0 && !Contains(members, o)) members.push_back(o);
  if (members.empty()) return nullptr;
  TRect bounds = members.front()->Bounds;
  for (TAfxDocumentObj* o : members)
    bounds = Union(bounds, o->Bounds);
  if (!FitsFrame(bounds)) {
    ShowMessageBox(FrameTooLargeMessage, mkError, mbCancel);
    return nullptr;
  }
  std::unique_ptr<TAfxDocumentObj> made = DrawingServices().CreateGroup(TRect{});
  if (!made) return nullptr;
  TAfxDocumentObj& group = *made;
  if (storeUndo) StoreUndo(doc, "Group");
  if (clearSelection) view.ClearSelection();
  // A label stays with its symbol: one whose symbol stays outside loses the link.
  for (TAfxDocumentObj* o : members)
    if (o->LabelOwner && !Contains(members, o->LabelOwner)) {
      o->LabelOwner->RemoveLabel(o);
      o->LabelOwner = nullptr;
    }

  for (TAfxDocumentObj* o : members) {
    // A member cannot stay selected in any view: it is no longer on the page.
    doc->DeselectInViews(o);
    std::unique_ptr<TAfxDocumentObj> owned = doc->RemoveObjectFromPage(page, o);
    o->GroupMember = true;
    o->Parent = &group;
    DrawingServices().AppendGroupMember(group, std::move(owned));
  }
  group.Bounds = bounds;
  DrawingServices().SetGroupReferenceSize(group, {bounds.Width(), bounds.Height()});
  for (TAfxDocumentObj* m : members)
    m->Bounds = OffsetRect(m->Bounds, -bounds.left, -bounds.top);
  DrawingServices().UpdateGroupFromMembers(group);
  doc->AddObject(std::move(made));
  if (select) group.Select(&view, extendSelection);
  return &group;
}

void EditGroupClick()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || view->Selection.size() < 2 || !view->Page) return;
  // In the order of the page, so that grouping does not restack the objects.
  std::vector<TAfxDocumentObj*> list = view->Selection;
  const TAfxDocumentPage& page = *view->Page;
  std::stable_sort(list.begin(), list.end(), [&page](TAfxDocumentObj* a, TAfxDocumentObj* b) {
    return page.IndexOf(a) < page.IndexOf(b);
  });
  if (GroupObjectList(*view, list, true, true, true, false)) view->NotifySelectionChanged();
}

void EditUngroupClick()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (!view || !view->Document) return;
  TAfxDocument& doc = *view->Document;
  TDrawingServices& drawing = DrawingServices();
  bool any = false;
  const std::vector<TAfxDocumentObj*> selected = view->Selection;
  for (TAfxDocumentObj* group : selected) {
    if (!group || ObjectKindOf(*group) != TObjectKind::Group) continue;
    if (!any) StoreUndo(&doc, "Ungroup");
    any = true;
    const TPoint reference = drawing.GroupReferenceSize(*group);
    const TRect g = group->Bounds;
    for (std::unique_ptr<TAfxDocumentObj>& child : drawing.TakeGroupMembers(*group)) {
      TAfxDocumentObj* c = child.get();
      const TRect r = c->Bounds;
      c->SetBounds({Scaled(r.left, g.Width(), reference.x) + g.left,
                    Scaled(r.top, g.Height(), reference.y) + g.top,
                    Scaled(r.right, g.Width(), reference.x) + g.left,
                    Scaled(r.bottom, g.Height(), reference.y) + g.top},
                   view);
      c->GroupMember = false;
      c->Parent = nullptr;
      doc.AddObject(std::move(child));
      c->Select(view, true);
    }
    view->Deselect(group);
    group->Delete();
  }
  if (any) view->NotifySelectionChanged();
}

} // namespace tsx
