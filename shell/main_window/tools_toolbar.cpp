/*
 * Carries out the tool and zoom commands, and turns a double-click on a tool button into a further
 * command. One event filter on the application takes the double-click, looks up the name of the
 * button's default action in a fixed table and queues the command found there. The zoom functions
 * fetch the active view afresh at each call and hand it to the shared zoom tool.
 */
#include "shell/main_window/tools_toolbar.h"

#include "framework/app/afx_app.h"
#include "framework/document/document.h"
#include "framework/view/document_view.h"
#include "framework/view/select_tool.h"
#include "framework/view/zoom_tools.h"
#include "shell/main_window/command_handlers.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <string>

namespace tsx {

namespace {

struct TDoubleClick
{
  const char* button;
  const char* command;
};

constexpr TDoubleClick DoubleClicks[] = {
    {"BtnToolZoom", "ViewZoom"},
    {"BtnToolTrack", "ItemTrack"},
    {"BtnToolPad", "ItemPad"},
    {"BtnToolText", "FormatText"},
    {"BtnToolLine", "FormatLineStyle"},
    {"BtnToolRect", "FormatLineStyle"},
    {"BtnToolEllipse", "FormatLineStyle"},
    {"BtnToolArc", "FormatLineStyle"},
    {"BtnToolChord", "FormatLineStyle"},
    {"BtnToolPolygon", "FormatLineStyle"},
    {"BtnToolFreehand", "FormatLineStyle"},
    {"BtnToolOrigin", "ViewCoordsResetOrigin"},
};

// Watches every button, so that a toolbar made again keeps its double-clicks. The double-click
// is taken from the button, which would otherwise count it as a second click; its command runs
// once the click is over.
class TToolDoubleClicks : public QObject
{
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    // An application filter sees the events of widgets and other objects alike, so the cast drops
    // whatever is not a tool button.
    const auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || !button->defaultAction() ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
      return false;
    // The table is keyed by the object name of the button's action, not of the button widget, so
    // renaming the action loses its double-click.
    const char* command = ToolButtonDoubleClickCommand(button->defaultAction()->objectName());
    if (!command) return false;
    // The timer has this filter as its context, so a queued command is dropped if the window and
    // its filter are destroyed first.
    QTimer::singleShot(0, this, [name = std::string(command)] { RunCommand(name); });
    return true;
  }
};

} // namespace

const char* ToolButtonDoubleClickCommand(const QString& buttonName)
{
  for (const TDoubleClick& d : DoubleClicks)
    if (buttonName == QLatin1String(d.button)) return d.command;
  // "BtnToolArc" gives "FormatLineStyle"; for a name not in the table the filter lets the event
  // through to the button.
  return nullptr;
}

void ConnectToolButtonDoubleClicks(QMainWindow& window)
{
  // The window owns the filter, and Qt takes a destroyed filter off the application by itself.
  qApp->installEventFilter(new TToolDoubleClicks(&window));
}

void MakeToolCurrent(TAfxTool& tool)
{
  TAfxTool::MakeCurrent(&tool);
}

void DesignDeleteClick()
{
  TAfxDocumentView* view = ActiveDocumentView();
  // Having no view counts as having no selection, so the delete tool becomes current then too.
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
  // The sign gives the direction: the same step is passed as a positive amount to zoom in.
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
