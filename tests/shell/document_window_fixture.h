#pragma once
// The main window with one document open in a window whose layers all show and whose snapping is
// off, so that a test's clicks land where it points; the documents are let go unmodified.
#include "framework/document/document.h"
#include "framework/document/document_page.h"
#include "framework/forms/document_form.h"
#include "framework/view/document_view.h"
#include "shell_fixture.h"

#include <QWidget>

#include <vector>

namespace tsx {

class DocumentWindowFixture : public ShellFixture
{
protected:
  void TearDown() override
  {
    for (TAfxDocument* d : DocState().DocumentList)
      d->Modified = false;
    ShellFixture::TearDown();
  }
  // Starts the program and opens a new document file of that name in its window.
  TAfxDocumentView* OpenDocumentView(const char* name)
  {
    const std::string path = MakeDocument(name);
    TMainForm& f = Start({"-e"});
    f.OpenDocumentFile(path);
    TAfxDocumentView* v = ActiveDocumentView();
    if (v) {
      v->LayerVisible.fill(true);
      v->GridSnap = false;
      v->ObjectSnap = false;
    }
    return v;
  }
  // The widget the view's mouse events arrive at.
  static QWidget* Client(TAfxDocumentView* v)
  {
    return static_cast<TAfxDocumentForm*>(v->Form)->GetViewPort()->viewport();
  }
  template <class T> static std::vector<T*> ObjectsOf(TAfxDocumentPage& page)
  {
    std::vector<T*> out;
    for (auto& o : page.Objects)
      if (auto* t = dynamic_cast<T*>(o.get())) out.push_back(t);
    return out;
  }
};

} // namespace tsx
