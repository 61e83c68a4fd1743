#pragma once
// The bill of materials' program-wide options: the export format of copied and exported cells
// and the currency costs are labelled in, kept in the [BoM] section of the settings file; and
// the money texts of cost edit fields in the current currency.
#include <array>
#include <cstdint>
#include <string>

namespace tsx {

class TIniFile;

enum TBoMExportFormat : int { efTextOnly = 0, efExcel = 1, efWorks = 2, efLotus = 3 };
constexpr std::array<const char*, 4> BoMExportFormatNames{"Text Only", "Microsoft Excel",
                                                          "Microsoft Works", "Lotus 1-2-3"};

struct TCurrencyFormat
{
  const char* name; // Windows-1252, as shown in the options
  const char* prefix;
  const char* suffix;
};
// "\xA3" is the pound sign of the Western code page.
constexpr std::array<TCurrencyFormat, 18> CurrencyFormats{{
    {"$ English (Australian)", "$", ""},
    {"$ English (Canadian)", "$", ""},
    {"$ English (New Zealand)", "$", ""},
    {"$ English (United States)", "$", ""},
    {"$ French (Canadian)", "", "$"},
    {"\xA3 English (British)", "\xA3", ""},
    {"DM German", "", "DM"},
    {"e Euro", "e", ""},
    {"F French", "", "F"},
    {"fl Dutch", "fl", ""},
    {"IR\xA3 Irish", "IR\xA3", ""},
    {"kr Danish", "kr", ""},
    {"kr Norwegian", "kr", ""},
    {"kr Swedish", "", "kr"},
    {"kr. Icelandic", "", "kr."},
    {"L. Italian", "L.", ""},
    {"mk Finnish", "", "mk"},
    {"Pts Spanish", "", "Pts"},
}};

constexpr int DefaultExportFormat = efTextOnly, DefaultCurrencyFormat = 5;
constexpr const char* BoMSection = "BoM";
constexpr int32_t MinimumCost = 0, MaximumCost = 999999;

struct TBoMOptions
{
  int ExportFormat = DefaultExportFormat;
  int CurrencyFormat = DefaultCurrencyFormat;
  friend bool operator==(const TBoMOptions&, const TBoMOptions&) = default;
};
// The options in force.
TBoMOptions& BoMOptions();

// Out-of-range values read as the defaults.
int ClampExportFormat(int value);
int ClampCurrencyFormat(int value);
TBoMOptions ReadBoMOptions(const TIniFile& ini);
// False when the settings file refused a key.
bool WriteBoMOptions(TIniFile& ini, const TBoMOptions& options);

// The symbols of the current currency format; empty on the side it has none.
std::string CurrencyPrefix();
std::string CurrencySuffix();
// The text of a cost edit field: at least four digits of whole units (every digit of a larger
// amount is kept), ".", two digits, with the currency symbol and a blank before or after.
// 1250 is "\xA3 0012.50" in format 5 and "0012.50 DM" in format 6.
std::string CostToText(int32_t hundredths);
// Reads CostToText's form back; a part that is not a number counts as 0.
int32_t TextToCost(const std::string& text);
// "9999.99" with the symbol as CostToText places it, then ";1;_".
std::string CostEditMask();

} // namespace tsx
