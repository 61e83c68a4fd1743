#pragma once
// A small reader of delimited text as a spreadsheet reads it: fields split at the separator,
// a field in double quotes may hold separators and doubled quotes, lines end in CR LF. A line
// that does not end so, or a quote out of place, reads as an error.
#include <optional>
#include <string>
#include <vector>

namespace tsx {

using TTextTable = std::vector<std::vector<std::string>>;

inline std::optional<TTextTable> ParseDelimited(const std::string& text, char separator)
{
  TTextTable table;
  std::vector<std::string> row;
  std::string field;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '"' && field.empty()) {
      for (++i;; ++i) {
        if (i >= text.size()) return std::nullopt;
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          field += text[i];
        }
      }
      if (i < text.size() && text[i] != separator && text[i] != '\r') return std::nullopt;
      continue;
    }
    if (text[i] == separator) {
      row.push_back(field);
      field.clear();
      ++i;
    } else if (text[i] == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n') return std::nullopt;
      row.push_back(field);
      field.clear();
      table.push_back(row);
      row.clear();
      i += 2;
    } else if (text[i] == '\n' || text[i] == '"') {
      return std::nullopt;
    } else {
      field += text[i++];
    }
  }
  if (!row.empty() || !field.empty()) return std::nullopt;
  return table;
}

} // namespace tsx
