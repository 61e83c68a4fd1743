#pragma once
// The classic kinds' descriptors as they are made: each under the class id its class name gives
// ("TCrocClipResistorObj" is "CResistor"), with its table entry, its record and an alias of its
// own or that of a kind made before it.
#include "import/kinds/croc_clip_classic_obj.h"
#include "import/kinds/croc_clip_component_kind.h"

#include <map>
#include <memory>
#include <utility>

namespace tsx {

// A descriptor that also tells its objects their record.
template <class Kind> class TCrocClipClassicKind : public Kind, public TCrocClipClassicRecordSource
{
public:
  template <class... Args>
  explicit TCrocClipClassicKind(TCrocClipClassicRecord record, Args&&... args)
      : Kind(std::forward<Args>(args)...), record_(std::move(record))
  {
  }
  const TCrocClipClassicRecord& Record() const override { return record_; }

private:
  TCrocClipClassicRecord record_;
};

// The class id of a kind's class name; raises std::logic_error for a name the class table lacks.
int ClassicKindId(const char* className);

class TCrocClipClassicKindSet
{
public:
  // A kind with an alias of its own; the table's kind id is filled in here.
  template <class T>
  const TCrocClipClass& Own(TCrocClipKindTable table, TCrocClipClassicRecord record = {})
  {
    table.KindId = ClassicKindId(T::KindClassName);
    return Put(table.KindId, std::make_unique<TCrocClipClassicKind<TCrocClipComponentKind<T>>>(
                                 std::move(record), std::move(table)));
  }
  // A kind placed as the kind of class Owner is, which must be made already.
  template <class T, class Owner>
  const TCrocClipClass& As(TCrocClipKindTable table, TCrocClipClassicRecord record = {})
  {
    table.KindId = ClassicKindId(T::KindClassName);
    const TCrocClipClass& owner = Existing(ClassicKindId(Owner::KindClassName));
    return Put(table.KindId, std::make_unique<TCrocClipClassicKind<TCrocClipSharedAliasKind<T>>>(
                                 std::move(record), std::move(table), owner));
  }

  // Nil for an id the set has no kind for.
  const TCrocClipClass* Find(int id) const;

private:
  const TCrocClipClass& Put(int id, std::unique_ptr<TCrocClipClass> kind);
  const TCrocClipClass& Existing(int id) const;

  std::map<int, std::unique_ptr<TCrocClipClass>> kinds_;
};

} // namespace tsx
