#include "framework/stream/persistent.h"

#include "framework/app/framework_strings.h"
#include "framework/stream/stream_primitives.h"

#include <algorithm>

namespace tsx {

EAfxFileLoadFailed::EAfxFileLoadFailed() : ETsxError(FrameworkString(fsLoadFailed)) {}

namespace {

struct TAfxObjectRegistration
{
  uint16_t id;
  const TAfxClass* cls;
  // The objects of this class met in the current load or save, in the order met. Owns nothing;
  // an entry becomes nil when its object is freed during the load. Each object's first index
  // is in its marks.
  std::vector<TAfxPersistent*> met;
};

// An object's marks from an outer bracket that the bracket inside it wrote over; they come back
// when the inner bracket ends. The object is nil once it is freed.
struct TShadowedMarks
{
  TAfxPersistent* obj;
  uint32_t metIn;
  int32_t index;
  uint32_t entry;
};

uint32_t NextSerial()
{
  static uint32_t serial = 0;
  return ++serial;
}

struct TRegistry
{
  std::vector<TAfxObjectRegistration> entries;
  std::vector<int32_t> byId; // first entry of each identifier, -1 for none
  int depth = 0;
  uint32_t current = NextSerial(); // the innermost bracket's serial
  std::vector<TShadowedMarks> shadowed;
  // The tables of the brackets that a nested bracket interrupted, outermost first; each comes
  // back when the bracket inside it ends.
  struct TTables
  {
    uint32_t serial;
    std::vector<std::vector<TAfxPersistent*>> met;
    std::vector<TShadowedMarks> shadowed;
  };
  std::vector<TTables> outer;
};

TRegistry& Registry()
{
  static TRegistry r;
  return r;
}

TAfxObjectRegistration* FindRegistration(const TAfxClass& cls)
{
  return cls.streamEntry < 0 ? nullptr : &Registry().entries[size_t(cls.streamEntry)];
}

// Adds the object to its class's objects met and answers its index there.
int NoteObjectMet(TAfxObjectRegistration& reg, TAfxPersistent* obj)
{
  auto& r = Registry();
  reg.met.push_back(obj);
  const int index = int(reg.met.size());
  TStreamMarks& m = obj->StreamMarks;
  if (m.metIn != r.current) {
    if (r.depth > 1 && m.metIn != 0) r.shadowed.push_back({obj, m.metIn, m.index, m.entry});
    m.metIn = r.current;
    m.index = index;
    m.entry = uint32_t(&reg - r.entries.data());
  }
  return index;
}

// Clears the object's place in the tables of the bracket with the serial, if one is open.
void ForgetMet(const TAfxPersistent* obj, uint32_t metIn, int32_t index, uint32_t entry)
{
  auto& r = Registry();
  std::vector<TAfxPersistent*>* met = nullptr;
  if (metIn == r.current) {
    if (entry < r.entries.size()) met = &r.entries[entry].met;
  } else {
    for (TRegistry::TTables& t : r.outer)
      if (t.serial == metIn && entry < t.met.size()) met = &t.met[entry];
  }
  if (met && index >= 1 && size_t(index) <= met->size() && (*met)[size_t(index - 1)] == obj)
    (*met)[size_t(index - 1)] = nullptr;
}

// The objects made by a root read in progress; an entry becomes nil when its object is freed.
// Which of them an owner has taken over, and which are being read, is in their marks.
struct TReadTracker
{
  uint32_t serial = NextSerial();
  TReadTracker* previous = nullptr;
  std::vector<TAfxPersistent*> created;
};
TReadTracker* gTracker = nullptr;

} // namespace

const TAfxClass& TAfxPersistent::StaticClass()
{
  static const TAfxClass c{"TAfxPersistent", nullptr, nullptr};
  return c;
}

TAfxPersistent::~TAfxPersistent()
{
  const TStreamMarks& m = StreamMarks;
  if (m.createdBy != 0) {
    for (TReadTracker* t = gTracker; t; t = t->previous)
      if (t->serial == m.createdBy && m.createdAt < t->created.size() &&
          t->created[m.createdAt] == this)
        t->created[m.createdAt] = nullptr;
  }
  if (m.metIn == 0) return;
  // A freed object can no longer be reached through a back-reference, nor its address,
  // reused by a new object, be written as one: in its bracket or in any bracket around it.
  auto& r = Registry();
  ForgetMet(this, m.metIn, m.index, m.entry);
  if (r.outer.empty()) return;
  const auto forgetShadows = [this](std::vector<TShadowedMarks>& list) {
    for (TShadowedMarks& sh : list)
      if (sh.obj == this) {
        ForgetMet(this, sh.metIn, sh.index, sh.entry);
        sh.obj = nullptr;
      }
  };
  forgetShadows(r.shadowed);
  for (TRegistry::TTables& t : r.outer)
    forgetShadows(t.shadowed);
}

void TAfxPersistent::Load(TStream&)
{
  if (auto* reg = FindRegistration(ClassType())) NoteObjectMet(*reg, this);
}

void TAfxPersistent::Store(TStream& s)
{
  WriteLongPadding(s);
  auto* reg = FindRegistration(ClassType());
  WriteStreamWord(s, reg ? reg->id : uint16_t(0xFFFF));
  if (reg && StreamMarks.metIn != Registry().current) NoteObjectMet(*reg, this);
}

void RegisterStreamClass(uint16_t id, const TAfxClass& cls)
{
  auto& r = Registry();
  r.entries.push_back({id, &cls, {}});
  const int32_t entry = int32_t(r.entries.size() - 1);
  if (cls.streamEntry < 0) cls.streamEntry = entry;
  if (r.byId.empty()) r.byId.assign(0x10000, -1);
  if (r.byId[id] < 0) r.byId[id] = entry;
}

int StreamClassIdOf(const TAfxClass& cls)
{
  auto* reg = FindRegistration(cls);
  return reg ? reg->id : -1;
}

const TAfxClass* StreamClassById(uint16_t id)
{
  auto& r = Registry();
  if (r.byId.empty() || r.byId[id] < 0) return nullptr;
  return r.entries[size_t(r.byId[id])].cls;
}

void ResetStreamObjectTables()
{
  auto& r = Registry();
  for (auto& e : r.entries)
    e.met.clear();
  // The marks of the objects met so far name a serial that is no longer current.
  r.current = NextSerial();
}

void BeginObjectStreaming()
{
  auto& r = Registry();
  if (r.depth++ > 0) {
    // A bracket inside another starts tables of its own and gives the outer ones back at its end.
    TRegistry::TTables saved;
    saved.serial = r.current;
    for (auto& e : r.entries)
      saved.met.push_back(std::move(e.met));
    saved.shadowed = std::move(r.shadowed);
    r.shadowed.clear();
    r.outer.push_back(std::move(saved));
  }
  ResetStreamObjectTables();
}

void EndObjectStreaming()
{
  auto& r = Registry();
  if (r.depth == 0) return;
  ResetStreamObjectTables();
  // The outer brackets' marks that this one wrote over come back, newest last so that the
  // first marks win.
  for (auto it = r.shadowed.rbegin(); it != r.shadowed.rend(); ++it) {
    if (!it->obj) continue;
    TStreamMarks& m = it->obj->StreamMarks;
    m.metIn = it->metIn;
    m.index = it->index;
    m.entry = it->entry;
  }
  r.shadowed.clear();
  if (--r.depth > 0 && !r.outer.empty()) {
    TRegistry::TTables saved = std::move(r.outer.back());
    r.outer.pop_back();
    // Classes registered inside the nested bracket had no tables outside it.
    for (size_t i = 0; i < r.entries.size() && i < saved.met.size(); ++i)
      r.entries[i].met = std::move(saved.met[i]);
    r.shadowed = std::move(saved.shadowed);
    r.current = saved.serial;
  }
}

TObjectStreamingScope::TObjectStreamingScope()
{
  BeginObjectStreaming();
}
TObjectStreamingScope::~TObjectStreamingScope()
{
  EndObjectStreaming();
}

int StreamObjectIndex(const TAfxPersistent* obj, bool fresh)
{
  auto* reg = FindRegistration(obj->ClassType());
  if (!reg) return 0;
  if (!fresh && obj->StreamMarks.metIn == Registry().current) return obj->StreamMarks.index;
  return NoteObjectMet(*reg, const_cast<TAfxPersistent*>(obj));
}

bool IsStreamObjectKnown(const TAfxPersistent* obj)
{
  return obj->StreamMarks.metIn == Registry().current && FindRegistration(obj->ClassType());
}

bool IsStreamIndexKnown(const TAfxClass& cls, int index, bool fresh)
{
  if (fresh) return false;
  auto* reg = FindRegistration(cls);
  return reg && int(reg->met.size()) >= index;
}

TAfxPersistent* StreamObjectAt(const TAfxClass& cls, int index)
{
  auto* reg = FindRegistration(cls);
  if (!reg || index <= 0 || index > int(reg->met.size())) return nullptr;
  return reg->met[size_t(index - 1)];
}

void WriteObjectRef(TStream& s, const TAfxPersistent* obj, bool fresh)
{
  const int id = obj ? StreamClassIdOf(obj->ClassType()) : -1;
  if (id < 0) {
    // Nil, or a class that may not be written (it would read back as nil).
    WriteStreamWord(s, 0xFFFF);
    return;
  }
  const bool metBefore = !fresh && IsStreamObjectKnown(obj);
  WriteStreamWord(s, uint16_t(id));
  WriteStreamWord(s, uint16_t(StreamObjectIndex(obj, fresh)));
  if (!metBefore) const_cast<TAfxPersistent*>(obj)->Store(s);
}

std::unique_ptr<TAfxPersistent> ReadPersistentObject(TStream& s, const TAfxClass* expected)
{
  SkipLongPadding(s);
  const uint16_t id = ReadStreamWord(s);
  const TAfxClass* cls = StreamClassById(id);
  if (!cls || !cls->create) throw EAbort();
  std::unique_ptr<TAfxPersistent> obj(cls->create());
  if (expected && !obj->IsA(*expected)) throw EAfxFileLoadFailed();
  TReadTracker* tracker = gTracker;
  TStreamMarks& m = obj->StreamMarks;
  if (tracker) {
    m.createdBy = tracker->serial;
    m.createdAt = uint32_t(tracker->created.size());
    tracker->created.push_back(obj.get());
    m.loadingIn = tracker->serial;
  }
  try {
    obj->Load(s);
  } catch (...) {
    m.loadingIn = 0;
    obj->DetachForDiscard();
    throw EAfxFileLoadFailed();
  }
  m.loadingIn = 0;
  return obj;
}

TAfxPersistent* ReadObjectRef(TStream& s, const TAfxClass& expected, bool fresh, bool owned)
{
  const uint16_t id = ReadStreamWord(s);
  if (id == 0xFFFF) return nullptr;
  const uint16_t index = ReadStreamWord(s);
  const TAfxClass* cls = StreamClassById(id);
  if (!cls) throw EAbort();
  // The reference itself must name the class the reader expects.
  if (!cls->InheritsFrom(&expected)) throw EAfxFileLoadFailed();
  TAfxPersistent* result = nullptr;
  if (IsStreamIndexKnown(*cls, index, fresh)) {
    result = StreamObjectAt(*cls, index);
  } else {
    auto made = ReadPersistentObject(s, cls);
    result = made.release();
    if (!owned && !gTracker) {
      // A link read outside a root read has no one to free what nothing owns.
      result->DetachForDiscard();
      delete result;
      throw EAfxFileLoadFailed();
    }
  }
  if (result && owned && gTracker) {
    TStreamMarks& m = result->StreamMarks;
    // An object whose record is being read would own itself or an ancestor; an object already
    // taken over would have two owners.
    if (m.loadingIn == gTracker->serial || m.ownedIn == gTracker->serial)
      throw EAfxFileLoadFailed();
    m.ownedIn = gTracker->serial;
  }
  return result;
}

std::unique_ptr<TAfxPersistent> ReadRootObjectOf(TStream& s, const TAfxClass& expected)
{
  TReadTracker tracker;
  tracker.previous = gTracker;
  gTracker = &tracker;
  TObjectStreamingScope scope;
  std::unique_ptr<TAfxPersistent> root;
  const auto unowned = [&] {
    std::vector<TAfxPersistent*> orphans;
    for (TAfxPersistent* p : tracker.created)
      if (p && p->StreamMarks.ownedIn != tracker.serial) orphans.push_back(p);
    return orphans;
  };
  try {
    root = ReadPersistentObject(s, &expected);
    root->StreamMarks.ownedIn = tracker.serial;
    if (!unowned().empty()) throw EAfxFileLoadFailed();
  } catch (...) {
    root.reset();
    // Objects made through links whose owner never took them over. Nothing owns them, so freeing
    // one (and what it owns) never frees another of them.
    for (TAfxPersistent* orphan : unowned()) {
      orphan->DetachForDiscard();
      delete orphan; // its destructor leaves the tracker and frees what it owns
    }
    gTracker = tracker.previous;
    throw;
  }
  gTracker = tracker.previous;
  return root;
}

} // namespace tsx
