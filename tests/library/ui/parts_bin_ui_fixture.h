#pragma once
// The parts bin's widgets in a panel of their own beside a document window on a large page, with
// a hook that hands drags over views to the parts bin as the program's does, and a drag runner
// that replays the events Qt sends while the pointer moves to a point of the window and lets go.
#include "framework/app/afx_hook.h"
#include "framework/app/main_window_redraw.h"
#include "framework/forms/document_form.h"
#include "framework/forms/view_drag.h"
#include "framework/view/afx_tool.h"
#include "library/drag/library_drag.h"
#include "library/drag/ui/tile_drag.h"
#include "library/parts_bin/ui/library_control.h"
#include "library/parts_bin/ui/parts_bin_widgets.h"
#include "library/parts_bin_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace tsx {

class TDropHook : public TAfxHook
{
public:
  int inserted = 0;
  void DragOverView(TAfxDocumentView* view, TAfxDocumentViewPort* viewport, QObject*, int x, int y,
                    int state, bool& accept) override
  {
    DragLibraryItemOverView(view, viewport, {x, y}, state, accept);
  }
  void LibraryItemInserted() override { ++inserted; }
  void RestoreDefaultTool() override { TAfxTool::MakeCurrent(&DefaultTool()); }
};

class PartsBinUiFixture : public PartsBinFixture
{
protected:
  void SetUp() override
  {
    PartsBinFixture::SetUp();
    InitToolsUnit();
    panel = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(panel.get());
    combo = new QComboBox;
    category = new QToolButton;
    previewBack = new QFrame;
    preview = new QLabel(previewBack);
    area = new QScrollArea;
    layout->addWidget(category);
    layout->addWidget(combo);
    layout->addWidget(previewBack);
    layout->addWidget(area);
    panel->resize(240, 400);
    auto w = std::make_unique<TPartsBinWidgets>(
        TPartsBinControls{area, combo, category, preview, previewBack, nullptr, nullptr});
    w->TileCreated = ConnectTileHandlers;
    widgets = w.get();
    InstallPartsBinDisplay(std::move(w));
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    TMainWindowHandlers handlers;
    handlers.DocumentWindowCount = [this] { return form ? 1 : 0; };
    previousHandlers = SetMainWindowHandlers(handlers);
    previousRunner = SetLibraryDragRunner(
        [this](QWidget& source, TAfxDragData* data) { return ReplayDrag(source, *data); });
  }
  void TearDown() override
  {
    SetLibraryDragRunner(previousRunner);
    SetMainWindowHandlers(previousHandlers);
    CloseDocumentWindow();
    InstallPartsBinDisplay(nullptr);
    panel.reset();
    PartsBinFixture::TearDown();
  }

  // A document window on a page 20000 units square: at 100 % a pixel is ten units.
  void OpenDocumentWindow()
  {
    docs = std::make_unique<TDocFixture>();
    docs->doc->PageSize = {20000, 20000};
    view = new TAfxDocumentView;
    docs->doc->AttachView(view);
    view->SetPage(docs->doc->FirstPage());
    view->LayerVisible.fill(true);
    form = new TAfxDocumentForm(view);
    form->resize(400, 300);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    view->Activate();
  }
  void CloseDocumentWindow()
  {
    if (!form) return;
    docs->doc->Modified = false;
    form->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form = nullptr;
    view = nullptr;
    // The closed view took the document with it.
    docs->doc = TAfxDocument::CreateNew();
    docs.reset();
  }
  QWidget* Client() const { return form->GetViewPort()->viewport(); }

  // Enter at the first point, move through the others, drop at the last; nil target when there
  // are no points (the drag ended outside every window).
  QObject* ReplayDrag(QWidget& source, const TAfxDragData& data)
  {
    replayedSource = data.Source();
    if (dropPath.empty() || !form) return nullptr;
    QWidget* client = Client();
    {
      QDragEnterEvent e(dropPath.front(), Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(client, &e);
    }
    for (const QPoint& p : dropPath) {
      QDragMoveEvent e(p, Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(client, &e);
      if (!e.isAccepted()) return nullptr;
    }
    QDropEvent e(dropPath.back(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(client, &e);
    return e.isAccepted() ? client : nullptr;
  }

  TAfxLibraryControl* Tile(size_t i) const { return widgets->Tiles().at(i); }
  void PressTile(size_t i, Qt::MouseButton b = Qt::LeftButton)
  {
    QTest::mousePress(Tile(i), b, {}, QPoint(20, 10));
    QTest::mouseRelease(Tile(i), b, {}, QPoint(20, 10));
  }
  TAfxDocumentPage& Page() const { return *docs->doc->FirstPage(); }

  TDropHook hook;
  std::unique_ptr<QWidget> panel;
  QComboBox* combo = nullptr;
  QToolButton* category = nullptr;
  QLabel* preview = nullptr;
  QFrame* previewBack = nullptr;
  QScrollArea* area = nullptr;
  TPartsBinWidgets* widgets = nullptr;
  std::unique_ptr<TDocFixture> docs;
  TAfxDocumentView* view = nullptr;
  TAfxDocumentForm* form = nullptr;
  std::vector<QPoint> dropPath;
  QObject* replayedSource = nullptr;
  TLibraryDragRunner previousRunner;
  TMainWindowHandlers previousHandlers;
};

} // namespace tsx
