// Writes the supplier database described by a readable source through the program's own
// database writer: the SUPPLIER.ZQD that ships beside the program. Needs no display.
//
//   make_supplier_database <supplier.txt> <output file>
//
// The source holds a title line, then entries, each followed by its components:
//   title "TEXT"
//   entry SYMBOLID name="NAME" [default=N]
//     component supplier="S" stock="CODE" cost=HUNDREDTHS [notes="TEXT"]
// Every mistake (a field too long, an ID twice, an entry without components, a default that
// names no component) fails the build with the source's line, rather than ship a database that
// prices a symbol from nothing.
#include "bom/database/bom_database.h"
#include "bom/database/supplier_database_file.h"
#include "platform/ascii_case.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tsx {
namespace {

struct TSourceLine
{
  std::vector<std::string> plain;           // words without "="
  std::map<std::string, std::string> keyed; // key=value and key="value"
};

// Splits a line into words and key=value pairs; a value in double quotes may hold blanks.
TSourceLine SplitLine(const std::string& text)
{
  // For example, entry R1 name="Resistor 1k" default=0 gives the plain words entry and R1, and the
  // keyed values name (Resistor 1k) and default (0).
  TSourceLine out;
  size_t i = 0;
  // Takes the word at i and leaves i just behind it. The caller must ensure that i is inside the
  // text. A quote counts as one only at the start of a word, and "" gives an empty word, which
  // callers have to check for.
  const auto word = [&]() {
    std::string w;
    if (text[i] == '"') {
      const size_t end = text.find('"', i + 1);
      if (end == std::string::npos) throw std::runtime_error("a quote is not closed");
      w = text.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < text.size() && text[i] != ' ' && text[i] != '=')
        w += text[i++];
    }
    return w;
  };
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const std::string first = word();
    if (i < text.size() && text[i] == '=') {
      ++i;
      if (i >= text.size()) throw std::runtime_error("'" + first + "=' has no value");
      // A repeated key is refused here because the map would otherwise keep just the later value.
      if (out.keyed.count(first)) throw std::runtime_error("'" + first + "' twice");
      out.keyed[first] = word();
    } else {
      out.plain.push_back(first);
    }
  }
  return out;
}

// Only a missing key trips the required check; a key given as "" passes and returns an empty text.
// The length is counted in bytes.
std::string Field(const TSourceLine& line, const std::string& key, size_t maxLength, bool required)
{
  const auto it = line.keyed.find(key);
  if (it == line.keyed.end()) {
    if (required) throw std::runtime_error("needs " + key + "=");
    return {};
  }
  if (it->second.size() > maxLength)
    throw std::runtime_error(key + " has at most " + std::to_string(maxLength) + " characters");
  return it->second;
}

