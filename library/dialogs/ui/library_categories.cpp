/*
 * Gets category names, titles and images from the application hook. Each text starts empty, is
 * filled in by the hook and is then converted to QString. The image pointer is passed on
 * unchanged, so callers must test it for null.
 */
#include "library/dialogs/ui/library_categories.h"

#include "framework/app/afx_hook.h"
#include "platform/text_codec.h"

namespace tsx {

QString CategoryName(int16_t category)
{
  std::string name;
  ApplicationHook().GetLibraryGroupName(category, name);
  return StringToQString(name);
}

QString LibraryGroupTitle(int16_t category)
{
  std::string title;
  ApplicationHook().GetLibraryGroupTitle(category, title);
  return StringToQString(title);
}

QString SymbolGroupTitle(int16_t category)
{
  std::string title;
  ApplicationHook().GetSymbolGroupTitle(category, title);
  return StringToQString(title);
}

QImage* CategoryImage(int16_t category)
{
  return ApplicationHook().GetLibraryGroupImages(category);
}

} // namespace tsx
