#pragma once
// Small object kinds of the tests' own: one that links to another object and one that owns a
// child, registered under identifiers no real kind uses.
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "framework/stream/stream_primitives.h"

#include <string>
#include <vector>

namespace tsx {

class TTestLinkObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TTestLinkObj, TAfxDocumentObj)
public:
  TAfxDocumentObj* Target = nullptr;
  void Load(TStream& s) override
  {
    TAfxDocumentObj::Load(s);
    Target = ReadStreamLink<TAfxDocumentObj>(s);
  }
  void Store(TStream& s) override
  {
    TAfxDocumentObj::Store(s);
    WriteStreamObject(s, Target);
  }
};

class TTestBoxObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TTestBoxObj, TAfxDocumentObj)
public:
  std::unique_ptr<TAfxDocumentObj> Child;
  void ForEachOwnedObject(const std::function<void(TAfxDocumentObj&)>& f) override
  {
    if (Child) f(*Child);
  }
  void Load(TStream& s) override
  {
    TAfxDocumentObj::Load(s);
    Child = ReadOwnedStreamObject<TAfxDocumentObj>(s);
  }
  void Store(TStream& s) override
  {
    TAfxDocumentObj::Store(s);
    WriteStreamObject(s, Child.get());
  }
};

constexpr uint16_t TestLinkId = 5001;
constexpr uint16_t TestBoxId = 5002;

inline void RegisterTestClasses()
{
  static bool done = false;
  if (done) return;
  InitDocumentModule();
  RegisterStreamClass(TestLinkId, TTestLinkObj::StaticClass());
  RegisterStreamClass(TestBoxId, TTestBoxObj::StaticClass());
  done = true;
}

// Records every message box shown while it lives and answers with a chosen result.
class TMessageRecorder
{
public:
  explicit TMessageRecorder(int16_t answer = mrCancel)
  {
    previous_ = SetMessageBoxHandler(
        [this, answer](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
          messages.push_back(text);
          return answer;
        });
  }
  ~TMessageRecorder() { SetMessageBoxHandler(previous_); }
  std::vector<std::string> messages;

private:
  TMessageBoxHandler previous_;
};

// A document with one page, freed at the end of the test.
struct TDocFixture
{
  TAfxDocument* doc;
  TDocFixture()
  {
    RegisterTestClasses();
    doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  }
  ~TDocFixture()
  {
    delete doc;
    FreeDeferredReleases();
  }
  TAfxDocumentPage& page() { return *doc->FirstPage(); }
  template <class T = TAfxDocumentObj> T* Add(TRect r, int layer = 0)
  {
    auto o = std::make_unique<T>();
    o->CreateRect(r);
    o->Layer = int16_t(layer);
    return static_cast<T*>(doc->AddObjectToPage(&page(), std::move(o)));
  }
};

} // namespace tsx

namespace tsx {

// An object whose record cannot be written: saves and undo images that meet it fail midway.
class TTestFailingObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TTestFailingObj, TAfxDocumentObj)
public:
  void Store(TStream& s) override
  {
    TAfxDocumentObj::Store(s);
    throw EStreamWriteError();
  }
};
constexpr uint16_t TestFailingId = 5003;
inline void RegisterFailingClass()
{
  static bool done = false;
  if (!done) RegisterStreamClass(TestFailingId, TTestFailingObj::StaticClass());
  done = true;
}

} // namespace tsx

namespace tsx {

// An object with the framework's box handles, a pivot the test chooses, and a log of the quarter
// turns it was asked for.
class TTestHandleObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TTestHandleObj, TAfxDocumentObj)
public:
  TPoint Pivot{10000, 10000};
  std::vector<std::string> Turns;
  THandleSet GetHandles() override { return BoxHandles(); }
  TPoint GetPivot() override { return Pivot; }
  void RotateRight() override
  {
    Turns.push_back("right");
    TAfxDocumentObj::RotateRight();
  }
  void RotateLeft() override
  {
    Turns.push_back("left");
    TAfxDocumentObj::RotateLeft();
  }
  void Rotate180() override
  {
    Turns.push_back("half");
    TAfxDocumentObj::Rotate180();
  }
};

// An object with one connection point at its centre, offered to near and far snapping alike; the
// hint names the object and the pass that found it.
class TTestSnapObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TTestSnapObj, TAfxDocumentObj)
public:
  std::string Name;
  bool SnapToNearPoint(TAfxDocumentView*, TPoint& p, int, std::string& hint, int) override
  {
    return Snap(p, hint, "near");
  }
  bool SnapToFarPoint(TAfxDocumentView*, TPoint& p, int, std::string& hint, int) override
  {
    return Snap(p, hint, "far");
  }

private:
  bool Snap(TPoint& p, std::string& hint, const char* pass)
  {
    p = {(Bounds.left + Bounds.right) / 2, (Bounds.top + Bounds.bottom) / 2};
    hint = Name + " " + pass;
    return true;
  }
};

} // namespace tsx
