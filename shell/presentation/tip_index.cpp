/*
 * Keeps the number of the next tip in TipIndex and in the user INI, wrapping after the last.
 */
#include "shell/presentation/tip_index.h"

#include "framework/app/afx_app.h"
#include "framework/app/ini_locations.h"
#include "platform/ini_file.h"
#include "shell/presentation/tip_texts.h"

namespace tsx {

int16_t TipIndex = 0;

void LoadTipIndex()
{
  const int stored = TIniFile(UserIniPath()).ReadInteger(AppTitleSection, TipIndexKey, 0);
  // The range is tested as int, before narrowing: 65537 cast first would pass as 1.
  TipIndex = stored >= 0 && stored <= LastTipNumber ? int16_t(stored) : int16_t(0);
}

int TakeNextTip()
{
  if (TipIndex < 0 || TipIndex > LastTipNumber) TipIndex = 0;
  const int shown = TipIndex;
  TipIndex = shown == LastTipNumber ? int16_t(0) : int16_t(shown + 1);
  if (CanWriteUserIni()) TIniFile(UserIniPath()).WriteInteger(AppTitleSection, TipIndexKey, TipIndex);
  return shown;
}

} // namespace tsx
