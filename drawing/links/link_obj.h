#pragma once
// Linked objects: objects with up to sixteen link points, each of which can be tied to a link
// point of a partner object on the same page, so that a move of one reaches its partners. Files
// may hold them, and they load and store; no tool of the program makes them.
#include "framework/document/document_obj.h"

#include <array>
#include <memory>

namespace tsx {

constexpr uint16_t LinkPointClassId = 0xF830;
constexpr uint16_t LinkObjClassId = 0xF831;
constexpr uint16_t LinkConnectionObjClassId = 0xF832;
constexpr uint16_t LineSupportClassId = 0xF833;

constexpr int MaxLinkPoints = 16;
// LinkPointAt's answer when no link point is hit.
constexpr int NoLinkPoint = 16;

// The link of one link point: the partner object, found again after loading by its place in its
// page's object list, and the partner's link point.
class TAfxDocumentObjLinkPoint : public TAfxPersistent
{
  TSX_PERSISTENT(TAfxDocumentObjLinkPoint, TAfxPersistent)

public:
  TAfxDocumentPage* PartnerPage = nullptr;
  int16_t PartnerIndex = -1;
  TAfxDocumentObj* Partner = nullptr; // not stored
  uint8_t PartnerPoint = 0;

  void Load(TStream& s) override;
  void Store(TStream& s) override;
};

// The stamp counter of link-move propagation; 0 never serves as a stamp.
uint16_t& LinkMoveStamp();

class TAfxDocumentLinkObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TAfxDocumentLinkObj, TAfxDocumentObj)

public:
  ~TAfxDocumentLinkObj() override;

  uint16_t LinkStamp = 0;
  std::array<std::unique_ptr<TAfxDocumentObjLinkPoint>, MaxLinkPoints> LinkPoints;

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void Initialize() override;
  void SetBounds(const TRect& r, TAfxDocumentView* view) override;
  void AfterLoad() override;
  void AfterPaste() override;

  // Told on the object itself and on its partners when one of them moved; point -1 for all.
  virtual void LinkedObjectMoved(int point) {}
  // Ties the own point to the partner's point, on both sides.
  virtual void LinkTo(int ownPoint, int partnerPoint, TAfxDocumentObj* partner);
  virtual int LinkPointCount() { return 0; }
  // In thousandths of the bounds' width and height.
  virtual TPoint LinkPointPosition(int point) { return {0, 0}; }
  virtual TPoint LinkPointInDocument(int point);
  // The first link point whose rectangle holds the view pixel, edges included; NoLinkPoint when
  // none does.
  virtual int LinkPointAt(int x, int y, TAfxDocumentView* view);
  virtual bool LinkPointReserved() { return false; }
  // The link point's position in view pixels, three pixels around.
  virtual TRect LinkPointRect(int point, TAfxDocumentView* view);
  virtual void DrawLinkPoint(int point, TCanvas& canvas, TAfxDocumentView* view, int dx, int dy);
  virtual std::string LinkPointName(int point) { return {}; }

  // Reaches the object and, depth levels deep, its partners, each once per stamp; stamp 0 asks
  // for a new one.
  void PropagateLinkMove(uint16_t stamp, int point, int depth);

  // The entry's partner when it is still an object of this page, else nil.
  TAfxDocumentObj* LivePartner(const TAfxDocumentObjLinkPoint& entry) const;

private:
  TAfxDocumentObjLinkPoint& EntryFor(int point);
};

// The index of the object in its page's list, -1 when it is on none.
int16_t IndexOnPage(const TAfxDocumentObj* object);

} // namespace tsx
