#include "pcb/circuit/numbering.h"

#include "drawing/groups/group_obj.h"
#include "drawing/text/text_obj.h"
#include "framework/app/message_box.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "pcb/circuit/colour_band.h"
#include "pcb/circuit/symbol_obj.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tsx {

namespace {

constexpr const char* RenumberQuestion =
    "The numbering of each component will be adjusted. Do you wish to continue?";
constexpr const char* GroupedSymbolsWarning =
    "Symbols inside groups cannot be automatically numbered. One or more symbols have been "
    "ignored.";
constexpr const char* RenumberCaption = "Renumber Components";
constexpr int AnyGate = -1;

std::string TakenMessage(const std::string& prefix, int16_t number)
{
  return "Invalid component number (identifier '" + prefix + std::to_string(number) +
         "' has already been used)";
}

std::string ClashMessage(const std::string& prefix, int16_t number)
{
  return "Invalid component numbering (identifier '" + prefix + std::to_string(number) +
         "' has been used more than once)";
}

const TAfxDocumentObj& TopParent(const TAfxDocumentObj& obj)
{
  const TAfxDocumentObj* top = &obj;
  while (top->Parent)
    top = top->Parent;
  return *top;
}

// The page the symbol (or the group holding it) lies on.
const TAfxDocumentPage* PageOf(const TAfxSymbolObj& symbol)
{
  return TopParent(symbol).Page;
}

// The first page of the symbol's document.
const TAfxDocumentPage* FirstPageOf(const TAfxSymbolObj& symbol)
{
  const TAfxDocumentObj& top = TopParent(symbol);
  const TAfxDocument* doc = top.Document ? top.Document : symbol.Document;
  return doc ? doc->FirstPage() : nullptr;
}

struct TSymbolVisit
{
  TAfxSymbolObj* symbol;
  bool insideGroup;
};

// The page's symbols in page order, each inside a plain group where its group stands. The
// nesting comes from files, so it is walked with a list of its own rather than the call stack.
std::vector<TSymbolVisit> PageSymbols(const TAfxDocumentPage* page)
{
  std::vector<TSymbolVisit> found;
  if (!page) return found;
  using TList = std::vector<std::unique_ptr<TAfxDocumentObj>>;
  std::vector<std::pair<const TList*, size_t>> open{{&page->Objects, 0}};
  while (!open.empty()) {
    const TList& list = *open.back().first;
    const size_t i = open.back().second++;
    if (i >= list.size()) {
      open.pop_back();
      continue;
    }
    TAfxDocumentObj* o = list[i].get();
    if (auto* symbol = dynamic_cast<TAfxSymbolObj*>(o))
      found.push_back({symbol, open.size() > 1});
    else if (auto* group = dynamic_cast<TAfxGroupObj*>(o))
      open.emplace_back(&group->Children, 0);
  }
  return found;
}

// A symbol kind, prefix and number; number 0 stands for the prefix as a whole.
struct TIdentifierKey
{
  bool pcb;
  std::string prefix;
  int16_t number;
  bool operator==(const TIdentifierKey&) const = default;
};
struct TIdentifierKeyHash
{
  size_t operator()(const TIdentifierKey& k) const
  {
    return std::hash<std::string>()(k.prefix) * 65599u + size_t(uint16_t(k.number)) * 2u +
           size_t(k.pcb);
  }
};

// The page's symbols by kind, prefix and number, each list in page order.
class TIdentifierIndex
{
public:
  explicit TIdentifierIndex(const std::vector<TSymbolVisit>& symbols)
  {
    for (const TSymbolVisit& v : symbols)
      bySymbol_[{IsPcbSymbol(*v.symbol), v.symbol->Prefix, v.symbol->Number}].push_back(v.symbol);
  }

  TAfxSymbolObj* Find(const TAfxSymbolObj& symbol, const std::string& prefix, int16_t number,
                      const std::string& symbolId, int part, bool sameId) const
  {
    const auto it = bySymbol_.find({IsPcbSymbol(symbol), prefix, number});
    if (it == bySymbol_.end()) return nullptr;
    for (TAfxSymbolObj* s : it->second) {
      if (s == &symbol || (sameId && s->SymbolId != symbolId)) continue;
      if (part == AnyGate || (s->Gate == part && s->Gate > 0)) return s;
    }
    return nullptr;
  }

private:
  std::unordered_map<TIdentifierKey, std::vector<TAfxSymbolObj*>, TIdentifierKeyHash> bySymbol_;
};

// The numbers in use per kind and prefix while a numbering is worked out, without touching the
// symbols: what changes is noted, and Apply writes it.
class TNumberPlan
{
public:
  TNumberPlan(const std::vector<TSymbolVisit>& symbols, bool insideGroups)
  {
    for (const TSymbolVisit& v : symbols) {
      if (v.insideGroup && !insideGroups) continue;
      TAfxSymbolObj& s = *v.symbol;
      TUses& uses = uses_[{IsPcbSymbol(s), s.Prefix, 0}];
      members_[&s] = &uses;
      numbers_[&s] = s.Number;
      touched_.push_back(&s);
      if (s.Number != 0) ++uses.count[s.Number];
    }
  }

