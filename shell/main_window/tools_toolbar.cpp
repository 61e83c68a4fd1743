#include "shell/main_window/tools_toolbar.h"

#include "framework/app/afx_app.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "framework/view/select_tool.h"
#include "framework/view/zoom_tools.h"
#include "shell/main_window/command_numbers.h"

#include <QAction>

#include <functional>

namespace tsx {

TToolsToolbar::TToolsToolbar(QWidget* parent) : QToolBar(parent)
{
  setObjectName("ToolsToolbar");
  setWindowTitle("Design");
  const struct
  {
    uint16_t command;
    const char* name;
    const char* caption;
    std::function<void()> click;
  } buttons[] = {
      {SelectToolButton, "SelectToolButton", "Select", [] { MakeToolCurrent(SelectTool()); }},
      {ZoomToolButton, "ZoomToolButton", "Zoom", [] { MakeToolCurrent(ZoomTool()); }},
      {PanToolButton, "PanToolButton", "Pan", [] { MakeToolCurrent(PanTool()); }},
      {OriginToolButton, "OriginToolButton", "Origin", [] { MakeToolCurrent(OriginTool()); }},
      {DeleteToolButton, "DeleteToolButton", "Delete", [] { DesignDeleteClick(); }},
  };
  for (const auto& b : buttons) {
    QAction* action = addAction(QString::fromLatin1(b.caption));
    action->setObjectName(b.name);
    action->setCheckable(true);
    connect(action, &QAction::triggered, action, b.click);
    RegisterToolbarButton(int16_t(b.command), action, b.name);
  }
}

void MakeToolCurrent(TAfxTool& tool)
{
  TAfxTool::MakeCurrent(&tool);
}

void DesignDeleteClick()
{
  TAfxDocumentView* view = ActiveDocumentView();
  if (view && !view->Selection.empty()) {
    AfxApp.EditDelete();
    MakeToolCurrent(SelectTool());
    return;
  }
  MakeToolCurrent(DeleteTool());
}

void ZoomToPercent(int percent)
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomTo(v, percent);
}
void ZoomInClick()
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomBy(v, ZoomStep);
}
void ZoomOutClick()
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomBy(v, -ZoomStep);
}
void ZoomToPageClick()
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomToPage(v);
}
void ZoomToSelectionClick()
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomToSelection(v);
}
void ZoomToDesignClick()
{
  if (TAfxDocumentView* v = ActiveDocumentView()) ZoomTool().ZoomToDesign(v);
}

} // namespace tsx
