/*
 * Keeps the open nodes in one chain of rising P, linked by vector indexes, so growth of the vector
 * breaks no link. Insert does the ordering, Pop takes the head, and Update unlinks the cell's old
 * node before inserting the new one. Freed links go to a second chain that NewLink draws on first.
 */
#include "router/search/literal_open_list.h"

namespace tsx {

void TLiteralOpenList::Reset()
{
  while (FHead >= 0) {
    // Read first, because FreeLink reuses the field for the free chain.
    const int next = FLinks[FHead].next;
    FreeLink(FHead);
    FHead = next;
  }
}

int TLiteralOpenList::NewLink(const TSearchNode& node)
{
  int i = FFree;
  if (i >= 0) {
    FFree = FLinks[i].next;
  } else {
    i = int(FLinks.size());
    FLinks.emplace_back();
  }
  FLinks[i].node = node;
  FLinks[i].next = -1;
  return i;
}

void TLiteralOpenList::FreeLink(int i)
{
  FLinks[i].next = FFree;
  FFree = i;
}

void TLiteralOpenList::Insert(const TSearchNode& node)
{
  const int p = node.P();
  const int n = NewLink(node);
  if (FHead < 0 || FLinks[FHead].node.P() > p) {
    FLinks[n].next = FHead;
    FHead = n;
    return;
  }
  // The head is never displaced by an equal P: the walk starts after it.
  int before = FHead;
  int at = FLinks[FHead].next;
  // Stops at the first equal P: with 5, 7, 7 a new 7 goes right after the 5, unless that first 7
  // is at the goal.
  while (at >= 0 && FLinks[at].node.P() < p) {
    before = at;
    at = FLinks[at].next;
  }
  if (at >= 0 && FLinks[at].node.P() == p && FLinks[at].node.row == FGoalRow &&
      FLinks[at].node.column == FGoalColumn) {
    before = at;
    at = FLinks[at].next;
  }
  FLinks[n].next = at;
  FLinks[before].next = n;
}

void TLiteralOpenList::Update(const TSearchNode& node)
{
  int before = -1;
  for (int at = FHead; at >= 0; before = at, at = FLinks[at].next) {
    const TSearchNode& o = FLinks[at].node;
    if (o.row == node.row && o.column == node.column && o.side == node.side) {
      if (before < 0)
        FHead = FLinks[at].next;
      else
        FLinks[before].next = FLinks[at].next;
      FreeLink(at);
      // FreeLink has just redirected this link's next, so going on would walk the free chain.
      break;
    }
  }
  Insert(node);
}

bool TLiteralOpenList::Pop(TSearchNode& node)
{
  if (FHead < 0) return false;
  node = FLinks[FHead].node;
  const int next = FLinks[FHead].next;
  FreeLink(FHead);
  FHead = next;
  return true;
}

} // namespace tsx
