#pragma once
// What the program asks of the drawing objects (text, pictures, groups and their dialogs) that
// the shell's commands and pastes make and take apart. The drawing objects install their own at
// start-up; until then every operation answers that the kind does not exist (nil, empty, false),
// and the commands that need it stay unavailable.
#include "platform/installed_service.h"
#include "platform/types.h"

#include <memory>
#include <string>
#include <vector>

class QByteArray;
class QImage;
class QMimeData;

namespace tsx {

class TAfxDocumentObj;

class TDrawingServices
{
public:
  virtual ~TDrawingServices() = default;

  // A text object of the default text style on the hook's text layer, not yet in a document;
  // nil when the program has no text objects.
  virtual std::unique_ptr<TAfxDocumentObj> CreateText(const TRect& r, const std::string& text)
  {
    return nullptr;
  }
  // Sizes a text object to its text.
  virtual void UpdateTextBounds(TAfxDocumentObj& text) {}

  // Picture objects holding a copy of a bitmap or of a placeable metafile's bytes; nil when the
  // program has no picture objects or the data is no picture.
  virtual std::unique_ptr<TAfxDocumentObj> CreatePictureFromBitmap(const QImage& bitmap)
  {
    return nullptr;
  }
  virtual std::unique_ptr<TAfxDocumentObj> CreatePictureFromMetafile(const QByteArray& metafile)
  {
    return nullptr;
  }
  // Adds a picture object's own bitmap or metafile to what goes on the system clipboard; false
  // (the data untouched) for any other object.
  virtual bool AddPictureData(TAfxDocumentObj& object, QMimeData& data) { return false; }

  // A plain group with no members whose reference extent is the rectangle; nil without groups.
  virtual std::unique_ptr<TAfxDocumentObj> CreateGroup(const TRect& r) { return nullptr; }
  // The members of a group or symbol in order; empty for any other object.
  virtual std::vector<TAfxDocumentObj*> GroupMembers(TAfxDocumentObj& group) { return {}; }
  // Appends a member; the group owns it.
  virtual void AppendGroupMember(TAfxDocumentObj& group, std::unique_ptr<TAfxDocumentObj> member) {}
  // Empties the member list and hands the members over.
  virtual std::vector<std::unique_ptr<TAfxDocumentObj>> TakeGroupMembers(TAfxDocumentObj& group)
  {
    return {};
  }
  // The extent against which the members' rectangles are stored.
  virtual TPoint GroupReferenceSize(const TAfxDocumentObj& group) { return {0, 0}; }
  virtual void SetGroupReferenceSize(TAfxDocumentObj& group, TPoint size) {}
  // The line width from the members, then the pivot through the hook's FindConnectionPoint.
  virtual void UpdateGroupFromMembers(TAfxDocumentObj& group) {}
  // The pivot on the group's 0..20000 scale.
  virtual void SetGroupPivot(TAfxDocumentObj& group, TPoint pivot) {}

  // The Edit Polygon dialog for the object.
  virtual void ShowEditPolygonDialog(TAfxDocumentObj& polygon) {}
};

inline TDrawingServices& DrawingServices()
{
  return TInstalledService<TDrawingServices>::Get();
}
inline std::unique_ptr<TDrawingServices> InstallDrawingServices(std::unique_ptr<TDrawingServices> s)
{
  return TInstalledService<TDrawingServices>::Install(std::move(s));
}

} // namespace tsx
