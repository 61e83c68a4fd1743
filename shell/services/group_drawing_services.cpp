#include "shell/services/shell_drawing_services.h"

#include "drawing/groups/group_obj.h"
#include "framework/document/document_obj.h"

namespace tsx {

namespace {
TAfxCustomGroupObj* AsGroup(TAfxDocumentObj& object)
{
  return dynamic_cast<TAfxCustomGroupObj*>(&object);
}
const TAfxCustomGroupObj* AsGroup(const TAfxDocumentObj& object)
{
  return dynamic_cast<const TAfxCustomGroupObj*>(&object);
}
} // namespace

std::unique_ptr<TAfxDocumentObj>
TShellDrawingServices::CreatePictureFromBitmap(const QImage& bitmap)
{
  return TDrawingServices::CreatePictureFromBitmap(bitmap);
}

std::unique_ptr<TAfxDocumentObj>
TShellDrawingServices::CreatePictureFromMetafile(const QByteArray& metafile)
{
  return TDrawingServices::CreatePictureFromMetafile(metafile);
}

bool TShellDrawingServices::CopyPictureToClipboard(TAfxDocumentObj& object)
{
  return TDrawingServices::CopyPictureToClipboard(object);
}

std::unique_ptr<TAfxDocumentObj> TShellDrawingServices::CreateGroup(const TRect& r)
{
  auto group = std::make_unique<TAfxGroupObj>();
  group->CreateRect(r);
  return group;
}

std::vector<TAfxDocumentObj*> TShellDrawingServices::GroupMembers(TAfxDocumentObj& group)
{
  std::vector<TAfxDocumentObj*> members;
  if (auto* g = AsGroup(group))
    for (auto& child : g->Children)
      members.push_back(child.get());
  return members;
}

void TShellDrawingServices::AppendGroupMember(TAfxDocumentObj& group,
                                              std::unique_ptr<TAfxDocumentObj> member)
{
  if (auto* g = AsGroup(group); g && member) g->AppendChild(std::move(member));
}

std::vector<std::unique_ptr<TAfxDocumentObj>>
TShellDrawingServices::TakeGroupMembers(TAfxDocumentObj& group)
{
  if (auto* g = AsGroup(group)) return g->TakeChildren();
  return {};
}

TPoint TShellDrawingServices::GroupReferenceSize(const TAfxDocumentObj& group)
{
  if (const auto* g = AsGroup(group)) return g->ReferenceSize();
  return {0, 0};
}

void TShellDrawingServices::SetGroupReferenceSize(TAfxDocumentObj& group, TPoint size)
{
  if (auto* g = AsGroup(group)) {
    g->ReferenceWidth = int16_t(size.x);
    g->ReferenceHeight = int16_t(size.y);
  }
}

void TShellDrawingServices::UpdateGroupFromMembers(TAfxDocumentObj& group)
{
  auto* g = AsGroup(group);
  if (!g) return;
  g->UpdateFromChildren();
  if (auto* plain = dynamic_cast<TAfxGroupObj*>(g)) plain->UpdateGroupPivot();
}

void TShellDrawingServices::SetGroupPivot(TAfxDocumentObj& group, TPoint pivot)
{
  if (auto* plain = dynamic_cast<TAfxGroupObj*>(&group)) plain->Pivot = pivot;
}

void TShellDrawingServices::ShowEditPolygonDialog(TAfxDocumentObj& polygon)
{
  TDrawingServices::ShowEditPolygonDialog(polygon);
}

} // namespace tsx
