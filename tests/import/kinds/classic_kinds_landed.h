#pragma once
// Whether the classes of the classic kinds (21..110) and of the later kinds that alias them are
// in the program. Until they are, the tests that ask every kind for its class pass those ids by.
namespace tsx {

constexpr bool ClassicKindsLanded = false;

// The classic kinds and the later kinds whose alias is one of theirs.
constexpr bool IsClassicKindSetId(int id)
{
  return (id >= 21 && id <= 110) || id == 128 || id == 129 || id == 147 || id == 148 || id == 149 ||
         id == 152 || (id >= 165 && id <= 171) || (id >= 173 && id <= 181);
}

// Asked for its class: every id while the classic kinds are in, else the others alone.
constexpr bool ClassExpected(int id)
{
  return ClassicKindsLanded || !IsClassicKindSetId(id);
}

} // namespace tsx
