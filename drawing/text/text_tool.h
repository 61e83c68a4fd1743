#pragma once
// The text tool: a click on empty space asks for a text and places it at the point; a click on a
// text selects it, and a double click then edits it.
#include "framework/view/afx_tool.h"

#include <cstdint>

namespace tsx {

class TAfxTextObj;

constexpr int16_t TextToolId = -200;
constexpr int16_t TextToolButton = int16_t(64560);
// The text cursor.
constexpr int TextToolCursor = -4;

class TAfxTextTool : public TAfxTool
{
public:
  TAfxTextTool();

  // Links into the active document: the text the last press remembered, and the last one made.
  TAfxTextObj* PressedText = nullptr;
  TAfxTextObj* CreatedText = nullptr;
  uint8_t Unused = 0;

  void Activate() override;
  void Deactivate() override;
  void Cancel(TAfxDocumentView* view) override;
  void DblClick(TAfxDocumentView* view) override;
  void KeyDown(TAfxDocumentView* view, uint16_t& key, TShiftState shift) override {}
  void MouseDown(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
                 int y) override;
  void MouseMove(TAfxDocumentView* view, TShiftState shift, int x, int y) override {}
  void MouseUp(TAfxDocumentView* view, TMouseButton button, TShiftState shift, int x,
               int y) override
  {
  }
  // Forgets the links, which may name objects of a document that is going away.
  void Reset() override;
};

// The program's one text tool, made by RegisterTextClasses.
TAfxTextTool& TextTool();
// The menu entry the tool checks while current.
void SetTextToolMenuItem(void* menuItem);

} // namespace tsx
