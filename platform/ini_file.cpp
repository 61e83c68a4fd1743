#include "platform/ini_file.h"

#include "platform/byte_stream.h"
#include "platform/number_text.h"
#include "platform/text_codec.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

namespace tsx {

namespace {

bool IsBlank(char c)
{
  return c == ' ' || c == '\t';
}

std::string Trim(const std::string& s)
{
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b]))
    ++b;
  while (e > b && IsBlank(s[e - 1]))
    --e;
  return s.substr(b, e - b);
}

bool SameName(const std::string& a, const std::string& b)
{
  return StringToQString(a).compare(StringToQString(b), Qt::CaseInsensitive) == 0;
}

bool Holds(const std::string& s, std::string_view chars)
{
  return s.find_first_of(chars) != std::string::npos;
}

// NUL, CR and LF can't stand in a line of the file, so no name or value holds them.
constexpr std::string_view LineBreaks("\0\r\n", 3);

// A section name that a header line can hold and read back as itself.
bool ValidSection(const std::string& section)
{
  return !Holds(section, LineBreaks) && !Holds(section, "[]");
}

// A key that reads back as a key of its section: not empty, no '=', not a comment or a header.
bool ValidKey(const std::string& key)
{
  const std::string k = Trim(key);
  return !k.empty() && k[0] != ';' && k[0] != '[' && !Holds(key, LineBreaks) && !Holds(key, "=");
}

// Reading trims a value and takes off one pair of enclosing quotes: a value that would lose
// anything that way is written quoted, so that it reads back as given.
std::string StoredValue(const std::string& value)
{
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  if (quoted || Trim(value) != value) return '"' + value + '"';
  return value;
}

// One line of the file, classified once.
struct TIniLine
{
  std::string text; // as in the file, without the line break
  enum { Other, Section, Key } kind = Other;
  std::string name; // section name or key name, trimmed
  std::string value;
};

TIniLine Classify(std::string text)
{
  TIniLine line;
  line.text = std::move(text);
  const std::string t = Trim(line.text);
  if (t.empty() || t[0] == ';') return line;
  if (t[0] == '[') {
    const size_t close = t.find(']');
    line.kind = TIniLine::Section;
    line.name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return line;
  }
  const size_t eq = t.find('=');
  if (eq == std::string::npos) return line;
  line.kind = TIniLine::Key;
  line.name = Trim(t.substr(0, eq));
  line.value = Trim(t.substr(eq + 1));
  if (line.value.size() >= 2 && line.value.front() == '"' && line.value.back() == '"')
    line.value = line.value.substr(1, line.value.size() - 2);
  return line;
}

std::vector<TIniLine> Load(const std::string& fileName)
{
  std::vector<TIniLine> lines;
  if (fileName.empty()) return lines; // no file: nothing to read, and nothing to warn about
  QFile f(QString::fromStdString(fileName));
  if (!f.open(QIODevice::ReadOnly)) return lines;
  const QByteArray all = f.readAll();
  std::string text(all.constData(), size_t(all.size()));
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string l = text.substr(start, end - start);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(Classify(std::move(l)));
    start = end + 1;
  }
  return lines;
}

TIniWriteFailureHandler& WriteFailureHandler()
{
  static TIniWriteFailureHandler handler = [](const std::string& fileName,
                                               const std::string& reason) {
    qWarning("Unable to write %s: %s", fileName.c_str(), reason.c_str());
  };
  return handler;
}

bool Save(const std::string& fileName, const std::vector<TIniLine>& lines)
{
  // Files whose last write failed: one dialog's worth of settings is reported once, not per key.
  static std::set<std::string> failing;
  TSafeFileStream out(fileName, false);
  for (const TIniLine& l : lines) {
    out.WriteBuffer(l.text.data(), int64_t(l.text.size()));
    out.WriteBuffer("\r\n", 2);
  }
  try {
    out.Commit();
  } catch (const EStreamWriteError& e) {
    // The old file is as it was; the callers answer false.
    if (failing.insert(fileName).second && WriteFailureHandler())
      WriteFailureHandler()(fileName, e.Reason);
    return false;
  }
  failing.erase(fileName);
  return true;
}

// The line range [begin, end) of the first occurrence of the section's keys, or nothing.
struct TSectionRange
{
  size_t header, begin, end;
};

std::optional<TSectionRange> FindSection(const std::vector<TIniLine>& lines,
                                         const std::string& asked)
{
  // A name no header can hold names no section, whatever the file says.
  if (!ValidSection(asked)) return std::nullopt;
  const std::string section = Trim(asked);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != TIniLine::Section || !SameName(lines[i].name, section)) continue;
    size_t end = i + 1;
    while (end < lines.size() && lines[end].kind != TIniLine::Section)
      ++end;
    return TSectionRange{i, i + 1, end};
  }
  return std::nullopt;
}

