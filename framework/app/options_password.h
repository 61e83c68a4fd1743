#pragma once
// The options password: kept only as a salted, slow hash (PBKDF2 with HMAC-SHA-256), so that
// neither the settings file nor the running program holds it in the clear. Letters a to z match
// in either case; every other character must match exactly. A settings file that still holds the
// old reversible form is read once and rewritten with the hash.
#include <string>

namespace tsx {

class TIniFile;

// Where CONFIG.INI keeps it.
constexpr const char* OptionsPasswordSection = "Tessarix";
constexpr const char* OptionsPasswordKey = "Password";
// Rounds of the key derivation for new hashes: slow enough to make guessing dear, quick enough
// for a dialog. Each stored form names its own rounds, so tests may lower this.
constexpr int DefaultOptionsPasswordRounds = 20000;
extern int OptionsPasswordRounds;
// The longest password the dialogs take.
constexpr int OptionsPasswordInputMax = 32;

// The stored form of the current password; empty when no password is set.
extern std::string OptionsPasswordHash;

// The stored form of a typed password (UTF-8), with a fresh salt; empty for an empty password.
std::string HashOptionsPassword(const std::string& password);
// Whether the typed password is the one whose stored form is given. An empty stored form is
// matched by the empty password alone; a stored form that cannot be read matches nothing.
bool OptionsPasswordMatches(const std::string& stored, const std::string& typed);

// Two typed passwords compared as the stored form compares them (letters a to z in either case).
bool OptionsPasswordsEqual(const std::string& a, const std::string& b);

// The old reversible form, both ways (only for reading settings written that way).
std::string ScrambleOptionsPassword(const std::string& text);

// Reads the password from the settings; an old form is turned into the hash and written back
// (when the file takes it). A missing key is no password.
void LoadOptionsPassword(TIniFile& ini);
// Writes the stored form; false when the file refused it.
bool SaveOptionsPassword(TIniFile& ini);

} // namespace tsx
