#pragma once
// A link from one symbol to another (a gate's partner, the PCB symbol made from a circuit
// symbol). It reads and is set like a plain pointer; the symbol it names keeps a list of the
// links to it and clears them when it goes, so a symbol that is freed finds the links to it at
// once instead of searching every symbol alive. Symbols are never copied or moved, so the
// addresses of their links stay put.
#include <array>
#include <cstddef>

namespace tsx {

class TAfxSymbolObj;

class TSymbolLink
{
public:
  TSymbolLink() = default;
  TSymbolLink(TAfxSymbolObj* target) { Set(target); } // NOLINT: a link is set like a pointer
  TSymbolLink(const TSymbolLink& other) : TSymbolLink(other.target_) {}
  ~TSymbolLink() { Set(nullptr); }
  TSymbolLink& operator=(TAfxSymbolObj* target)
  {
    Set(target);
    return *this;
  }
  TSymbolLink& operator=(const TSymbolLink& other) { return *this = other.target_; }

  operator TAfxSymbolObj*() const { return target_; } // NOLINT: reads as a pointer
  TAfxSymbolObj* operator->() const { return target_; }

private:
  friend class TAfxSymbolObj;
  void Set(TAfxSymbolObj* target);
  TAfxSymbolObj* target_ = nullptr;
};

// A list of links compares with a list of the symbols they should name.
template <size_t N>
bool operator==(const std::array<TSymbolLink, N>& links,
                const std::array<TAfxSymbolObj*, N>& symbols)
{
  for (size_t i = 0; i < N; ++i)
    if (links[i] != symbols[i]) return false;
  return true;
}

} // namespace tsx
