/*
 * Holds the options in force and converts costs to and from edit-field text. The settings
 * functions only move values between a TBoMOptions and the file; putting them in force is up to
 * the caller. The money functions look up the current currency on each call, so a text must be
 * read back under the same currency it was written with for its symbol to be recognised.
 */
#include "bom/output/bom_options.h"

#include "platform/ini_file.h"

#include <cctype>
#include <limits>

namespace tsx {

namespace {

const TCurrencyFormat& Current()
{
  // Clamped on each use, because BoMOptions hands out a writable reference and the value indexes
  // the table.
  return CurrencyFormats[size_t(ClampCurrencyFormat(BoMOptions().CurrencyFormat))];
}

// Leading blanks skipped, then digits to the end; anything else reads as 0.
int64_t DecimalOrZero(const std::string& text)
{
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    // One wrong character voids the whole number: "12a" is 0, not 12. A sign or a trailing blank
    // does the same.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    value = value * 10 + (text[i] - '0');
    // Checked after each digit, so value stays small enough that the next multiplication cannot
    // overflow 64 bits.
    if (value > std::numeric_limits<int32_t>::max()) return 0;
  }
  return value;
}

} // namespace

TBoMOptions& BoMOptions()
{
  // Created with the defaults at the first call, so code running before the settings are loaded
  // gets valid options.
  static TBoMOptions options;
  return options;
}

int ClampExportFormat(int value)
{
  return value >= 0 && value < int(BoMExportFormatNames.size()) ? value : DefaultExportFormat;
}

int ClampCurrencyFormat(int value)
{
  return value >= 0 && value < int(CurrencyFormats.size()) ? value : DefaultCurrencyFormat;
}

TBoMOptions ReadBoMOptions(const TIniFile& ini)
{
  TBoMOptions o;
  o.ExportFormat =
      ClampExportFormat(ini.ReadInteger(BoMSection, "ExportFormat", DefaultExportFormat));
  o.CurrencyFormat =
      ClampCurrencyFormat(ini.ReadInteger(BoMSection, "CurrencyFormat", DefaultCurrencyFormat));
  return o;
}

bool WriteBoMOptions(TIniFile& ini, const TBoMOptions& options)
{
  const bool a = ini.WriteInteger(BoMSection, "ExportFormat", options.ExportFormat);
  // The write stands before && a so that the second key is written even when the first was
  // refused.
  return ini.WriteInteger(BoMSection, "CurrencyFormat", options.CurrencyFormat) && a;
}

std::string CurrencyPrefix()
{
  return Current().prefix;
}

std::string CurrencySuffix()
{
  return Current().suffix;
}

std::string CostToText(int32_t hundredths)
{
  // Negative costs show as zero.
  const int64_t amount = hundredths < 0 ? 0 : hundredths;
  std::string units = std::to_string(amount / 100);
  if (units.size() < 4) units.insert(0, 4 - units.size(), '0');
  // The last two characters are kept: 5 makes "05" and stays "05", while 50 makes "050" and
  // becomes "50".
  const std::string cents = "0" + std::to_string(amount % 100);
  std::string text = units + "." + cents.substr(cents.size() - 2);
  const std::string prefix = CurrencyPrefix(), suffix = CurrencySuffix();
  if (!prefix.empty()) text = prefix + " " + text;
  if (!suffix.empty()) text += " " + suffix;
  return text;
}

int32_t TextToCost(const std::string& text)
{
  const std::string prefix = CurrencyPrefix(), suffix = CurrencySuffix();
  std::string body = text;
  // The symbol goes only together with its blank; without the blank it stays and the units read as
  // 0.
  if (!prefix.empty() && body.compare(0, prefix.size() + 1, prefix + " ") == 0)
    body.erase(0, prefix.size() + 1);
  // The size test keeps the start position from wrapping below zero, which would make compare
  // throw.
  if (!suffix.empty() && body.size() > suffix.size() &&
      body.compare(body.size() - suffix.size() - 1, std::string::npos, " " + suffix) == 0)
    body.erase(body.size() - suffix.size() - 1);
  // The units are whatever stands before the point, so an amount of five digits reads back whole.
  const size_t point = body.find('.');
  // Without a point, substr takes the whole text as units.
  const int64_t units = DecimalOrZero(body.substr(0, point));
  const int64_t cents = point == std::string::npos ? 0 : DecimalOrZero(body.substr(point + 1, 2));
  const int64_t cost = units * 100 + cents;
  // Units alone may reach 2147483647, so the sum is made in 64 bits. 21474836.47 is the largest
  // amount that fits; one hundredth more reads as 0.
  return int32_t(cost > std::numeric_limits<int32_t>::max() ? 0 : cost);
}

std::string CostEditMask()
{
  // The largest amount this can hold, 9999.99, is MaximumCost, 999999 hundredths.
  std::string mask = "9999.99";
  const std::string prefix = CurrencyPrefix(), suffix = CurrencySuffix();
  if (!prefix.empty()) mask = prefix + " " + mask;
  if (!suffix.empty()) mask += " " + suffix;
  return mask + ";1;_";
}

} // namespace tsx
