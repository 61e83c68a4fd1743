/*
 * Makes text objects for drawing code that knows them just as document objects, and refreshes
 * their measurements on request. The install function registers this service and the reader of the
 * default text style together.
 */
#include "shell/services/shell_drawing_services.h"

#include "drawing/text/font_style_command.h"
#include "drawing/text/text_obj.h"
#include "framework/document/document_obj.h"
#include "shell/options/settings_loader.h"

namespace tsx {

void InstallShellDrawingServices()
{
  InstallDrawingServices(std::make_unique<TShellDrawingServices>());
  // The default font of new texts is read with the other settings at start-up.
  SetSettingsReader(TextDefaultsReader, LoadDefaultTextStyle);
}

std::unique_ptr<TAfxDocumentObj> TShellDrawingServices::CreateText(const TRect& r,
                                                                   const std::string& text)
{
  auto made = std::make_unique<TAfxTextObj>();
  made->CreateText(r, text);
  return made;
}

// Objects of other classes are left alone; the class test is what makes the static_cast below
// valid.
void TShellDrawingServices::UpdateTextBounds(TAfxDocumentObj& text)
{
  if (!text.IsA(TAfxTextObj::StaticClass())) return;
  auto& t = static_cast<TAfxTextObj&>(text);
  t.UpdateBounds();
  t.UpdateLineCache();
}

} // namespace tsx