  int16_t NumberOf(const TAfxSymbolObj& s) const
  {
    const auto it = numbers_.find(&s);
    return it == numbers_.end() ? s.Number : it->second;
  }

  bool IsNumbered(const TAfxSymbolObj& s) const { return numbered_.count(&s) > 0; }

  void SetNumber(TAfxSymbolObj& s, int16_t number)
  {
    const auto member = members_.find(&s);
    if (member != members_.end()) {
      TUses& uses = *member->second;
      const int16_t old = NumberOf(s);
      if (old != 0 && --uses.count[old] == 0 && old < uses.firstFree) uses.firstFree = old;
      if (number != 0) ++uses.count[number];
    }
    if (numbers_.insert_or_assign(&s, number).second) touched_.push_back(&s);
  }

  // The symbol gets its planned number and identifier when the plan is applied, in this order.
  void Renumbered(TAfxSymbolObj& s)
  {
    numbered_.insert(&s);
    updates_.push_back(&s);
  }

  // Whether a member other than the symbol's gate partners carries the prefix and number.
  bool IsUsed(const TAfxSymbolObj& symbol, const std::string& prefix, int16_t number,
              bool excludeParts) const
  {
    if (number == 0) return false;
    const auto bucket = uses_.find({IsPcbSymbol(symbol), prefix, 0});
    if (bucket == uses_.end()) return false;
    const auto used = bucket->second.count.find(number);
    int count = used == bucket->second.count.end() ? 0 : used->second;
    if (excludeParts)
      for (const TAfxSymbolObj* p : DistinctParts(symbol))
        if (InBucket(*p, bucket->second) && NumberOf(*p) == number) --count;
    return count > 0;
  }

  // The smallest number from 1 up that no member of the symbol's kind and prefix uses.
  int16_t LowestFree(const TAfxSymbolObj& symbol, bool excludeParts)
  {
    const auto bucket = uses_.find({IsPcbSymbol(symbol), symbol.Prefix, 0});
    if (bucket == uses_.end()) return FirstComponentNumber;
    TUses& uses = bucket->second;
    // Every number below firstFree is taken, so a pass of renumbering walks each number once.
    // (32,767 symbols of one prefix would run out of numbers; the last is then shared.)
    while (uses.firstFree < std::numeric_limits<int16_t>::max() && Count(uses, uses.firstFree) > 0)
      ++uses.firstFree;
    int16_t best = uses.firstFree;
    if (excludeParts)
      for (const TAfxSymbolObj* p : DistinctParts(symbol)) {
        const int16_t n = NumberOf(*p);
        if (InBucket(*p, uses) && n >= FirstComponentNumber && n < best &&
            !IsUsed(symbol, symbol.Prefix, n, true))
          best = n;
      }
    return best;
  }

  // Whether applying the plan would change a number, an identifier or a label text.
  bool ChangesSomething() const
  {
    return std::any_of(updates_.begin(), updates_.end(),
                       [this](const TAfxSymbolObj* s) { return !UpToDate(*s); });
  }

  // The renumbered symbols are marked; with rewrite, numbers and identifiers are written.
  void Apply(bool rewrite)
  {
    if (rewrite)
      for (TAfxSymbolObj* s : touched_)
        s->Number = NumberOf(*s);
    for (TAfxSymbolObj* s : updates_) {
      s->Numbered = true;
      if (rewrite) UpdateSymbolIdentifier(*s);
    }
  }

private:
  struct TUses
  {
    std::unordered_map<int16_t, int> count;
    int16_t firstFree = FirstComponentNumber;
  };

  static int Count(const TUses& uses, int16_t number)
  {
    const auto it = uses.count.find(number);
    return it == uses.count.end() ? 0 : it->second;
  }

