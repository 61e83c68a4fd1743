#pragma once
// The command line of write_sample_circuit: one circuit file to write and, each at most once,
// the number of parts and the archive version; anything else is refused with the usage.
#include "platform/ascii_case.h"
#include "support/croc_clip/sample_circuit.h"

#include <optional>
#include <string>
#include <vector>

namespace tsx {

inline const char* const WriteSampleCircuitUsage =
    "usage: write_sample_circuit OUT.ckt [--components N] [--version V]\n"
    "  OUT.ckt       the circuit file to write (.ckt, .cyt or .cyp); an existing one is replaced\n"
    "                only once the new one is complete\n"
    "  --components  the number of parts, 1-5000 (default 200)\n"
    "  --version     the archive version: 2, 3, 4, 400, 401 or 8192-12287 (default 8368)\n";

// The usage's numbers.
static_assert(SampleCircuitMaxComponents == 5000 && ArchiveV20B0 == 8368);

struct TWriteSampleCircuitArguments
{
  std::string file;
  int components = 200;
  uint16_t version = ArchiveV20B0;
};

namespace write_sample_circuit_detail {

// The whole text as a decimal number in lo..hi, else nothing.
inline std::optional<long> Number(const std::string& text, long lo, long hi)
{
  if (text.empty() || text.size() > 6) return std::nullopt;
  for (const char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  const long v = std::stol(text);
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

inline bool IsArchiveVersion(long v)
{
  return v == 2 || v == 3 || v == 4 || v == 400 || v == 401 || (v >= 0x2000 && v <= 0x2FFF);
}

inline bool IsCircuitFileName(const std::string& name)
{
  if (name.size() < 5) return false;
  const std::string extension = name.substr(name.size() - 4);
  for (const char* taken : {".ckt", ".cyt", ".cyp"})
    if (CompareIgnoringCase(extension, taken) == 0) return true;
  return false;
}

} // namespace write_sample_circuit_detail

// The arguments after the program's name, or nothing when they are not a valid command line: no
// file or two, a file the import would not take by its extension, an unknown or repeated flag,
// a flag without its value, a value out of range.
inline std::optional<TWriteSampleCircuitArguments>
ParseWriteSampleCircuitArguments(const std::vector<std::string>& args)
{
  using namespace write_sample_circuit_detail;
  TWriteSampleCircuitArguments out;
  bool counted = false, versioned = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) != 0) {
      if (!out.file.empty() || !IsCircuitFileName(a)) return std::nullopt;
      out.file = a;
      continue;
    }
    if (i + 1 >= args.size()) return std::nullopt;
    const std::string& value = args[++i];
    if (a == "--components" && !counted) {
      const auto v = Number(value, 1, SampleCircuitMaxComponents);
      if (!v) return std::nullopt;
      out.components = int(*v);
      counted = true;
    } else if (a == "--version" && !versioned) {
      const auto v = Number(value, ArchiveV2, 0x2FFF);
      if (!v || !IsArchiveVersion(*v)) return std::nullopt;
      out.version = uint16_t(*v);
      versioned = true;
    } else {
      return std::nullopt;
    }
  }
  if (out.file.empty()) return std::nullopt;
  return out;
}

} // namespace tsx
