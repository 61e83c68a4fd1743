#include "drawing/text/font_style_command.h"

#include "drawing/shapes/style_settings.h"
#include "drawing/text/text_obj.h"
#include "framework/app/afx_hook.h"
#include "framework/app/ini_locations.h"
#include "framework/app/message_box.h"
#include "framework/app/progress.h"
#include "framework/app/wait_cursor.h"
#include "framework/document/document.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/document_view.h"
#include "platform/ini_file.h"

#include <vector>

namespace tsx {

namespace {

constexpr const char* NoTextSelectedMessage =
    "No text object was selected so the default text style has been set. Any text added from "
    "now on will take on the chosen style.";

TFontDialogHandler& FontDialogHandler()
{
  static TFontDialogHandler handler;
  return handler;
}

std::vector<TAfxTextObj*> SelectedTexts()
{
  std::vector<TAfxTextObj*> texts;
  if (TAfxDocumentView* view = ActiveDocumentView())
    for (TAfxDocumentObj* o : view->Selection)
      if (o && o->IsA(TAfxTextObj::StaticClass())) texts.push_back(static_cast<TAfxTextObj*>(o));
  return texts;
}

uint8_t Restyled(uint8_t style, uint8_t bits, uint8_t mask)
{
  return uint8_t(bits | (style & ~mask));
}

TFontChoice ChoiceOf(const TAfxTextObj& t)
{
  return {t.FontName, t.FontSize, t.FontStyle, t.TextColour};
}

void TakeChoice(TTextStyle& style, const TFontChoice& f)
{
  style.FontName = f.Name.substr(0, FontNameCapacity);
  style.FontSize = f.Size;
  style.FontStyle = uint8_t(f.Style & FontStyleMask);
  style.TextColour = f.Colour;
}

} // namespace

TFontDialogHandler SetFontDialogHandler(TFontDialogHandler handler)
{
  std::swap(FontDialogHandler(), handler);
  return handler;
}

TTextSettings& TextSettings()
{
  static TTextSettings settings;
  return settings;
}

void ApplyTextStyle(bool changeName, bool changeSize, bool changeStyle, bool changeAlignment,
                    const std::string& name, int16_t size, uint8_t styleBits, uint8_t styleMask,
                    uint8_t alignment)
{
  TAfxDocumentView* view = ActiveDocumentView();
  const std::vector<TAfxTextObj*> texts = SelectedTexts();
  const std::string cutName = name.substr(0, FontNameCapacity);
  if (view) view->DrawSelectionHandles();
  for (TAfxTextObj* t : texts) {
    // A change that leaves the extent alone (underline) still has to be drawn.
    t->Invalidate();
    if (changeName) t->FontName = cutName;
    if (changeSize) t->FontSize = size;
    if (changeStyle) t->FontStyle = Restyled(t->FontStyle, styleBits, styleMask);
    if (changeAlignment) t->Alignment = alignment;
    t->UpdateBounds();
    t->UpdateLineCache();
    t->Invalidate();
    if (t->Document) t->Document->SetModified();
  }
  if (texts.empty()) {
    TTextStyle& d = DefaultTextStyle();
    if (changeName) d.FontName = cutName;
    if (changeSize) d.FontSize = size;
    if (changeStyle) d.FontStyle = Restyled(d.FontStyle, styleBits, styleMask);
    if (changeAlignment) d.Alignment = alignment;
  }
  if (view) view->DrawSelectionHandles();
}

void SetTextColour(TColor colour)
{
  const std::vector<TAfxTextObj*> texts = SelectedTexts();
  for (TAfxTextObj* t : texts) {
    t->TextColour = colour;
    t->Invalidate();
  }
  if (texts.empty()) {
    DefaultTextStyle().TextColour = colour;
    return;
  }
  if (TAfxDocumentView* view = ActiveDocumentView())
    if (view->Document) view->Document->SetModified();
}

void FormatFontStyleCommand()
{
  TTextSettings& st = TextSettings();
  const TShapeStyleState& styles = ShapeStyleState();
  TAfxDocumentView* view = ActiveDocumentView();
  const std::vector<TAfxTextObj*> texts = SelectedTexts();
  TFontChoice font;
  int32_t help = FontStyleHelpContext;
  if (styles.EditingDefaultSettings) {
    help = DefaultFontHelpContext;
    font = st.DefaultFontSettings;
  } else if (!texts.empty()) {
    font = ChoiceOf(*texts.front());
  } else {
    const TTextStyle& d = DefaultTextStyle();
    font = {d.FontName, d.FontSize, d.FontStyle, d.TextColour};
  }
  const bool confirmed = FontDialogHandler() && FontDialogHandler()(font, help);
  st.FontDialogResult = confirmed ? 1 : 2;
  if (confirmed) {
    font.Name = font.Name.substr(0, FontNameCapacity);
    font.Style &= FontStyleMask;
    if (styles.EditingDefaultSettings) {
      st.DefaultFontSettings = font;
      TakeChoice(DefaultTextStyle(), font);
    } else {
      // A choice that changes no selected text stores no undo step, so the real last step stays.
      bool changes = false;
      for (const TAfxTextObj* t : texts)
        changes |= !(ChoiceOf(*t) == font);
      if (changes && view && view->Document) StoreUndo(view->Document, "Font Style");
      if (changes || texts.empty()) {
        ApplyTextStyle(true, true, true, false, font.Name, font.Size, font.Style, FontStyleMask, 0);
        SetTextColour(font.Colour);
      }
      if (texts.empty() && styles.InfoMessages)
        ShowMessageBox(NoTextSelectedMessage, mkInformation, mbOK);
    }
  }
  ShowStatusText("");
  ApplicationHook().ObjectEdited();
}

void EditDefaultFontStyle()
{
  TTextSettings& st = TextSettings();
  if (st.CheckOptionsAccess && !st.CheckOptionsAccess()) return;
  bool& editing = ShapeStyleState().EditingDefaultSettings;
  editing = true;
  try {
    FormatFontStyleCommand();
    if (st.FontDialogResult == 1) SaveDefaultTextStyle();
  } catch (...) {
    editing = false;
    throw;
  }
  editing = false;
}

void LoadDefaultTextStyle(TIniFile& settings)
{
  TTextSettings& st = TextSettings();
  TTextStyle& d = DefaultTextStyle();
  TFontChoice f{d.FontName, d.FontSize, 0, d.TextColour};
  const std::string name = settings.ReadString(TextSettingsSection, "FontName", d.FontName);
  if (!name.empty()) f.Name = name.substr(0, FontNameCapacity);
  const int size = settings.ReadInteger(TextSettingsSection, "FontSize", d.FontSize);
  if (size >= MinDrawnFontSize && size <= MaxDrawnFontSize) f.Size = int16_t(size);
  f.Style = uint8_t(settings.ReadInteger(TextSettingsSection, "FontStyle", 0) & FontStyleMask);
  f.Colour = settings.ReadInteger(TextSettingsSection, "FontColour", d.TextColour);
  st.DefaultFontSettings = f;
  TakeChoice(d, f);
}

void SaveDefaultTextStyle()
{
  if (!CheckConfigWritable()) return;
  TWaitCursorScope wait;
  TIniFile ini(ConfigIniPath());
  const TFontChoice& f = TextSettings().DefaultFontSettings;
  ini.WriteString(TextSettingsSection, "FontName", f.Name);
  ini.WriteInteger(TextSettingsSection, "FontSize", f.Size);
  ini.WriteInteger(TextSettingsSection, "FontStyle", f.Style & FontStyleMask);
  ini.WriteInteger(TextSettingsSection, "FontColour", f.Colour);
}

} // namespace tsx
