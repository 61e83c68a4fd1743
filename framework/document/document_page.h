#pragma once
// The page of a document: its objects in drawing order (first drawn first, last on top), its
// name and origin; its record, the painting loop over its objects and the hit search.
#include "framework/document/document_obj.h"
#include "platform/exceptions.h"

#include <memory>
#include <string>
#include <vector>

namespace tsx {

// A page's object count is stored in 16 bits.
constexpr size_t MaxPageObjects = 0xFFFF;

// A page with more objects than its record can count: nothing is written short.
class EAfxTooManyObjects : public ETsxError
{
public:
  EAfxTooManyObjects()
      : ETsxError("This circuit has too many objects to be saved (at most 65,535 are allowed).")
  {
  }
};

class TAfxPrintInfo;

class TAfxDocumentPage : public TAfxPersistent
{
  TSX_PERSISTENT(TAfxDocumentPage, TAfxPersistent)

public:
  using TObjectList = std::vector<std::unique_ptr<TAfxDocumentObj>>;

  TAfxDocumentPage() = default;
  ~TAfxDocumentPage() override;

  TObjectList Objects;
  void* CreationLink = nullptr;
  TAfxDocument* Document = nullptr;
  std::string Name;
  TPoint Origin;

  void Load(TStream& s) override;
  void Store(TStream& s) override;

  // A new page (the constructor operation of new pages).
  static std::unique_ptr<TAfxDocumentPage> CreateNew(const TAfxClass& pageClass, void* link);
  virtual void InitNewPage() {}
  virtual void PrintPage(TAfxPrintInfo& job);
  virtual void PrintBackground(TCanvas& canvas, TAfxPrintInfo& job) {}
  virtual void PrintObjects(TCanvas& canvas, TAfxPrintInfo& job);
  virtual void SetOrigin(TPoint p);

  TAfxDocumentObj* ObjectAt(TAfxDocumentView* view, TPoint p, int layerFilter);
  void DrawViewObjects(TCanvas& canvas, TAfxDocumentView* view, const TRect& paintRect,
                       TPoint offset);

  // List operations used by the document and the objects' z-order commands.
  int IndexOf(const TAfxDocumentObj* obj) const;
  void Append(std::unique_ptr<TAfxDocumentObj> obj);
  // Takes the object out of the list and hands it over; nil when it is not there.
  std::unique_ptr<TAfxDocumentObj> Extract(const TAfxDocumentObj* obj);
  void MoveToEnd(const TAfxDocumentObj* obj);
  void MoveToStart(const TAfxDocumentObj* obj);
};

} // namespace tsx
