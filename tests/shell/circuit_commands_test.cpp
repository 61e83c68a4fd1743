// The Circuit menu and toolbar: the pin tool made current from them, a pin placed in a document
// window with the mouse and the Edit Pin dialog, saved and read back, and Edit Pin on the
// selected pin.
#include "file_dialog_driver.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/toolbar_items.h"
#include "framework/forms/document_form.h"
#include "framework/view/document_view.h"
#include "pcb/circuit/pin_obj.h"
#include "pcb/circuit/pin_tool.h"
#include "pcb/circuit/ui/edit_pin_dialog.h"
#include "shell/document/tdocument_view.h"
#include "shell/main_window/main_menu.h"
#include "shell/main_window/tools_toolbar.h"
#include "document_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace tsx {

namespace {

// Each test first hands WhenPinDialogOpens the input for the dialog and then gives the command or
// click that opens it. That order matters, because a modal dialog holds the call that opened it
// until it closes.
class CircuitCommandsTest : public DocumentWindowFixture
{
protected:
  void TearDown() override
  {
    ++DialogActionGeneration();
    DocumentWindowFixture::TearDown();
  }
  TAfxDocumentView* OpenView() { return OpenDocumentView("circuit.zqz"); }
  // Gives the first page's pins in page order and leaves out other objects. The pointers are
  // borrowed from the document, so they must not be used after it is gone.
  static std::vector<TPinObj*> Pins(TAfxDocument& doc)
  {
    std::vector<TPinObj*> out;
    for (auto& o : doc.FirstPage()->Objects)
      if (auto* p = dynamic_cast<TPinObj*>(o.get())) out.push_back(p);
    return out;
  }
  // Works the Edit Pin dialog once it is shown modally (any other dialog is left alone).
  static void WhenPinDialogOpens(std::function<void(TEditPinForm&)> work)
  {
    // The work is copied into the lambda because it runs later, when this function has already
    // returned.
    WhenDialogShows([work](QDialog* dialog) {
      if (auto* form = qobject_cast<TEditPinForm*>(dialog)) work(*form);
    });
  }
  static void TypeInto(QLineEdit* edit, const char* text)
  {
    // Selecting everything lets a single Delete empty the field, so typing 23 over an old 1 gives
    // 23 and not 123.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
};

} // namespace

TEST_F(CircuitCommandsTest, PinToolIsReachedFromTheMenuAndTheToolbar)
{
  // The pin button is disabled while no document is open, and triggering a disabled action does
  // nothing, so a window comes first.
  ASSERT_TRUE(OpenView());
  ASSERT_TRUE(FindMenuItem("ToolPin"));
  FindMenuItem("ToolPin")->trigger();
  EXPECT_EQ(CurrentTool(), &PinTool());
  EXPECT_TRUE(FindMenuItem("ToolPin")->isChecked()) << "ticked while current";
  // Without this step the toolbar check below would pass even if the button did nothing, since the
  // menu has already made the pin tool current.
  MakeToolCurrent(DefaultTool());
  EXPECT_FALSE(FindMenuItem("ToolPin")->isChecked());
  auto* button = form->findChild<QAction*>("BtnToolPin");
  ASSERT_TRUE(button);
  button->trigger();
  EXPECT_EQ(CurrentTool(), &PinTool());
  MakeToolCurrent(DefaultTool());
}

TEST_F(CircuitCommandsTest, PinPlacedWithTheMouseIsSavedAndReadBack)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  auto* view = dynamic_cast<TDocumentView*>(v);
  ASSERT_TRUE(view);
  view->ShowPins = true;
  FindMenuItem("ToolPin")->trigger();
  QWidget* client = Client(v);
  const QPoint p(60, 50);
  WhenPinDialogOpens([](TEditPinForm& form) {
    // A radio button answers clicks on its mark and label only, so the click goes near the left
    // edge and not to the middle of the widget.
    QTest::mouseClick(form.optS, Qt::LeftButton, {}, QPoint(6, form.optS->height() / 2));
    form.cboS->setCurrentIndex(2); // Output
    TypeInto(form.SEdit, "8");
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
  });
  QTest::mouseMove(client, p);
  QTest::mousePress(client, Qt::LeftButton, {}, p);
  QTest::mouseRelease(client, Qt::LeftButton, {}, p);
  auto pins = Pins(*v->GetDocument());
  ASSERT_EQ(pins.size(), 1u) << "placed once the dialog's OK";
  // The view converts the clicked pixel itself, so the expected centre holds at whatever zoom and
  // scroll position the window opened with.
  const TPoint centre = v->ScreenToDoc(TPoint{p.x(), p.y()});
  EXPECT_EQ(pins[0]->Centre(), centre);
  EXPECT_EQ(pins[0]->PinKind, pkOutput);
  EXPECT_EQ(pins[0]->PinNumber, 8);
  // Placing pin 8 moves the default on by one, ready for the next pin.
  EXPECT_EQ(DefaultPinNumber(), 9);

  const std::string path = dir.filePath("drawn.zqz").toStdString();
  v->GetDocument()->SaveToFile(path, "", false, 0, false);
  TAfxDocument::TLoadOptions options;
  options.setFileName = false;
  // The file is read into a second document, owned by the test, so the values below come from disk
  // and not from the open window.
  std::unique_ptr<TAfxDocument> back(TAfxDocument::LoadFromFile(path, options));
  ASSERT_TRUE(back);
  auto read = Pins(*back);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]->Centre(), centre);
  EXPECT_EQ(read[0]->PinKind, pkOutput);
  EXPECT_EQ(read[0]->PinNumber, 8);
  MakeToolCurrent(DefaultTool());
  // The defaults outlive the window. Left at 9 and Output, they would break the Edit Pin test,
  // which expects a new pin to be a PCB pin numbered 1.
  DefaultPinKind() = pkPcb;
  DefaultPinNumber() = 1;
}

TEST_F(CircuitCommandsTest, EditPinChangesTheSelectedPin)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  auto made = CreatePinAt({1000, 1000});
  // The page takes ownership of the pin, so from here on the test uses the pointer the call
  // returns.
  auto* pin = static_cast<TPinObj*>(v->Document->AddObjectToPage(v->GetPage(), std::move(made)));
  v->Select(pin, false);
  WhenPinDialogOpens([](TEditPinForm& form) {
    EXPECT_TRUE(form.optPCB->isChecked());
    EXPECT_EQ(form.IDEdit->text(), "1");
    TypeInto(form.IDEdit, "23");
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
  });
  ASSERT_TRUE(FindMenuItem("EditPin"));
  FindMenuItem("EditPin")->trigger();
  // The pointer from before the command is read again, so the edit has to change the pin in place
  // and not swap in a new object.
  EXPECT_EQ(pin->PinNumber, 23);
  EXPECT_EQ(v->Document->UndoBuffer.Caption, "Edit Pin");
}

} // namespace tsx
