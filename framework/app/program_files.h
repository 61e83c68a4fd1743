#pragma once
// Where the program's own files are: the program folder (the executable's, where the build lays
// out the data and CONFIG.INI) and the user's configuration folder (where a bare INI name lives).
// Names the program writes in upper case are found without regard to case, as the file system
// they come from did.
#include <string>

namespace tsx {

// The executable's folder, or the folder set with SetProgramFolder.
std::string ProgramFolder();
// Tests point the program folder elsewhere; an empty folder restores the executable's.
void SetProgramFolder(const std::string& folder);

// $XDG_CONFIG_HOME/tessarix (the generic configuration location); it may not exist yet.
std::string UserConfigFolder();

// The path of the entry of the folder whose name equals name without regard to case; an exact
// match wins, several others give the first in name order. Without any, folder joined with name
// as written, which is where a new file goes.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);

} // namespace tsx
