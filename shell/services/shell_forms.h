#pragma once
// The shell's own windows and resources that later steps of the program build: display styles,
// the customisation dialogs, the tip of the day, the About window and the resource form's
// images. Each installs itself at start-up; until then the operations answer "not available"
// (nothing shown, nil, false, style 0).
#include "platform/installed_service.h"

#include <cstdint>
#include <memory>

class QImage;

namespace tsx {

class TAfxDocumentView;

class TShellForms
{
public:
  virtual ~TShellForms() = default;

  // The display style (0..11) the view shows, and a style's settings written into a view.
  virtual int16_t ViewDisplayStyle(TAfxDocumentView* view) { return 0; }
  virtual void ApplyDisplayStyleSettings(TAfxDocumentView* view, int16_t style) {}

  // The menu and toolbar customisation dialogs.
  virtual bool ToolbarOptionsDialogOpen() { return false; }
  virtual bool MenuOptionsDialogOpen() { return false; }
  // The dialog's description line: empty for a toolbar (menu), or the selected entry's text.
  virtual void ShowToolbarDescription(bool ofSelectedButton) {}
  virtual void ShowMenuDescription(bool ofSelectedItem) {}

  virtual void ShowTipOfTheDay() {}
  virtual void ShowAboutBox() {}

  // The resource form's images; nil until it has them. The small toolbar glyph sheet and the
  // selection pattern are the program's own from the start.
  virtual QImage* ToolbarGlyphs();
  virtual QImage* PatternPicture();
  virtual QImage* CueGlyphImages() { return nullptr; }
};

inline TShellForms& ShellForms()
{
  return TInstalledService<TShellForms>::Get();
}
inline std::unique_ptr<TShellForms> InstallShellForms(std::unique_ptr<TShellForms> s)
{
  return TInstalledService<TShellForms>::Install(std::move(s));
}

} // namespace tsx
