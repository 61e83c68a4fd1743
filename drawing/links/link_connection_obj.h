#pragma once
// A connection stretched between two link points of two linked objects, with its line ends kept
// relative to its bounds. Loaded and stored like every linked object; it draws nothing.
#include "drawing/links/link_obj.h"

namespace tsx {

class TAfxDocumentObjLineSupport : public TAfxPersistent
{
  TSX_PERSISTENT(TAfxDocumentObjLineSupport, TAfxPersistent)

public:
  TAfxDocumentObjLineSupport() = default;
  explicit TAfxDocumentObjLineSupport(TAfxDocumentObj* owner) : LineOwner(owner) {}

  TAfxDocumentObj* LineOwner = nullptr;
  TPoint LineStart{0, 0};
  TPoint LineEnd{100, 100};

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  // Each end relative to the owner's top-left.
  void SetLineEnds(TPoint a, TPoint b);
};

class TAfxDocumentLinkConnectionObj : public TAfxDocumentLinkObj
{
  TSX_PERSISTENT(TAfxDocumentLinkConnectionObj, TAfxDocumentLinkObj)

public:
  std::unique_ptr<TAfxDocumentObjLineSupport> LineSupport;
  TPoint EndA, EndB;

  // A connection from point pa of a to point pb of b, on the view's page.
  void CreateConnection(TAfxDocumentLinkObj& a, TAfxDocumentLinkObj& b, int pa, int pb,
                        TAfxDocumentView* view);

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void Initialize() override;
  void LinkedObjectMoved(int point) override;
  void LinkTo(int ownPoint, int partnerPoint, TAfxDocumentObj* partner) override;
  int LinkPointCount() override { return 2; }
  TPoint LinkPointPosition(int point) override;

private:
  // Both ends from the linked partners, when both are there.
  bool UpdateEnds();
};

} // namespace tsx
