#pragma once
// The program's two INI files: CONFIG.INI beside the program holds every option; the user INI
// (named after the program, in the user's configuration folder unless CONFIG.INI names another
// file) holds the recent-file list and the tip index. Paths are full: never cut to a length.
#include <string>

namespace tsx {

// CONFIG.INI in the program folder, found without regard to case.
std::string ConfigIniPath();

// The user INI once resolved; empty until then. Resolved once per run.
extern std::string UserIniFile;
std::string UserIniPath();
// Key "IniPath" of section "Config" of CONFIG.INI when not empty: a full path as it stands, any
// other name taken in the user's configuration folder. Otherwise the program's name with ".ini"
// in that folder.
std::string ResolveUserIniPath();

// The write test: a key written and its section erased again. Any failure answers false. The
// user's configuration folder is made first, as nothing else makes it.
bool CanWriteUserIni();
bool CanWriteConfigIni();
// CanWriteConfigIni, telling the user when the settings cannot be written. Every options dialog
// asks it before writing its section and writes nothing on false.
bool CheckConfigWritable();

// Drag outlines solid or dotted: "SolidDragOutline" of section "Config" of CONFIG.INI.
void LoadSolidDragOutline();

} // namespace tsx
