// The Draw menu's text commands: the text tool made current from menu and toolbar, a text typed
// into the Edit Text dialog at a click in a document window, saved and read back, and the
// default font written to CONFIG.INI.
#include "drawing/text/font_style_command.h"
#include "drawing/text/text_obj.h"
#include "drawing/text/text_tool.h"
#include "file_dialog_driver.h"
#include "framework/app/afx_app.h"
#include "framework/app/ini_locations.h"
#include "framework/controls/afx_edits.h"
#include "framework/controls/toolbar_items.h"
#include "framework/forms/document_form.h"
#include "framework/view/document_view.h"
#include "platform/ini_file.h"
#include "shell/main_window/main_menu.h"
#include "shell/services/drawing_services.h"
#include "document_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>

namespace tsx {

namespace {

class TextCommandsTest : public DocumentWindowFixture
{
protected:
  void TearDown() override
  {
    // This counter and the default style below live outside the fixture object, so whatever a test
    // leaves in them would carry over into the next one. Both are dealt with before the base class
    // takes the windows down.
    ++DialogActionGeneration();
    // One test leaves Courier New in bold and strikeout here and another leaves italic, while the
    // typed text is expected to come out in Arial. The reset keeps the tests independent of their
    // order.
    DefaultTextStyle() = TTextStyle{};
    DocumentWindowFixture::TearDown();
  }
  TAfxDocumentView* OpenView() { return OpenDocumentView("board.zqz"); }
  static std::vector<TAfxTextObj*> Texts(TAfxDocumentPage* page)
  {
    std::vector<TAfxTextObj*> out;
    // The class check has to come before the static_cast, which checks nothing itself. The
    // pointers collected still belong to the page, so they are good only as long as its document
    // lives and the objects stay on it.
    for (auto& o : page->Objects)
      if (o->IsA(TAfxTextObj::StaticClass())) out.push_back(static_cast<TAfxTextObj*>(o.get()));
    return out;
  }
};

} // namespace

TEST_F(TextCommandsTest, TheTextToolIsReachedFromTheDrawMenuAndTheToolbar)
{
  ASSERT_TRUE(OpenView());
  ASSERT_TRUE(FindMenuItem("ToolText"));
  FindMenuItem("ToolText")->trigger();
  EXPECT_EQ(CurrentTool(), &TextTool());
  // Going back to the default tool in between makes the second check count; otherwise the text
  // tool would still be current from the menu, and a dead toolbar button would pass.
  TAfxTool::MakeCurrent(&DefaultTool());
  ASSERT_TRUE(FindToolbarItem(TextToolButton));
  FindToolbarItem(TextToolButton)->trigger();
  EXPECT_EQ(CurrentTool(), &TextTool());
  EXPECT_EQ(ToolHintText, "Click where the text is to be placed.");
}

TEST_F(TextCommandsTest, ATextTypedAtAClickIsSavedAndReadBack)
{
  TAfxDocumentView* v = OpenView();
  ASSERT_TRUE(v);
  FindMenuItem("ToolText")->trigger();
  // The typing is arranged before the click because the dialog opens and closes while the mouse
  // events are being handled: the page is examined straight after the release and must hold the
  // text by then.
  WhenDialogShows([](QDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>("TextMemo");
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "R12 10k");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  QWidget* client = Client(v);
  const QPoint at(60, 50);
  QTest::mouseMove(client, at);
  QTest::mousePress(client, Qt::LeftButton, {}, at);
  QTest::mouseRelease(client, Qt::LeftButton, {}, at);
  auto texts = Texts(v->GetPage());
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->Text, "R12 10k");
  // The text's top left corner is exactly the clicked point in document co-ordinates, with no
  // allowance for a grid.
  EXPECT_EQ(texts[0]->Bounds.TopLeft(), v->ScreenToDoc(TPoint{at.x(), at.y()}));

  const std::string path = dir.filePath("texts.zqz").toStdString();
  v->GetDocument()->SaveToFile(path, "", false, 0, false);
  TAfxDocument::TLoadOptions options;
  options.setFileName = false;
  std::unique_ptr<TAfxDocument> back(TAfxDocument::LoadFromFile(path, options));
  ASSERT_TRUE(back);
  auto read = Texts(back->FirstPage());
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]->Text, "R12 10k");
  // The loaded document is a separate copy, and the first one is still open in the view, so the
  // objects in texts can be compared with those read back.
  EXPECT_EQ(read[0]->Bounds, texts[0]->Bounds);
  EXPECT_EQ(read[0]->FontName, "Arial");
}

