#pragma once
// The program started with the libraries the build lays out beside it, a circuit document open
// at 50 % with the grid and object snapping of a new program, the shipped parts dragged from the
// parts bin onto it and wired with the wire tool by clicks at screen points, as a user does.
#include "framework/app/afx_hook.h"
#include "framework/document/document_page.h"
#include "framework/forms/document_form.h"
#include "framework/forms/view_drag.h"
#include "framework/view/document_view.h"
#include "framework/view/grid_snap.h"
#include "library/drag/ui/tile_drag.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/library_control.h"
#include "pcb/circuit/circuit_analysis.h"
#include "pcb/circuit/junction_upkeep.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/symbol_obj.h"
#include "pcb/circuit/wire_obj.h"
#include "pcb/circuit/wire_tool.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/parts_bin_panel.h"
#include "shell_fixture.h"

#include <QAction>
#include <QDropEvent>
#include <QMdiSubWindow>
#include <QScrollArea>

#include <string>
#include <vector>

namespace tsx {

// A circuit-diagram pin of the page where its enclosing symbols place it.
struct TPlacedPin
{
  TPinObj* Pin = nullptr;
  TPoint End;
  TRect Symbol; // the placed rectangle of the symbol it belongs to
};

class ShippedPartsFixture : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    InstallShippedLibraries();
  }
  void TearDown() override
  {
    SetLibraryDragRunner(nullptr);
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    ShellFixture::TearDown();
  }

  // Starts the program with its parts bin open and a new circuit document maximised in its
  // window; nil when that failed.
  TAfxDocumentView* StartWithCircuit()
  {
    const std::string path = MakeDocument("circuit.zqz");
    TMainForm& f = Start({"-e"});
    RereadLibraries();
    if (!f.LibrarySplit->IsOpen()) f.LibrarySplit->ToggleOpen();
    form->resize(900, 700);
    f.OpenDocumentFile(path);
    view = ActiveDocumentView();
    if (!view) return nullptr;
    if (QMdiSubWindow* window = f.MdiClient->activeSubWindow()) window->showMaximized();
    QCoreApplication::processEvents();
    view->SetZoom(50);
    client = static_cast<TAfxDocumentForm*>(view->Form)->GetViewPort()->viewport();
    SetLibraryDragRunner([this](QWidget&, TAfxDragData* data) { return ReplayDrop(*data); });
    return view;
  }

  // Whether the view's grid is the 0.1" grid with snapping on, as a new program has it.
  bool SnapsToTenthsOfAnInch() const
  {
    return view->GridSnap && view->ObjectSnap && view->GridSpacingX == InchGridSpacing &&
           view->GridDivisionsX == 10;
  }

  // The grid point nearest the document point.
  TPoint GridPoint(TPoint p) const
  {
    RoundPointToGrid(p, view->GridDivisionsX, view->GridSpacingX);
    return p;
  }
  // The grid point n steps of 0.1" right of and m below p, a grid point.
  TPoint GridStep(TPoint p, int n, int m) const
  {
    const int s = view->GridSpacingX, d = view->GridDivisionsX;
    return GridPoint({p.x + n * s / d, p.y + m * s / d});
  }
  QPoint ScreenPoint(TPoint doc) const
  {
    const TPoint s = view->DocToScreen(doc);
    return {s.x, s.y};
  }
  bool Shown(TPoint doc) const { return client->rect().contains(ScreenPoint(doc)); }

  // Drags the item's tile from the parts bin and drops it with the pointer over the document
  // point; answers the objects the drop added to the page.
  std::vector<TAfxDocumentObj*> DropItem(TAfxLibraryItem& item, TPoint at)
  {
    TAfxLibrary* library = item.Library;
    SelectPartsBinCategory(library->Category, false);
    SetCurrentLibrary(library, false);
    TAfxLibraryControl* tile = nullptr;
    for (TAfxLibraryControl* t :
         form->LibrarySplit->LibraryViewPort->findChildren<TAfxLibraryControl*>())
      if (t->Item == &item) tile = t;
    EXPECT_NE(tile, nullptr) << item.Name;
    if (!tile) return {};
    dropAt = ScreenPoint(at);
    const size_t before = Page().Objects.size();
    QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(10, 10));
    std::vector<TAfxDocumentObj*> added;
    for (size_t i = before; i < Page().Objects.size(); ++i)
      added.push_back(Page().Objects[i].get());
    return added;
  }
  // The circuit item of that name from the circuit-diagram libraries.
  static TAfxLibraryItem* CircuitItem(const std::string& name)
  {
    for (TAfxLibrary* lib : LibrariesOfCategory(2))
      for (auto& item : lib->Items)
        if (item->Name == name) return item.get();
    return nullptr;
  }

  // Clicks with the wire tool at each document point in turn, then a right click ends the wire.
  void DrawWire(const std::vector<TPoint>& points)
  {
    FindMenuItem("DesignCircuitWire")->trigger();
    for (TPoint doc : points) {
      const QPoint p = ScreenPoint(doc);
      QTest::mouseMove(client, p);
      QTest::mousePress(client, Qt::LeftButton, {}, p);
      QTest::mouseRelease(client, Qt::LeftButton, {}, p);
    }
    const QPoint last = ScreenPoint(points.back());
    QTest::mousePress(client, Qt::RightButton, {}, last);
    QTest::mouseRelease(client, Qt::RightButton, {}, last);
  }
  // The page's wires, in page order.
  std::vector<TWireObj*> Wires()
  {
    std::vector<TWireObj*> out;
    for (auto& o : Page().Objects)
      if (auto* w = dynamic_cast<TWireObj*>(o.get())) out.push_back(w);
    return out;
  }

  // Every circuit-diagram pin of the page, placed through its groups.
  std::vector<TPlacedPin> CircuitPins()
  {
    std::vector<TPlacedPin> out;
    const std::vector<TPlacedObject> placed = PlacedObjects(*view->GetDocument());
    for (const TPlacedObject& o : placed) {
      auto* pin = dynamic_cast<TPinObj*>(o.Object);
      if (!pin || !pin->IsCircuitPin()) continue;
      TRect symbol = o.Rect;
      for (const TPlacedObject& s : placed)
        if (s.Object == OwningSymbol(pin)) symbol = s.Rect;
      out.push_back({pin, RectCentre(o.Rect), NormalizeRect(symbol)});
    }
    return out;
  }
  // Runs the net analysis of the page: pins and wires get their nets.
  void AnalyseNets()
  {
    TCircuitAnalysis analysis(view, true);
    analysis.Run(*view->GetDocument());
  }

  // Everything on the page selected and deleted, as Edit > Select All and Delete do.
  void ClearPage()
  {
    ApplicationHook().RestoreDefaultTool();
    FindMenuItem("EditSelectAll")->trigger();
    FindMenuItem("EditDelete")->trigger();
    // The idle processing's junction upkeep takes away the dots where wires drawn to a system
    // block's pins met the block's own wiring.
    UpdateJunctions(*view->GetDocument(), view);
  }

  TAfxDocumentPage& Page() const { return *view->GetDocument()->FirstPage(); }

  TAfxDocumentView* view = nullptr;
  QWidget* client = nullptr;

private:
  // Qt's drag, replayed as the pointer enters the document window at the drop point and lets go.
  QObject* ReplayDrop(TAfxDragData& data)
  {
    QDragEnterEvent enter(dropAt, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(client, &enter);
    QDragMoveEvent move(dropAt, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(client, &move);
    if (!move.isAccepted()) return nullptr;
    QDropEvent drop(dropAt, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(client, &drop);
    return client;
  }

  QPoint dropAt;
};

} // namespace tsx