  bool InBucket(const TAfxSymbolObj& s, const TUses& uses) const
  {
    const auto it = members_.find(&s);
    return it != members_.end() && it->second == &uses;
  }

  static std::vector<const TAfxSymbolObj*> DistinctParts(const TAfxSymbolObj& symbol)
  {
    std::vector<const TAfxSymbolObj*> parts;
    for (const TAfxSymbolObj* p : symbol.Parts)
      if (p && std::find(parts.begin(), parts.end(), p) == parts.end()) parts.push_back(p);
    return parts;
  }

  bool UpToDate(const TAfxSymbolObj& s) const
  {
    const int16_t number = NumberOf(s);
    const std::string id = SymbolIdentifierOf(s.Prefix, number, s.Gate);
    if (number != s.Number || id != s.Identifier) return false;
    // UpdateSymbolIdentifier writes both labels: an empty text removes one, another text is
    // given to a page label (one inside a group keeps its own).
    for (const auto& [slot, text] : {std::pair{IdentifierSlot, id}, {ValueSlot, s.Value}}) {
      const TAfxTextObj* label = s.SlotLabel(slot);
      if (!label ? !text.empty() : text.empty() || (!label->GroupMember && label->Text != text))
        return false;
    }
    return true;
  }

  std::unordered_map<TIdentifierKey, TUses, TIdentifierKeyHash> uses_;
  // Node-based maps: a bucket stays where it is while others are added.
  std::unordered_map<const TAfxSymbolObj*, TUses*> members_;
  std::unordered_map<const TAfxSymbolObj*, int16_t> numbers_;
  std::unordered_set<const TAfxSymbolObj*> numbered_;
  std::vector<TAfxSymbolObj*> touched_; // every symbol in numbers_, once
  std::vector<TAfxSymbolObj*> updates_;
};

void PlanPropagation(TAfxSymbolObj& symbol, TNumberPlan& plan)
{
  if (!NumberingSwitches().AutoNumberComponents || symbol.Gate <= 0) return;
  for (TAfxSymbolObj* part : symbol.Parts) {
    if (!part || part == &symbol || part->GroupMember || part->Prefix.empty()) continue;
    plan.SetNumber(*part, plan.NumberOf(symbol));
    plan.Renumbered(*part);
  }
}

void PlanNextNumber(TAfxSymbolObj& symbol, TNumberPlan& plan)
{
  if (symbol.GroupMember || symbol.Prefix.empty()) return;
  plan.SetNumber(symbol, 0);
  // A gate's partners may share its number only while numbers pass between them; with automatic
  // numbering off each gate takes a number of its own.
  plan.SetNumber(symbol, plan.LowestFree(symbol, NumberingSwitches().AutoNumberComponents));
  // The partners' identifiers are rebuilt before the symbol's own.
  PlanPropagation(symbol, plan);
  plan.Renumbered(symbol);
}

} // namespace

TNumberingSwitches& NumberingSwitches()
{
  static TNumberingSwitches switches;
  return switches;
}

void InitComponentNumbering()
{
  NumberingSwitches() = {};
  SetResistorBandsUpdater([](TAfxSymbolObj& symbol) { ApplyResistorBands(symbol); });
}

bool IsComponentNumberUsed(const TAfxSymbolObj& symbol, const std::string& prefix, int16_t number,
                           bool insideGroups)
{
  if (number == 0) return false;
  const TNumberPlan plan(PageSymbols(PageOf(symbol)), insideGroups);
  return plan.IsUsed(symbol, prefix, number, true);
}

void AssignNextNumber(TAfxSymbolObj& symbol)
{
  if (symbol.GroupMember || symbol.Prefix.empty()) return;
  TNumberPlan plan(PageSymbols(PageOf(symbol)), false);
  PlanNextNumber(symbol, plan);
  plan.Apply(true);
}

void PropagateNumberToParts(TAfxSymbolObj& symbol)
{
  if (!NumberingSwitches().AutoNumberComponents || symbol.Gate <= 0) return;
  for (TAfxSymbolObj* part : symbol.Parts) {
    if (!part || part == &symbol || part->GroupMember || part->Prefix.empty()) continue;
    part->Number = symbol.Number;
    part->Numbered = true;
    UpdateSymbolIdentifier(*part);
  }
}

TAfxSymbolObj* FindSymbolByIdentifier(const TAfxSymbolObj& symbol, const std::string& prefix,
                                      int16_t number, const std::string& symbolId, int part,
                                      bool sameId)
{
  const TIdentifierIndex index(PageSymbols(FirstPageOf(symbol)));
  return index.Find(symbol, prefix, number, symbolId, part, sameId);
}

