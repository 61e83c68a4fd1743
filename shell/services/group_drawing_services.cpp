#include "shell/services/shell_drawing_services.h"

#include "framework/document/document_obj.h"

namespace tsx {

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
  return TDrawingServices::CreateGroup(r);
}

std::vector<TAfxDocumentObj*> TShellDrawingServices::GroupMembers(TAfxDocumentObj& group)
{
  return TDrawingServices::GroupMembers(group);
}

void TShellDrawingServices::AppendGroupMember(TAfxDocumentObj& group,
                                              std::unique_ptr<TAfxDocumentObj> member)
{
  TDrawingServices::AppendGroupMember(group, std::move(member));
}

std::vector<std::unique_ptr<TAfxDocumentObj>>
TShellDrawingServices::TakeGroupMembers(TAfxDocumentObj& group)
{
  return TDrawingServices::TakeGroupMembers(group);
}

TPoint TShellDrawingServices::GroupReferenceSize(const TAfxDocumentObj& group)
{
  return TDrawingServices::GroupReferenceSize(group);
}

void TShellDrawingServices::SetGroupReferenceSize(TAfxDocumentObj& group, TPoint size)
{
  TDrawingServices::SetGroupReferenceSize(group, size);
}

void TShellDrawingServices::UpdateGroupFromMembers(TAfxDocumentObj& group)
{
  TDrawingServices::UpdateGroupFromMembers(group);
}

void TShellDrawingServices::SetGroupPivot(TAfxDocumentObj& group, TPoint pivot)
{
  TDrawingServices::SetGroupPivot(group, pivot);
}

void TShellDrawingServices::ShowEditPolygonDialog(TAfxDocumentObj& polygon)
{
  TDrawingServices::ShowEditPolygonDialog(polygon);
}

} // namespace tsx