const TIniLine* FindKey(const std::vector<TIniLine>& lines, const std::string& section,
                        const std::string& asked)
{
  const auto range = FindSection(lines, section);
  if (!range || !ValidKey(asked)) return nullptr;
  const std::string key = Trim(asked);
  for (size_t i = range->begin; i < range->end; ++i)
    if (lines[i].kind == TIniLine::Key && SameName(lines[i].name, key)) return &lines[i];
  return nullptr;
}

} // namespace

namespace {

TIniReadObserver& ReadObserver()
{
  static TIniReadObserver observer;
  return observer;
}

std::optional<std::string> StoredValue(const std::string& fileName, const std::string& section,
                                       const std::string& key, const std::string& def)
{
  if (ReadObserver()) ReadObserver()(TIniRead{fileName, section, key, def});
  const auto lines = Load(fileName);
  const TIniLine* l = FindKey(lines, section, key);
  if (!l) return std::nullopt;
  return l->value;
}

} // namespace

TIniWriteFailureHandler SetIniWriteFailureHandler(TIniWriteFailureHandler handler)
{
  std::swap(WriteFailureHandler(), handler);
  return handler;
}

TIniReadObserver SetIniReadObserver(TIniReadObserver observer)
{
  std::swap(ReadObserver(), observer);
  return observer;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) const
{
  return StoredValue(fileName_, section, key, def).value_or(def);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const
{
  return StrToIntDef(StoredValue(fileName_, section, key, std::to_string(def)).value_or(""), def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const
{
  const auto value = StoredValue(fileName_, section, key, def ? "1" : "0");
  return StrToIntDef(value.value_or(""), def ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const std::string& section) const
{
  return FindSection(Load(fileName_), section).has_value();
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const
{
  const auto lines = Load(fileName_);
  return FindKey(lines, section, key) != nullptr;
}

std::vector<std::string> TIniFile::ReadSections() const
{
  std::vector<std::string> names;
  for (const TIniLine& l : Load(fileName_)) {
    if (l.kind != TIniLine::Section) continue;
    if (std::none_of(names.begin(), names.end(),
                     [&](const std::string& n) { return SameName(n, l.name); }))
      names.push_back(l.name);
  }
  return names;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const
{
  std::vector<std::string> keys;
  const auto lines = Load(fileName_);
  if (const auto r = FindSection(lines, section))
    for (size_t i = r->begin; i < r->end; ++i)
      if (lines[i].kind == TIniLine::Key) keys.push_back(lines[i].name);
  return keys;
}

std::vector<std::string> TIniFile::ReadSectionValues(const std::string& section) const
{
  std::vector<std::string> values;
  const auto lines = Load(fileName_);
  if (const auto r = FindSection(lines, section))
    for (size_t i = r->begin; i < r->end; ++i)
      if (lines[i].kind == TIniLine::Key) values.push_back(lines[i].name + "=" + lines[i].value);
  return values;
}

bool TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value)
{
  // What can't be kept as given is refused: a line break would let a value write a line (or a
  // whole section) of its own, and a name changed on the way would write to another section.
  if (!ValidSection(section) || !ValidKey(key) || Holds(value, LineBreaks)) return false;
  const std::string s = Trim(section);
  const std::string k = Trim(key);
  const std::string text = k + "=" + StoredValue(value);

  auto lines = Load(fileName_);
  const auto range = FindSection(lines, s);
  if (!range) {
    if (!lines.empty() && !Trim(lines.back().text).empty()) lines.push_back(Classify(""));
    lines.push_back(Classify("[" + s + "]"));
    lines.push_back(Classify(text));
    return Save(fileName_, lines);
  }
  for (size_t i = range->begin; i < range->end; ++i) {
    if (lines[i].kind == TIniLine::Key && SameName(lines[i].name, k)) {
      lines[i] = Classify(text);
      return Save(fileName_, lines);
    }
  }
  // A new key goes after the section's last entry, before the blank lines that part it from the
  // next section.
  size_t at = range->end;
  while (at > range->begin && Trim(lines[at - 1].text).empty())
    --at;
  lines.insert(lines.begin() + std::ptrdiff_t(at), Classify(text));
  return Save(fileName_, lines);
}

bool TIniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
  return WriteString(section, key, std::to_string(value));
}

bool TIniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
  return WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::EraseSection(const std::string& section)
{
  auto lines = Load(fileName_);
  bool changed = false;
  while (const auto r = FindSection(lines, section)) {
    lines.erase(lines.begin() + std::ptrdiff_t(r->header), lines.begin() + std::ptrdiff_t(r->end));
    changed = true;
  }
  return !changed || Save(fileName_, lines);
}

bool TIniFile::DeleteKey(const std::string& section, const std::string& key)
{
  auto lines = Load(fileName_);
  const auto r = FindSection(lines, section);
  if (!r || !ValidKey(key)) return true;
  for (size_t i = r->begin; i < r->end; ++i) {
    if (lines[i].kind == TIniLine::Key && SameName(lines[i].name, Trim(key))) {
      lines.erase(lines.begin() + std::ptrdiff_t(i));
      return Save(fileName_, lines);
    }
  }
  return true;
}

} // namespace tsx
