/*
 * Resolves a typeface name and style to a font file in three steps: a cache lookup, a swap of
 * well-known names for their substitutes, then a fontconfig match. The cache lives in FindFontFile
 * for the life of the program and is keyed by the lower-cased name as asked, so letter case does
 * not cause a second search.
 */
#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

namespace tsx {

namespace {

std::string Lower(std::string s)
{
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes above 127 can be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Fontconfig carries these aliases too; naming them here keeps the choice when a system's
// configuration prefers another metric-compatible family.
const std::map<std::string, std::string>& CoreFontSubstitutes()
{
  // Keys must be lower case, since lookups pass the name through Lower first.
  static const std::map<std::string, std::string> map{
      {"arial", "Liberation Sans"},         {"helvetica", "Liberation Sans"},
      {"ms sans serif", "Liberation Sans"}, {"times new roman", "Liberation Serif"},
      {"times", "Liberation Serif"},        {"ms serif", "Liberation Serif"},
      {"courier new", "Liberation Mono"},   {"courier", "Liberation Mono"},
  };
  return map;
}

std::optional<TFontFile> MatchFontFile(const std::string& family, bool bold, bool italic)
{
  if (!FcInit()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitution steps must come before FcFontMatch, which expects a pattern already
  // completed by the configuration and the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // The match is the nearest font, not necessarily the family asked for, which is why the family
  // found is reported back. It is a new pattern, owned here and destroyed below.
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<TFontFile> found;
  FcChar8* file = nullptr;
  // The strings read here belong to the match, so they are copied into the result before it is
  // destroyed.
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    TFontFile f;
    f.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) f.index = index;
    FcChar8* matchedFamily = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch && matchedFamily)
      f.family = reinterpret_cast<const char*>(matchedFamily);
    found = std::move(f);
  }
  FcPatternDestroy(match);
  return found;
}

} // namespace

std::string SubstituteFontFamily(const std::string& name)
{
  const auto& map = CoreFontSubstitutes();
  // The whole name must match: "ARIAL" becomes "Liberation Sans", but "Arial Narrow" comes back
  // unchanged, in its own case.
  const auto it = map.find(Lower(name));
  return it == map.end() ? name : it->second;
}

std::optional<TFontFile> FindFontFile(const std::string& name, bool bold, bool italic)
{
  using TKey = std::tuple<std::string, bool, bool>;
  static std::map<TKey, std::optional<TFontFile>> cache;
  const TKey key{Lower(name), bold, italic};
  const auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  auto found = MatchFontFile(SubstituteFontFamily(name), bold, italic);
  // A failed search is stored as nullopt too, so it is not repeated.
  cache.emplace(key, found);
  return found;
}

} // namespace tsx
