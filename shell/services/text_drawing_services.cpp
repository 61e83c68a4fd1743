#include "shell/services/shell_drawing_services.h"

#include "framework/document/document_obj.h"

namespace tsx {

void InstallShellDrawingServices()
{
  InstallDrawingServices(std::make_unique<TShellDrawingServices>());
}

std::unique_ptr<TAfxDocumentObj> TShellDrawingServices::CreateText(const TRect& r,
                                                                   const std::string& text)
{
  return TDrawingServices::CreateText(r, text);
}

void TShellDrawingServices::UpdateTextBounds(TAfxDocumentObj& text)
{
  TDrawingServices::UpdateTextBounds(text);
}

} // namespace tsx
