// The text tool and the font style command, driven as the views drive them, with the dialogs
// answered by recorders.
#include "drawing/shapes/style_settings.h"
#include "drawing/text/edit_text_dialog.h"
#include "drawing/text/font_style_command.h"
#include "drawing/text/text_test_support.h"
#include "drawing/text/text_tool.h"
#include "framework/document/undo_buffer.h"
#include "framework/view/view_fixture.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QTemporaryDir>

#include <optional>

namespace tsx {
namespace {

// Answers the Edit Text dialog with a text, or cancels; keeps the texts it was shown.
class TEditTextAnswer
{
public:
  // The text is recorded before it is overwritten, so shown holds what the caller passed in. An
  // empty answer cancels, while an answer of "" confirms with no text. The handler captures this
  // object, which must outlive each dialog opened through it.
  explicit TEditTextAnswer(std::optional<std::string> answer)
  {
    previous_ = SetEditTextDialogHandler([this, answer](std::string& text) {
      shown.push_back(text);
      if (answer) text = *answer;
      return answer.has_value();
    });
  }
  ~TEditTextAnswer() { SetEditTextDialogHandler(previous_); }
  std::vector<std::string> shown;

private:
  TEditTextDialogHandler previous_;
};

// Answers the font dialog with a font, or cancels; keeps the fonts and help contexts shown.
class TFontAnswer
{
public:
  // Works like TEditTextAnswer, but also keeps the help context, so a test can tell which of the
  // two font commands opened the dialog.
  explicit TFontAnswer(std::optional<TFontChoice> answer)
  {
    previous_ = SetFontDialogHandler([this, answer](TFontChoice& font, int32_t help) {
      shown.push_back(font);
      helps.push_back(help);
      if (answer) font = *answer;
      return answer.has_value();
    });
  }
  ~TFontAnswer() { SetFontDialogHandler(previous_); }
  std::vector<TFontChoice> shown;
  std::vector<int32_t> helps;

private:
  TFontDialogHandler previous_;
};

struct TTextToolTest : testing::Test, TViewFixture
{
  // The tool, the settings and the active view are shared by all tests, so they are put into a
  // known state here. The view exists by now because the base fixture is built first.
  TTextToolTest() : TViewFixture({1000, 800}, 200, 150, false)
  {
    RegisterTextsForTest();
    DocState().ActiveView = view;
    TextSettings() = TTextSettings{};
    ShapeStyleState() = TShapeStyleState{};
    TextTool().Reset();
  }
  ~TTextToolTest() override
  {
    // Cleared while the base fixture still stands, so that the shared state does not keep a
    // pointer to a view that is gone.
    DocState().ActiveView = nullptr;
    TextTool().Reset();
    TextSettings() = TTextSettings{};
    ShapeStyleState() = TShapeStyleState{};
    DefaultTextStyle() = TTextStyle{};
  }
  // Sends press and release at the same point, which makes a click without any drag.
  void Press(TPoint p, TMouseButton button = mbLeft)
  {
    TextTool().MouseDown(view, button, 0, p.x, p.y);
    TextTool().MouseUp(view, button, 0, p.x, p.y);
  }
  // The pointers belong to the page and go stale when a text is deleted, so tests call this again
  // after a command that may remove one.
  std::vector<TAfxTextObj*> Texts()
  {
    std::vector<TAfxTextObj*> texts;
    for (auto& o : page().Objects)
      if (o->IsA(TAfxTextObj::StaticClass())) texts.push_back(static_cast<TAfxTextObj*>(o.get()));
    return texts;
  }
  // Follows the order the tool's result shows: create the text in a box of one unit, add it to the
  // page, then measure. The returned pointer is the page's object; the local one was moved away.
  TAfxTextObj* AddText(TPoint at, const std::string& text)
  {
    auto t = std::make_unique<TAfxTextObj>();
    t->CreateText({at.x, at.y, at.x + 1, at.y + 1}, text);
    auto* added = static_cast<TAfxTextObj*>(doc->AddObjectToPage(&page(), std::move(t)));
    added->UpdateBounds();
    added->UpdateLineCache();
    return added;
  }
};

TEST_F(TTextToolTest, AClickOnEmptySpacePlacesTheTypedTextThere)
{
  TEditTextAnswer answer("Hello");
  Press({200, 300});
  ASSERT_EQ(Texts().size(), 1u);
  TAfxTextObj* t = Texts()[0];
  EXPECT_EQ(answer.shown, std::vector<std::string>{""}) << "the dialog starts empty";
  EXPECT_EQ(t->Text, "Hello");
  EXPECT_EQ(t->Bounds.TopLeft(), (TPoint{200, 300}));
  // Ten document units to a measured pixel. The width would still be 1 if the text had not been
  // measured after it was placed.
  EXPECT_EQ(t->Bounds.Width(), 10 * t->MeasuredExtent().cx) << "measured once it is placed";
  EXPECT_EQ(view->Selection, std::vector<TAfxDocumentObj*>{t});
  EXPECT_EQ(doc->UndoBuffer.Caption, "Text");
  EXPECT_EQ(TextTool().CreatedText, t);
}

TEST_F(TTextToolTest, ACancelledOrEmptyDialogCreatesNothingAndStoresNoUndoStep)
{
  for (std::optional<std::string> answer :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    SCOPED_TRACE(answer ? "empty" : "cancelled");
    TEditTextAnswer dialog(answer);
    Press({200, 300});
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(CanUndo(doc->UndoBuffer));
  }
}

TEST_F(TTextToolTest, APressOnATextSelectsItAndADoubleClickEditsIt)
{
  TAfxTextObj* t = AddText({100, 100}, "Old");
  TEditTextAnswer answer("New words");
  // This point lies inside the text's box, which starts at (100, 100).
  Press({120, 130});
  EXPECT_TRUE(answer.shown.empty()) << "a press on a text opens no dialog";
  EXPECT_EQ(view->Selection, std::vector<TAfxDocumentObj*>{t});
  EXPECT_EQ(TextTool().PressedText, t);
  // The call carries no position, so which text is edited depends on the press before it.
  TextTool().DblClick(view);
  EXPECT_EQ(answer.shown, std::vector<std::string>{"Old"});
  EXPECT_EQ(t->Text, "New words");
  EXPECT_EQ(t->Bounds.Width(), 10 * t->MeasuredExtent().cx) << "re-measured";
  EXPECT_TRUE(doc->Modified);
}

TEST_F(TTextToolTest, EditingATextEmptyAsksBeforeDeletingIt)
{
  TAfxTextObj* t = AddText({100, 100}, "Keep");
  TEditTextAnswer answer("");
  {
    // The inner block ends this recorder before the one that answers Yes is made, so the two do
    // not overlap.
    TMessageRecorder no(mrNo);
    t->EditItem();
    EXPECT_EQ(no.messages,
              std::vector<std::string>{"No text was entered. Do you wish to delete this item?"});
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(t->Text, "Keep") << "No leaves the text as it was";
  }
  TMessageRecorder yes(mrYes);
  // This deletes the object behind t, so t must not be used after it.
  t->EditItem();
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(doc->UndoBuffer.Caption, "Delete");
}

TEST_F(TTextToolTest, FontStyleRestylesTheSelectedTextsAsOneUndoStep)
{
  TAfxTextObj* a = AddText({100, 100}, "Alpha");
  TAfxTextObj* b = AddText({100, 400}, "Beta");
  // Gives the second text a style of its own. That it ends without the underline shows that the
  // dialog's style is set and not merged with the old one.
  b->FontStyle = fsUnderline;
  view->Select(a, false);
  view->Select(b, true);
  const int oldWidth = a->Bounds.Width();
  TFontAnswer font(TFontChoice{"Courier New", 20, fsBold | fsStrikeOut, 0x000000FF});
  FormatFontStyleCommand();
  ASSERT_EQ(font.shown.size(), 1u);
  EXPECT_EQ(font.shown[0], (TFontChoice{"Arial", 10, 0, 0})) << "the first selected text's font";
  EXPECT_EQ(font.helps[0], FontStyleHelpContext);
  for (TAfxTextObj* t : {a, b}) {
    EXPECT_EQ(t->FontName, "Courier New");
    EXPECT_EQ(t->FontSize, 20);
    EXPECT_EQ(t->FontStyle, fsBold | fsStrikeOut) << "the dialog's style replaces all four bits";
    EXPECT_EQ(t->TextColour, 0x000000FF);
  }
  EXPECT_GT(a->Bounds.Width(), oldWidth) << "re-measured in the larger font";
  EXPECT_EQ(doc->UndoBuffer.Caption, "Font Style");
  EXPECT_EQ(DefaultTextStyle().FontName, "Arial") << "the default is left alone";
}

TEST_F(TTextToolTest, FontStyleThatChangesNothingKeepsTheLastRealUndoStep)
{
  TAfxTextObj* a = AddText({100, 100}, "Alpha");
  view->Select(a, false);
  // Leaves a step to lose: the caption would change if the command stored an undo step for a font
  // equal to the present one.
  StoreUndo(doc, "Move");
  TFontAnswer font(TFontChoice{"Arial", 10, 0, 0});
  FormatFontStyleCommand();
  EXPECT_EQ(doc->UndoBuffer.Caption, "Move");
}

TEST_F(TTextToolTest, FontStyleWithNoTextSelectedSetsTheDefaultAndSaysSo)
{
  // A selected object that is not a text counts as no text at all, so the command goes on to the
  // default style.
  TAfxDocumentObj* other = Add<TTestLinkObj>({10, 10, 50, 50});
  view->Select(other, false);
  TFontAnswer font(TFontChoice{"Times New Roman", 12, fsItalic, 0x00FF0000});
  TMessageRecorder messages(mrOk);
  FormatFontStyleCommand();
  EXPECT_EQ(DefaultTextStyle().FontName, "Times New Roman");
  EXPECT_EQ(DefaultTextStyle().FontSize, 12);
  EXPECT_EQ(DefaultTextStyle().FontStyle, fsItalic);
  EXPECT_EQ(DefaultTextStyle().TextColour, 0x00FF0000);
  ASSERT_EQ(messages.messages.size(), 1u);
  // Compares the first 33 characters, so the rest of the wording can change without breaking the
  // test.
  EXPECT_EQ(messages.messages[0].substr(0, 33), "No text object was selected so th");
  EXPECT_EQ(other->Bounds, (TRect{10, 10, 50, 50}));
  EXPECT_FALSE(CanUndo(doc->UndoBuffer));

  ShapeStyleState().InfoMessages = false;
  FormatFontStyleCommand();
  EXPECT_EQ(messages.messages.size(), 1u) << "no message with information messages off";
}

TEST_F(TTextToolTest, DefaultFontEditsTheSettingsCopyOnlyWithAccess)
{
  TAfxTextObj* a = AddText({100, 100}, "Alpha");
  view->Select(a, false);
  // Differs from the selected text, which is in Arial 10, so the font shown tells which of the two
  // the command read.
  TextSettings().DefaultFontSettings = {"Courier New", 12, fsBold, 0x00FF0000};
  // Cancels the dialog, which is why FontDialogResult is 2 below.
  TFontAnswer font(std::nullopt);
  TextSettings().CheckOptionsAccess = [] { return false; };
  EditDefaultFontStyle();
  EXPECT_TRUE(font.shown.empty()) << "no access, no dialog";

  TextSettings().CheckOptionsAccess = [] { return true; };
  EditDefaultFontStyle();
  ASSERT_EQ(font.shown.size(), 1u);
  EXPECT_EQ(font.shown[0], (TFontChoice{"Courier New", 12, fsBold, 0x00FF0000}))
      << "the settings' font, not the selected text's";
  EXPECT_EQ(font.helps[0], DefaultFontHelpContext);
  EXPECT_EQ(TextSettings().FontDialogResult, 2);
  EXPECT_FALSE(ShapeStyleState().EditingDefaultSettings) << "cleared after the command";
  EXPECT_EQ(a->FontName, "Arial");
}

TEST_F(TTextToolTest, TheDefaultFontIsReadFromTheSettings)
{
  QTemporaryDir dir;
  TIniFile ini(QStringToString(dir.filePath("CONFIG.INI")));
  // Writes this one key and no other, so that the name and the size show what happens when a key
  // is missing.
  ini.WriteInteger("DefaultSettings", "FontStyle", 2);
  LoadDefaultTextStyle(ini);
  EXPECT_EQ(DefaultTextStyle().FontStyle, fsItalic);
  EXPECT_EQ(DefaultTextStyle().FontName, "Arial") << "missing keys keep the current style";
  EXPECT_EQ(DefaultTextStyle().FontSize, 10);
  TAfxTextObj t;
  t.CreateText({0, 0, 1, 1}, "x");
  EXPECT_EQ(t.FontStyle, fsItalic) << "new text is italic";

  // The style is a sum of bits: 9 is 8 for strike-out and 1 for bold. It replaces the italic read
  // before.
  ini.WriteInteger("DefaultSettings", "FontStyle", 9);
  ini.WriteInteger("DefaultSettings", "FontSize", 0);
  // The name is cut from 40 characters to 31, the length that the name block of a stored text can
  // hold.
  ini.WriteString("DefaultSettings", "FontName", std::string(40, 'F'));
  LoadDefaultTextStyle(ini);
  EXPECT_EQ(DefaultTextStyle().FontStyle, fsBold | fsStrikeOut);
  EXPECT_EQ(DefaultTextStyle().FontSize, 10) << "a size of 0 is no font size";
  EXPECT_EQ(DefaultTextStyle().FontName, std::string(31, 'F'));
}

} // namespace
} // namespace tsx
