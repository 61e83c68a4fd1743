#pragma once
// The start-up reading of CONFIG.INI: every options section in its fixed order, each key with
// its built-in default when the file or the key is missing, and the libraries last.
namespace tsx {

class TIniFile;

void LoadStartupSettings(TIniFile& config);

} // namespace tsx
