#pragma once
// The base of everything written to an object stream, the registry that ties each storable class
// to its 16-bit class identifier, and object references with back-references.
//
// Everything read is untrusted: a reference must name an object of the class the reader expects,
// and an object can be owned only once, so a damaged file can never make two owners (or an object
// and its own ancestor) share one object. Objects made during a failed read are all freed.
#include "platform/byte_stream.h"
#include "platform/exceptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tsx {

class TAfxPersistent;

// What a class reference is in this program: the class's name, its base and how to make one.
struct TAfxClass
{
  const char* name;
  const TAfxClass* parent;
  TAfxPersistent* (*create)();
  // The class's entry in the stream registry, -1 while it has none: found without a look-up.
  mutable int streamEntry = -1;
  bool InheritsFrom(const TAfxClass* other) const
  {
    for (const TAfxClass* c = this; c; c = c->parent)
      if (c == other) return true;
    return false;
  }
};

// Declares a storable class's class reference and its virtual constructor.
#define TSX_PERSISTENT(Name, Base)                                                                 \
public:                                                                                            \
  static const ::tsx::TAfxClass& StaticClass()                                                     \
  {                                                                                                \
    static const ::tsx::TAfxClass c{#Name, &Base::StaticClass(),                                   \
                                    []() -> ::tsx::TAfxPersistent* { return new Name; }};          \
    return c;                                                                                      \
  }                                                                                                \
  const ::tsx::TAfxClass& ClassType() const override                                               \
  {                                                                                                \
    return StaticClass();                                                                          \
  }

// A record that cannot be loaded. Its message is the framework's "Load failed".
class EAfxFileLoadFailed : public ETsxError
{
public:
  EAfxFileLoadFailed();
};

// Where an object stands in the loads and saves in progress. Kept in the object, so that the
// stream finds it without a look-up for every object; each bracket and each root read has a
// serial number of its own that is never reused, so marks left by one that has ended match
// nothing. Only the object stream reads and writes them.
struct TStreamMarks
{
  uint32_t metIn = 0;     // the bracket in which the object was first met
  int32_t index = 0;      // its first index among the objects of its class met there
  uint32_t entry = 0;     // its class's registry entry
  uint32_t createdBy = 0; // the root read that made it
  uint32_t createdAt = 0; // its place in that read's list of the objects it made
  uint32_t ownedIn = 0;   // the root read in which an owner took it over
  uint32_t loadingIn = 0; // the root read that is reading its record
};

class TAfxPersistent
{
public:
  static const TAfxClass& StaticClass();
  virtual const TAfxClass& ClassType() const { return StaticClass(); }
  virtual ~TAfxPersistent();

  bool IsA(const TAfxClass& c) const { return ClassType().InheritsFrom(&c); }

  // Registers the object among the objects met of its class; reads nothing (the header was
  // consumed by the reader that made the object). Overrides call it first.
  virtual void Load(TStream& s);
  // Writes the persistent header (long padding, class identifier) and registers the object.
  virtual void Store(TStream& s);
  virtual bool Verify() { return true; }
  // Forgets the object's links to its containers before a half-read object is thrown away, so
  // that its destruction touches nothing else.
  virtual void DetachForDiscard() {}

  TStreamMarks StreamMarks; // the object stream's bookkeeping

protected:
  TAfxPersistent() = default;
  TAfxPersistent(const TAfxPersistent&) = delete;
  TAfxPersistent& operator=(const TAfxPersistent&) = delete;
};

// Registry.
void RegisterStreamClass(uint16_t id, const TAfxClass& cls);
// -1 when the class is not registered (exact class match).
int StreamClassIdOf(const TAfxClass& cls);
const TAfxClass* StreamClassById(uint16_t id);
void ResetStreamObjectTables();
void BeginObjectStreaming();
void EndObjectStreaming();
// Index of the object among the objects of its class met in this load or save; 0 when the class
// is not registered.
int StreamObjectIndex(const TAfxPersistent* obj, bool fresh);
bool IsStreamObjectKnown(const TAfxPersistent* obj);
bool IsStreamIndexKnown(const TAfxClass& cls, int index, bool fresh);
TAfxPersistent* StreamObjectAt(const TAfxClass& cls, int index);

// Brackets one complete load or save (document, undo image, clipboard, library item): back-
// references never reach across two of them. A bracket opened inside another (an object read
// into the clipboard while a document saves) has tables of its own; the outer bracket's come back
// when it ends.
class TObjectStreamingScope
{
public:
  TObjectStreamingScope();
  ~TObjectStreamingScope();
  TObjectStreamingScope(const TObjectStreamingScope&) = delete;
  TObjectStreamingScope& operator=(const TObjectStreamingScope&) = delete;
};

// Writing.
void WriteObjectRef(TStream& s, const TAfxPersistent* obj, bool fresh);
inline void WriteStreamObject(TStream& s, const TAfxPersistent* obj)
{
  WriteObjectRef(s, obj, false);
}
inline void WriteStreamObjectCopy(TStream& s, const TAfxPersistent* obj)
{
  WriteObjectRef(s, obj, true);
}

// Reading. A link is a reference that does not own what it names; an owned reference takes the
// object over (each object can be taken over once in a load).
TAfxPersistent* ReadObjectRef(TStream& s, const TAfxClass& expected, bool fresh, bool owned);
std::unique_ptr<TAfxPersistent> ReadPersistentObject(TStream& s, const TAfxClass* expected);

template <class T> T* ReadStreamLink(TStream& s)
{
  return static_cast<T*>(ReadObjectRef(s, T::StaticClass(), false, false));
}
template <class T> std::unique_ptr<T> ReadOwnedStreamObject(TStream& s, bool fresh = false)
{
  return std::unique_ptr<T>(static_cast<T*>(ReadObjectRef(s, T::StaticClass(), fresh, true)));
}
// Appends the object read (nil too) to an owning list.
template <class T, class List> T* ReadStreamObjectInto(TStream& s, List& list, bool fresh = false)
{
  auto obj = ReadOwnedStreamObject<T>(s, fresh);
  T* raw = obj.get();
  list.push_back(std::move(obj));
  return raw;
}

// Reads a whole root record (a document, a page image, a supplier database) in its own streaming
// bracket. On any failure every object made by the read is freed and EAfxFileLoadFailed or
// EAbort passes on; a link to an object that nothing owns is a failure too.
template <class T> std::unique_ptr<T> ReadRootObject(TStream& s);
std::unique_ptr<TAfxPersistent> ReadRootObjectOf(TStream& s, const TAfxClass& expected);
template <class T> std::unique_ptr<T> ReadRootObject(TStream& s)
{
  return std::unique_ptr<T>(static_cast<T*>(ReadRootObjectOf(s, T::StaticClass()).release()));
}

} // namespace tsx
