#pragma once
// The drawing services the shell installs: the text half (text_drawing_services.cpp) and the
// group, picture and polygon half (group_drawing_services.cpp) of one installed object.
#include "shell/services/drawing_services.h"

namespace tsx {

class TShellDrawingServices : public TDrawingServices
{
public:
  // text_drawing_services.cpp
  std::unique_ptr<TAfxDocumentObj> CreateText(const TRect& r, const std::string& text) override;
  void UpdateTextBounds(TAfxDocumentObj& text) override;

  // group_drawing_services.cpp
  std::unique_ptr<TAfxDocumentObj> CreatePictureFromBitmap(const QImage& bitmap) override;
  std::unique_ptr<TAfxDocumentObj> CreatePictureFromMetafile(const QByteArray& metafile) override;
  bool AddPictureData(TAfxDocumentObj& object, QMimeData& data) override;
  std::unique_ptr<TAfxDocumentObj> CreateGroup(const TRect& r) override;
  std::vector<TAfxDocumentObj*> GroupMembers(TAfxDocumentObj& group) override;
  void AppendGroupMember(TAfxDocumentObj& group, std::unique_ptr<TAfxDocumentObj> member) override;
  std::vector<std::unique_ptr<TAfxDocumentObj>> TakeGroupMembers(TAfxDocumentObj& group) override;
  TPoint GroupReferenceSize(const TAfxDocumentObj& group) override;
  void SetGroupReferenceSize(TAfxDocumentObj& group, TPoint size) override;
  void UpdateGroupFromMembers(TAfxDocumentObj& group) override;
  void SetGroupPivot(TAfxDocumentObj& group, TPoint pivot) override;
  void ShowEditPolygonDialog(TAfxDocumentObj& polygon) override;
};

// Installs one TShellDrawingServices at start-up.
void InstallShellDrawingServices();

} // namespace tsx
