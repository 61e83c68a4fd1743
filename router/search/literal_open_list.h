#pragma once
// The open list exactly as first written: a singly linked list sorted by P, walked from its head on
// every insertion, with a free list of nodes. Kept as the reference that the fast list must match
// pop for pop; only tests and benchmarks use it.
#include "router/search/search_node.h"

#include <vector>

namespace tsx {

class TLiteralOpenList
{
public:
  // `rows` x `columns` is the grid's size; the literal list needs no per-cell storage.
  void Prepare(int rows, int columns) {}
  void Reset();
  // The goal cell decides the tie rule of insertion.
  void SetGoal(int row, int column)
  {
    FGoalRow = row;
    FGoalColumn = column;
  }
  void Insert(const TSearchNode& node);
  void InsertNew(const TSearchNode& node) { Insert(node); }
  // Removes the first node of the same cell and side (if any), then inserts `node`.
  void Update(const TSearchNode& node);
  bool Pop(TSearchNode& node);
  bool Empty() const { return FHead < 0; }
  void Prefetch(int cell) const {}

private:
  struct TLink
  {
    TSearchNode node;
    int next = -1;
  };
  std::vector<TLink> FLinks;
  int FHead = -1;
  int FFree = -1;
  int FGoalRow = -1;
  int FGoalColumn = -1;

  int NewLink(const TSearchNode& node);
  void FreeLink(int i);
};

} // namespace tsx
