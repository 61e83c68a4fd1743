// The document window's second client, which can take the viewport's place, and the view's step
// when its window has been made.
#include "framework/document/test_objects.h"
#include "framework/forms/document_form.h"
#include "framework/view/afx_tool.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace tsx {
namespace {

// Notes whether the form was already linked at the moment of the call; looking after construction
// could not tell the order.
class TFormStepView : public TAfxDocumentView
{
  TSX_PERSISTENT(TFormStepView, TAfxDocumentView)
public:
  int steps = 0;
  bool linked = false;
  void FormCreated() override
  {
    ++steps;
    linked = Form != nullptr;
  }
};

struct TClientFixture : TDocFixture
{
  TFormStepView* view = new TFormStepView;
  TAfxDocumentForm* form = nullptr;
  TClientFixture()
  {
    InitToolsUnit();
    doc->AttachView(view);
    view->SetPage(doc->FirstPage());
    form = new TAfxDocumentForm(view);
    form->resize(300, 200);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
  }
  ~TClientFixture()
  {
    // The view's release takes the document with it, yet the base fixture still deletes doc. A
    // fresh document with a page is therefore put in its place, or the old one would be freed
    // twice.
    form->SetClosing();
    view->Release(); // the window and the document go with the view
    QApplication::processEvents();
    // Processing events leaves deferred deletions waiting, so they are sent explicitly to destroy
    // the window before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
  }
};

} // namespace

TEST(DocumentFormClient, TheViewHearsOnceThatItsWindowIsMade)
{
  TClientFixture f;
  EXPECT_EQ(f.view->steps, 1);
  EXPECT_TRUE(f.view->linked) << "the window is linked before the view hears of it";
}

TEST(DocumentFormClient, TheAlternateClientTakesTheViewportsPlaceAndGivesItBack)
{
  TClientFixture f;
  // The request is remembered although there is no client yet; the client set below appears
  // without a second request.
  f.form->ShowAlternateClient(true);
  EXPECT_TRUE(f.form->GetViewPort()->isVisible()) << "without a client the viewport stays";
  EXPECT_FALSE(f.form->AlternateClientShown());

  // A QPointer becomes null when its widget is destroyed, which is how the test sees that the
  // first client was deleted on replacement.
  QPointer<QWidget> first = new QWidget;
  f.form->SetAlternateClient(first);
  EXPECT_EQ(first->parentWidget(), f.form) << "the form owns it";
  EXPECT_TRUE(first->isVisible()) << "the request made before it came holds";
  EXPECT_FALSE(f.form->GetViewPort()->isVisible());
  EXPECT_EQ(first->y(), 0);
  EXPECT_EQ(first->y() + first->height(), f.form->GetInfoPanel()->y())
      << "it fills the viewport's space above the info panel";

  f.form->ShowAlternateClient(false);
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(f.form->GetViewPort()->isVisible());

  QPointer<QWidget> second = new QWidget;
  f.form->SetAlternateClient(second);
  EXPECT_TRUE(first.isNull()) << "a second client replaces the first";
  // The request was withdrawn above, and a new client does not renew it.
  EXPECT_FALSE(second->isVisible());
}

} // namespace tsx