TAfxSymbolObj* FindSiblingPart(const TAfxSymbolObj& symbol, int part, bool sameId)
{
  return FindSymbolByIdentifier(symbol, symbol.Prefix, symbol.Number, symbol.SymbolId, part,
                                sameId);
}

namespace {

void LinkParts(TAfxSymbolObj& symbol, const TIdentifierIndex& index)
{
  if (symbol.GroupMember) return;
  for (int i = 0; i < GateLinkCount; ++i)
    symbol.Parts[size_t(i)] =
        index.Find(symbol, symbol.Prefix, symbol.Number, symbol.SymbolId, i + 1, true);
}

} // namespace

void LinkSymbolParts(TAfxSymbolObj& symbol)
{
  if (symbol.GroupMember) return;
  LinkParts(symbol, TIdentifierIndex(PageSymbols(FirstPageOf(symbol))));
}

void LinkComponentParts(TAfxDocument& document)
{
  const std::vector<TSymbolVisit> symbols = PageSymbols(document.FirstPage());
  const TIdentifierIndex index(symbols);
  for (const TSymbolVisit& v : symbols)
    LinkParts(*v.symbol, index);
}

void PreparePastedSymbols(const std::vector<TAfxSymbolObj*>& pasted)
{
  std::vector<TSymbolVisit> symbols;
  for (TAfxSymbolObj* s : pasted)
    if (s) symbols.push_back({s, false});
  const TIdentifierIndex index(symbols);
  for (const TSymbolVisit& v : symbols) {
    LinkParts(*v.symbol, index);
    v.symbol->Numbered = false;
  }
}

bool ValidateComponentNumber(const TAfxSymbolObj& symbol, int16_t number, int16_t part,
                             const std::string& prefix, const std::string& symbolId)
{
  if (number == 0) return true;
  const TAfxSymbolObj* taken =
      FindSymbolByIdentifier(symbol, prefix, number, symbolId, part > 0 ? part : AnyGate, false);
  if (!taken) return true;
  ShowMessageBox(TakenMessage(prefix, number), mkError, mbCancel);
  return false;
}

bool CheckComponentNumbering(TAfxDocument& document, bool showMessages)
{
  const std::vector<TSymbolVisit> symbols = PageSymbols(document.FirstPage());
  const TIdentifierIndex index(symbols);
  for (const TSymbolVisit& v : symbols) {
    const TAfxSymbolObj& s = *v.symbol;
    if (s.Prefix.empty() || s.Number == 0) continue;
    const bool clash =
        s.Gate == 0 ? index.Find(s, s.Prefix, s.Number, s.SymbolId, AnyGate, false) != nullptr
                    : index.Find(s, s.Prefix, s.Number, s.SymbolId, s.Gate, true) != nullptr;
    if (!clash) continue;
    if (showMessages) ShowMessageBox(ClashMessage(s.Prefix, s.Number), mkError, mbCancel);
    return false;
  }
  return true;
}

void RenumberComponents(TAfxDocument& document, bool ask, bool storeUndo)
{
  if (ask && ShowMessageBox(RenumberQuestion, mkQuestion, mbYes | mbNo) != mrYes) return;
  TWaitCursorScope wait;
  const std::vector<TSymbolVisit> symbols = PageSymbols(document.FirstPage());
  TNumberPlan plan(symbols, false);
  // A symbol without prefix cannot be numbered, so it keeps the number its identifier shows.
  for (const TSymbolVisit& v : symbols)
    if (!v.insideGroup && !v.symbol->Prefix.empty()) plan.SetNumber(*v.symbol, 0);
  bool warned = false;
  for (const TSymbolVisit& v : symbols) {
    if (v.insideGroup) {
      if (!warned) {
        warned = true;
        EndWaitCursor();
        ShowMessageBox(GroupedSymbolsWarning, mkWarning, mbOK);
        BeginWaitCursor();
      }
      continue;
    }
    if (!plan.IsNumbered(*v.symbol)) PlanNextNumber(*v.symbol, plan);
  }
  for (const TSymbolVisit& v : symbols)
    v.symbol->Numbered = false;
  // Nothing to change, nothing to undo.
  const bool changes = plan.ChangesSomething();
  if (changes && storeUndo) StoreUndo(&document, RenumberCaption);
  plan.Apply(changes);
}

} // namespace tsx