TEST_F(TextCommandsTest, TheDefaultFontIsWrittenToTheSettingsAndReadAtStartUp)
{
  ASSERT_TRUE(OpenView());
  WhenDialogShows([](QDialog* dialog) {
    auto* name = dialog->findChild<QComboBox*>("FontNameCombo");
    auto* style = dialog->findChild<QComboBox*>("FontStyleCombo");
    ASSERT_TRUE(name && style);
    name->setEditText("Courier New");
    style->setCurrentIndex(1); // bold
    QTest::mouseClick(dialog->findChild<QWidget*>("StrikeOutCheck"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QWidget*>("OKBtn"), Qt::LeftButton);
  });
  FindMenuItem("OptionsDefaultFont")->trigger();
  // The file is opened only after the trigger has returned, when the dialog has been closed with
  // OK. The fallbacks "" and -1 differ from the values expected, so a key that was not written
  // fails the check.
  TIniFile ini(ConfigIniPath());
  EXPECT_EQ(ini.ReadString("DefaultSettings", "FontName", ""), "Courier New");
  EXPECT_EQ(ini.ReadInteger("DefaultSettings", "FontStyle", -1), fsBold | fsStrikeOut)
      << "bold and strikeout are written as 9";
  // The size was not touched in the dialog, so finding it here shows that the whole style is
  // written and not just the changed parts.
  EXPECT_EQ(ini.ReadInteger("DefaultSettings", "FontSize", -1), 10);
  EXPECT_EQ(DefaultTextStyle().FontName, "Courier New");
  auto made = DrawingServices().CreateText({0, 0, 1, 1}, "x");
  ASSERT_TRUE(made);
  EXPECT_EQ(static_cast<TAfxTextObj&>(*made).FontStyle, fsBold | fsStrikeOut);
}

TEST_F(TextCommandsTest, ACancelledDefaultFontWritesNothing)
{
  ASSERT_TRUE(OpenView());
  WhenDialogShows([](QDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QWidget*>("CancelBtn"), Qt::LeftButton);
  });
  FindMenuItem("OptionsDefaultFont")->trigger();
  TIniFile ini(ConfigIniPath());
  // Getting the fallback back means that the key is absent; a name written as empty would give ""
  // instead.
  EXPECT_EQ(ini.ReadString("DefaultSettings", "FontName", "none"), "none");
}

TEST_F(TextCommandsTest, AStartUpWithAnItalicDefaultMakesItalicTexts)
{
  // FontStyle is a sum of bits: 2 is italic alone, just as the 9 of the bold and strikeout test is
  // 1 + 8. The file must be in place before the options are loaded.
  WriteConfig("[General]\nCreateNew=0\nStartupVorbel=0\n[DefaultSettings]\nFontStyle=2\n");
  Start({});
  LoadConfigOptions(); // what the first start of the program does (once per process)
  EXPECT_EQ(DefaultTextStyle().FontStyle, fsItalic);
  auto made = DrawingServices().CreateText({0, 0, 1, 1}, "x");
  ASSERT_TRUE(made);
  // The text was created in a box of 1 by 1, so a width above 1 can only come from this measuring.
  DrawingServices().UpdateTextBounds(*made);
  EXPECT_GT(made->Bounds.Width(), 1) << "sized to its text";
  EXPECT_EQ(static_cast<TAfxTextObj&>(*made).FontStyle, fsItalic);
}

} // namespace tsx
