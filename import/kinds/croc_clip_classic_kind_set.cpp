/*
 * Maps class names to class ids and keeps one descriptor under each id. Mistakes in the kind
 * tables surface as std::logic_error while the set is being filled.
 */
#include "import/kinds/croc_clip_classic_kind_set.h"
#include "import/archive/croc_clip_class_names.h"

#include <stdexcept>
#include <string_view>

namespace tsx {

namespace {
constexpr std::string_view ClassPrefix = "TCrocClip", ClassSuffix = "Obj";
}

int ClassicKindId(const char* className)
{
  const std::string_view name(className);
  int id = 0;
  // The strict comparison demands a stem between prefix and suffix: "TCrocClipResistorObj" leaves
  // "Resistor", looked up as "CResistor", while "TCrocClipObj" keeps id 0 and raises below.
  if (name.size() > ClassPrefix.size() + ClassSuffix.size() && name.starts_with(ClassPrefix) &&
      name.ends_with(ClassSuffix)) {
    const std::string_view stem =
        name.substr(ClassPrefix.size(), name.size() - ClassPrefix.size() - ClassSuffix.size());
    id = FindCrocClipClassId("C" + std::string(stem));
  }
  if (id == 0) throw std::logic_error("no class id for " + std::string(name));
  return id;
}

const TCrocClipClass* TCrocClipClassicKindSet::Find(int id) const
{
  const auto found = kinds_.find(id);
  return found == kinds_.end() ? nullptr : found->second.get();
}

const TCrocClipClass& TCrocClipClassicKindSet::Put(int id, std::unique_ptr<TCrocClipClass> kind)
{
  const auto [at, added] = kinds_.emplace(id, std::move(kind));
  if (!added) throw std::logic_error("two kinds under class id " + std::to_string(id));
  // The map owns the descriptor through a pointer, so this reference stays valid as more kinds are
  // added.
  return *at->second;
}

const TCrocClipClass& TCrocClipClassicKindSet::Existing(int id) const
{
  // Makes the order of the As and Own calls matter: the kind whose alias is shared comes first.
  const TCrocClipClass* kind = Find(id);
  if (!kind) throw std::logic_error("kind " + std::to_string(id) + " shared before it is made");
  return *kind;
}

} // namespace tsx
