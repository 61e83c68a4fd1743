/*
 * Carries out requests on groups, pictures and polygons by casting the general object to the class
 * that holds the data. An object of another class gets an empty answer or is left alone, so
 * callers need not test its kind first. Members change owner through AppendGroupMember and
 * TakeGroupMembers, while GroupMembers only lends pointers.
 */
#include "shell/services/shell_drawing_services.h"

#include "drawing/groups/group_obj.h"
#include "drawing/shapes/picture_obj.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/shapes/ui/edit_polygon_form.h"
#include "framework/app/private_clipboard.h"
#include "framework/document/document_obj.h"

#include <QByteArray>
#include <QImage>
#include <QMimeData>

namespace tsx {

namespace {
// Finds anything derived from TAfxCustomGroupObj; the pivot code below asks for TAfxGroupObj
// instead.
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
  try {
    // The tsx:: prefix selects the free function; without it this method would call itself
    // endlessly.
    return tsx::CreatePictureFromBitmap(bitmap);
  } catch (const ETsxError& e) {
    // Only an ETsxError turns into nil; any other exception passes on to the caller.
    qWarning("Pasted bitmap refused: %s", e.what());
    return nullptr;
  }
}

std::unique_ptr<TAfxDocumentObj>
TShellDrawingServices::CreatePictureFromMetafile(const QByteArray& metafile)
{
  try {
    return tsx::CreatePictureFromMetafile(std::vector<uint8_t>(metafile.begin(), metafile.end()));
  } catch (const ETsxError& e) {
    qWarning("Pasted metafile refused: %s", e.what());
    return nullptr;
  }
}

bool TShellDrawingServices::AddPictureData(TAfxDocumentObj& object, QMimeData& data)
{
  auto* picture = dynamic_cast<TStdPictureObj*>(&object);
  if (!picture || !picture->Picture.HasGraphic()) return false;
  if (picture->Picture.kind == pkBitmap) {
    // A picture of the bitmap kind can still have a null image. Leaving before setImageData keeps
    // the promise that false means untouched data.
    if (picture->Bitmap().isNull()) return false;
    data.setImageData(picture->Bitmap());
  } else {
    const std::vector<uint8_t>& bytes = picture->Picture.bytes;
    // QByteArray copies the bytes, so the clipboard data does not depend on the picture staying
    // alive.
    data.setData(QLatin1String(MetafileMimeType),
                 QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
  }
  return true;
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
  // The member arrives by value, so if the target is no group it is destroyed on return. A null
  // member is not appended.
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
    // The extent is cut to 16 bits, so each side must be at most 32767 to be kept unchanged.
    g->ReferenceWidth = int16_t(size.x);
    g->ReferenceHeight = int16_t(size.y);
  }
}

void TShellDrawingServices::UpdateGroupFromMembers(TAfxDocumentObj& group)
{
  auto* g = AsGroup(group);
  if (!g) return;
  g->UpdateFromChildren();
  // Only a TAfxGroupObj has its pivot updated, and only after the members' values have been taken
  // in.
  if (auto* plain = dynamic_cast<TAfxGroupObj*>(g)) plain->UpdateGroupPivot();
}

void TShellDrawingServices::SetGroupPivot(TAfxDocumentObj& group, TPoint pivot)
{
  if (auto* plain = dynamic_cast<TAfxGroupObj*>(&group)) plain->Pivot = pivot;
}

void TShellDrawingServices::ShowEditPolygonDialog(TAfxDocumentObj& polygon)
{
  if (auto* p = dynamic_cast<TAfxPolygonObj*>(&polygon)) RunEditPolygonDialog(*p);
}

} // namespace tsx
