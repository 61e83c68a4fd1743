/*
 * Maps stream classes to object kinds in one shared table; lookup climbs the parent chain until a
 * registered class turns up.
 */
#include "framework/document/object_kinds.h"

#include "framework/document/document_obj.h"

#include <unordered_map>

namespace tsx {

namespace {
std::unordered_map<const TAfxClass*, TObjectKind>& Kinds()
{
  // Built on the first call, so it exists even when another file registers during static
  // initialisation.
  static std::unordered_map<const TAfxClass*, TObjectKind> kinds;
  return kinds;
}
} // namespace

void RegisterObjectKind(const TAfxClass& cls, TObjectKind kind)
{
  Kinds()[&cls] = kind;
}

TObjectKind ObjectKindOf(const TAfxClass& cls)
{
  const auto& kinds = Kinds();
  for (const TAfxClass* c = &cls; c; c = c->parent)
    if (const auto it = kinds.find(c); it != kinds.end()) return it->second;
  return TObjectKind::Other;
}

TObjectKind ObjectKindOf(const TAfxDocumentObj& object)
{
  return ObjectKindOf(object.ClassType());
}

void ClearObjectKinds()
{
  Kinds().clear();
}

} // namespace tsx
