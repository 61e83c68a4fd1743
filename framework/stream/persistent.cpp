#include "framework/stream/persistent.h"

#include "framework/app/framework_strings.h"
#include "framework/stream/stream_primitives.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace tsx {

EAfxFileLoadFailed::EAfxFileLoadFailed() : ETsxError(FrameworkString(fsLoadFailed)) {}

namespace {

struct TAfxObjectRegistration
{
  uint16_t id;
  const TAfxClass* cls;
  // The objects of this class met in the current load or save, in the order met. Owns nothing;
  // an entry becomes nil when its object is freed during the load.
  std::vector<TAfxPersistent*> met;
  // Each object's first index, so that finding an object met before stays constant-time.
  std::unordered_map<const TAfxPersistent*, int> firstIndex;
};

struct TRegistry
{
  std::vector<TAfxObjectRegistration> entries;
  std::unordered_map<const TAfxClass*, size_t> byClass; // first entry of each class
  std::unordered_map<uint16_t, size_t> byId;            // first entry of each identifier
  // The entry each object met was registered in. A destructor can't ask the object its class
  // (the virtual call reaches only the base), so the clean-up of a freed object looks here.
  std::unordered_map<const TAfxPersistent*, size_t> metIn;
  int depth = 0;
  // The tables of the brackets that a nested bracket interrupted, outermost first; each comes
  // back when the bracket inside it ends.
  struct TTables
  {
    std::vector<std::vector<TAfxPersistent*>> met;
    std::vector<std::unordered_map<const TAfxPersistent*, int>> firstIndex;
    std::unordered_map<const TAfxPersistent*, size_t> metIn;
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
  auto& r = Registry();
  auto it = r.byClass.find(&cls);
  return it == r.byClass.end() ? nullptr : &r.entries[it->second];
}

// Adds the object to its class's objects met and answers its index there.
int NoteObjectMet(TAfxObjectRegistration& reg, TAfxPersistent* obj)
{
  auto& r = Registry();
  reg.met.push_back(obj);
  const int index = int(reg.met.size());
  if (reg.firstIndex.try_emplace(obj, index).second) r.metIn[obj] = size_t(&reg - r.entries.data());
  return index;
}

// The objects made by the root read in progress, and which of them an owner has taken over.
struct TReadTracker
{
  std::unordered_set<TAfxPersistent*> created;
  std::unordered_set<TAfxPersistent*> owned;
  // Objects whose record is being read: an owning reference to one of them would make an object
  // own itself or one of its ancestors.
  std::unordered_set<TAfxPersistent*> loading;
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
  if (gTracker) {
    gTracker->created.erase(this);
    gTracker->owned.erase(this);
    gTracker->loading.erase(this);
  }
  auto& r = Registry();
  if (r.depth > 0) {
    // A freed object can no longer be reached through a back-reference, nor its address,
    // reused by a new object, be written as one: in its bracket or in any bracket around it.
    if (const auto in = r.metIn.find(this); in != r.metIn.end()) {
      TAfxObjectRegistration& reg = r.entries[in->second];
      if (const auto it = reg.firstIndex.find(this); it != reg.firstIndex.end()) {
        reg.met[size_t(it->second - 1)] = nullptr;
        reg.firstIndex.erase(it);
      }
      r.metIn.erase(in);
    }
    for (TRegistry::TTables& t : r.outer) {
      const auto in = t.metIn.find(this);
      if (in == t.metIn.end()) continue;
      auto& index = t.firstIndex[in->second];
      if (const auto it = index.find(this); it != index.end()) {
        t.met[in->second][size_t(it->second - 1)] = nullptr;
        index.erase(it);
      }
      t.metIn.erase(in);
    }
  }
}

void TAfxPersistent::Load(TStream&)
{
  if (auto* reg = FindRegistration(ClassType())) NoteObjectMet(*reg, this);
}

void TAfxPersistent::Store(TStream& s)
{
  WriteLongPadding(s);
  WriteStreamWord(s, uint16_t(StreamClassIdOf(ClassType())));
  if (!IsStreamObjectKnown(this)) StreamObjectIndex(this, false);
}

void RegisterStreamClass(uint16_t id, const TAfxClass& cls)
{
  auto& r = Registry();
  r.entries.push_back({id, &cls, {}, {}});
  r.byClass.try_emplace(&cls, r.entries.size() - 1);
  r.byId.try_emplace(id, r.entries.size() - 1);
}

int StreamClassIdOf(const TAfxClass& cls)
{
  auto* reg = FindRegistration(cls);
  return reg ? reg->id : -1;
}

const TAfxClass* StreamClassById(uint16_t id)
{
  auto& r = Registry();
  auto it = r.byId.find(id);
  return it == r.byId.end() ? nullptr : r.entries[it->second].cls;
}

void ResetStreamObjectTables()
{
  auto& r = Registry();
  for (auto& e : r.entries) {
    e.met.clear();
    e.firstIndex.clear();
  }
  r.metIn.clear();
}

void BeginObjectStreaming()
{
  auto& r = Registry();
  if (r.depth++ > 0) {
    // A bracket inside another starts tables of its own and gives the outer ones back at its end.
    TRegistry::TTables saved;
    for (auto& e : r.entries) {
      saved.met.push_back(std::move(e.met));
      saved.firstIndex.push_back(std::move(e.firstIndex));
    }
    saved.metIn = std::move(r.metIn);
    r.outer.push_back(std::move(saved));
  }
  ResetStreamObjectTables();
}

void EndObjectStreaming()
{
  auto& r = Registry();
  if (r.depth == 0) return;
  ResetStreamObjectTables();
  if (--r.depth > 0 && !r.outer.empty()) {
    TRegistry::TTables saved = std::move(r.outer.back());
    r.outer.pop_back();
    // Classes registered inside the nested bracket had no tables outside it.
    for (size_t i = 0; i < r.entries.size() && i < saved.met.size(); ++i) {
      r.entries[i].met = std::move(saved.met[i]);
      r.entries[i].firstIndex = std::move(saved.firstIndex[i]);
    }
    r.metIn = std::move(saved.metIn);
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
  if (!fresh) {
    auto it = reg->firstIndex.find(obj);
    if (it != reg->firstIndex.end()) return it->second;
  }
  return NoteObjectMet(*reg, const_cast<TAfxPersistent*>(obj));
}

bool IsStreamObjectKnown(const TAfxPersistent* obj)
{
  auto* reg = FindRegistration(obj->ClassType());
  if (!reg) return false;
  return reg->firstIndex.count(obj) != 0;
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
  if (tracker) {
    tracker->created.insert(obj.get());
    tracker->loading.insert(obj.get());
  }
  try {
    obj->Load(s);
  } catch (...) {
    if (tracker) tracker->loading.erase(obj.get());
    obj->DetachForDiscard();
    throw EAfxFileLoadFailed();
  }
  if (tracker) tracker->loading.erase(obj.get());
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
  if (result && owned) {
    if (gTracker) {
      if (gTracker->loading.count(result)) throw EAfxFileLoadFailed();
      if (!gTracker->owned.insert(result).second) throw EAfxFileLoadFailed();
    }
  }
  return result;
}

std::unique_ptr<TAfxPersistent> ReadRootObjectOf(TStream& s, const TAfxClass& expected)
{
  TReadTracker tracker;
  TReadTracker* previous = gTracker;
  gTracker = &tracker;
  TObjectStreamingScope scope;
  std::unique_ptr<TAfxPersistent> root;
  auto freeUnowned = [&] {
    // Objects made through links whose owner never took them over. Nothing owns them, so freeing
    // one (and what it owns) never frees another of them.
    std::vector<TAfxPersistent*> orphans;
    for (TAfxPersistent* p : tracker.created)
      if (!tracker.owned.count(p)) orphans.push_back(p);
    for (TAfxPersistent* orphan : orphans) {
      orphan->DetachForDiscard();
      delete orphan; // its destructor leaves the tracker and frees what it owns
    }
  };
  try {
    root = ReadPersistentObject(s, &expected);
    tracker.owned.insert(root.get());
    bool orphans = false;
    for (TAfxPersistent* p : tracker.created)
      if (!tracker.owned.count(p)) orphans = true;
    if (orphans) throw EAfxFileLoadFailed();
  } catch (...) {
    root.reset();
    freeUnowned();
    gTracker = previous;
    throw;
  }
  gTracker = previous;
  return root;
}

} // namespace tsx