// The fallback is returned without a range check, and lo and hi must fit 32 bits for the final
// cast to keep the value.
int32_t Number(const TSourceLine& line, const std::string& key, int64_t lo, int64_t hi,
               int64_t fallback)
{
  const auto it = line.keyed.find(key);
  if (it == line.keyed.end()) return int32_t(fallback);
  size_t used = 0;
  int64_t v = 0;
  try {
    v = std::stoll(it->second, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole value must be consumed: "12x" stops with used at 2 of 3 characters and is refused. A
  // value that does not convert at all arrives here with used at 0.
  if (used == 0 || used != it->second.size() || v < lo || v > hi)
    throw std::runtime_error(key + " is a whole number from " + std::to_string(lo) + " to " +
                             std::to_string(hi));
  return int32_t(v);
}

void CheckKeys(const TSourceLine& line, const std::set<std::string>& allowed)
{
  for (const auto& [key, value] : line.keyed)
    if (!allowed.count(key)) throw std::runtime_error("unknown key '" + key + "'");
}

// The entry just read is whole: it has components and its default names one of them.
void CheckEntry(const TBoMDatabaseItem& entry)
{
  if (entry.Components.empty())
    throw std::runtime_error("entry " + entry.SymbolId + " has no components");
  // The default counts from 0, so default=1 needs at least two components. An omitted default is
  // 0, which the check above has already made valid.
  if (entry.DefaultComponent >= int(entry.Components.size()))
    throw std::runtime_error("entry " + entry.SymbolId + "'s default names no component");
}

std::unique_ptr<TBoMDatabase> ReadSource(std::istream& in)
{
  auto made = std::make_unique<TBoMDatabase>();
  TBoMDatabase& db = *made;
  // Points into the database, which owns the entry; null until the first entry line.
  TBoMDatabaseItem* entry = nullptr;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    try {
      // The stream is opened in binary mode, so a CRLF ending leaves its carriage return, which
      // would otherwise stick to the last word and make a cost unreadable.
      if (!text.empty() && text.back() == '\r') text.pop_back();
      const size_t start = text.find_first_not_of(' ');
      // A # starts a comment only as the first character after the blanks; further along it is
      // ordinary text.
      if (start == std::string::npos || text[start] == '#') continue;
      const TSourceLine line = SplitLine(text.substr(start));
      if (line.plain.empty())
        throw std::runtime_error("a line begins with title, entry or component");
      const std::string& kind = line.plain.front();
      if (kind == "title") {
        CheckKeys(line, {});
        if (line.plain.size() != 2 || line.plain[1].size() > BoMDatabaseTitleLength)
          throw std::runtime_error("title takes one text of at most 80 characters");
        db.Title = line.plain[1];
      } else if (kind == "entry") {
        CheckKeys(line, {"name", "default"});
        // An entry's components follow it, so it can be judged only when the next one begins; the
        // last is checked after the loop.
        if (entry) CheckEntry(*entry);
        if (line.plain.size() != 2 || line.plain[1].empty() ||
            line.plain[1].size() > BoMSymbolIdLength)
          throw std::runtime_error("entry takes one symbol ID of 1 to 32 characters");
        const std::string& id = line.plain[1];
        // Searching backwards from position 0 can match only at the very start, so the prefix is
        // still accepted further inside an ID.
        if (id.rfind(SymbolIdLinkPrefix, 0) == 0)
          throw std::runtime_error("an entry's ID cannot begin with '::'");
        if (DatabaseItemExists(db, id))
          throw std::runtime_error("entry " + id + " twice (IDs are compared without case)");
        auto item = std::make_unique<TBoMDatabaseItem>();
        item->SymbolId = id;
        item->Name = Field(line, "name", BoMItemNameLength, true);
        item->DefaultComponent = int16_t(Number(line, "default", 0, 49, 0));
        // Later component lines go through this pointer to the stored entry, since the local one
        // has been moved away.
        entry = &AddDatabaseItem(db, std::move(item));
      } else if (kind == "component") {
        CheckKeys(line, {"supplier", "stock", "cost", "notes"});
        if (!entry) throw std::runtime_error("a component before any entry");
        if (line.plain.size() != 1) throw std::runtime_error("stray words on a component line");
        // Without this check a forgotten cost would silently become the fallback, a price of 0.
        if (!line.keyed.count("cost")) throw std::runtime_error("needs cost=");
        auto c = std::make_unique<TBoMDatabaseComponent>();
        c->Supplier = Field(line, "supplier", BoMSupplierLength, true);
        c->StockCode = Field(line, "stock", BoMStockCodeLength, true);
        c->UnitCost = Number(line, "cost", 0, 10000000, 0);
        c->Notes = Field(line, "notes", BoMNotesLength, false);
        // The required fields may still have been written as "", which Field lets through.
        if (c->Supplier.empty() || c->StockCode.empty())
          throw std::runtime_error("a component needs its supplier and stock code");
        // Looked up within the current entry only, so the same component may appear under several
        // entries.
        if (FindComponentByKey(*entry, ComponentKey(*c)))
          throw std::runtime_error("component " + ComponentDisplayText(*c) + " twice");
        AddDatabaseComponent(*entry, std::move(c));
      } else {
        throw std::runtime_error("a line begins with title, entry or component");
      }
    } catch (const std::runtime_error& e) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + e.what());
    }
  }
  if (entry) CheckEntry(*entry);
  return made;
}

} // namespace
} // namespace tsx

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_supplier_database <supplier.txt> <output file>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "make_supplier_database: cannot read %s\n", argv[1]);
    return 1;
  }
  // Reading finishes before saving starts. An aborted save is reported against the output file,
  // other errors against the source; both exit with 1, while wrong usage gives 2.
  try {
    const auto db = tsx::ReadSource(in);
    tsx::SaveSupplierDatabase(argv[2], *db);
  } catch (const tsx::EAbort&) {
    std::fprintf(stderr, "make_supplier_database: cannot write %s\n", argv[2]);
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
