/*
 * Checks buttons whose kind sets caption, modal result, roles and glyph in one go, and what a
 * click then does to the form that holds them. The first tests read the properties back from loose
 * buttons. The later ones send mouse clicks or a key press to a modal dialog, then look at whether
 * it is still visible and which result it holds.
 */
#include "framework/app/message_box.h"
#include "framework/controls/afx_bit_btn.h"
#include "framework/controls/help_context.h"

#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

namespace tsx {
namespace {

struct TKindCase
{
  TBitBtnKind kind;
  const char* caption;
  int16_t result;
  bool isDefault;
  bool isCancel;
};

TEST(BitBtn, KindSetsCaptionResultAndRole)
{
  const TKindCase cases[] = {
      {bkOK, "OK", 1, true, false},           {bkCancel, "Cancel", 2, false, true},
      {bkHelp, "&Help", 0, false, false},     {bkYes, "&Yes", 6, true, false},
      {bkNo, "&No", 7, false, true},          {bkClose, "&Close", 0, false, false},
      {bkAbort, "Abort", 3, false, false},    {bkRetry, "&Retry", 4, false, false},
      {bkIgnore, "&Ignore", 5, false, false}, {bkAll, "&All", 8, false, false},
  };
  for (const TKindCase& c : cases) {
    TAfxBitBtn b;
    b.SetKind(bkCancel); // roles of an earlier kind do not stay
    b.SetKind(c.kind);
    EXPECT_EQ(b.text(), c.caption);
    EXPECT_EQ(b.ModalResult(), c.result) << c.caption;
    EXPECT_EQ(b.Default(), c.isDefault) << c.caption;
    EXPECT_EQ(b.Cancel(), c.isCancel) << c.caption;
    // A button that never had a kind reads 1 here, as fresh shows below, so the 2 comes from
    // SetKind.
    EXPECT_EQ(b.NumGlyphs(), 2);
    EXPECT_FALSE(b.Glyph().isNull());
    EXPECT_EQ(b.Kind(), c.kind);
  }
  TAfxBitBtn fresh;
  EXPECT_EQ(fresh.Margin(), -1);
  EXPECT_EQ(fresh.Spacing(), 4);
  EXPECT_EQ(fresh.Layout(), blGlyphLeft);
  EXPECT_EQ(fresh.NumGlyphs(), 1);
}

TEST(BitBtn, KindReadsCustomOnceItNoLongerMatches)
{
  // Each change breaks one thing that bkOK stands for, such as a result of 2 where bkOK has 1.
  // Every change gets a new button, so one mismatch cannot hide another.
  const std::vector<std::pair<const char*, std::function<void(TAfxBitBtn&)>>> changes = {
      {"default", [](TAfxBitBtn& b) { b.SetDefault(false); }},
      {"cancel", [](TAfxBitBtn& b) { b.SetCancel(true); }},
      {"result", [](TAfxBitBtn& b) { b.SetModalResult(2); }},
      {"glyph", [](TAfxBitBtn& b) { b.SetGlyph(QPixmap()); }},
  };
  for (const auto& [name, change] : changes) {
    TAfxBitBtn b;
    b.SetKind(bkOK);
    change(b);
    EXPECT_EQ(b.Kind(), bkCustom) << name;
  }
}

// A modal form with the button; answers the form's result after one click, or -1 when the
// click left it open.
int ClickInModalForm(TAfxBitBtn* button, QDialog& form)
{
  // show() returns at once, where exec() would block before the click could be sent.
  form.setModal(true);
  form.show();
  QTest::mouseClick(button, Qt::LeftButton);
  // The result counts only once the form has closed, as an open form can still hold the one from
  // an earlier click.
  const int result = form.isVisible() ? -1 : form.result();
  form.hide();
  return result;
}

TEST(BitBtn, HelpTagOpensHelpWhenAContextIsFoundElseActsAsItsKind)
{
  std::vector<int32_t> topics;
  // The handler writes to the local topics, so the previous one has to be back before this test
  // ends.
  const THelpTopicHandler previous =
      SetHelpTopicHandler([&](const std::string&, int32_t c) { topics.push_back(c); });
  QDialog form;
  auto* button = new TAfxBitBtn(&form);
  button->SetKind(bkOK);
  button->SetTag(HelpButtonTag);
  int clicks = 0;
  QObject::connect(button, &TAfxBitBtn::OnClick, [&] { ++clicks; });

  EXPECT_EQ(ClickInModalForm(button, form), mrOk);
  EXPECT_EQ(clicks, 1);
  SetHelpContext(&form, 310);
  EXPECT_EQ(ClickInModalForm(button, form), -1);
  SetHelpContext(button, 42); // the button's own context comes first
  EXPECT_EQ(ClickInModalForm(button, form), -1);
  // Three clicks were made, but the two that opened help did not reach OnClick.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(topics, (std::vector<int32_t>{310, 42}));
  SetHelpTopicHandler(previous);
}

TEST(BitBtn, CloseTagClosesTheFormWithoutItsResult)
{
  QDialog form;
  auto* button = new TAfxBitBtn(&form);
  button->SetKind(bkYes);
  button->SetTag(CloseButtonTag);
  form.setModal(true);
  form.show();
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_NE(form.result(), mrYes);
}

TEST(BitBtn, EscapeInItsWindowClicksTheCancelButton)
{
  QDialog form;
  auto* ok = new TAfxBitBtn(&form);
  ok->SetKind(bkOK);
  auto* cancel = new TAfxBitBtn(&form);
  cancel->SetKind(bkCancel);
  cancel->move(80, 0);
  form.setModal(true);
  form.show();
  ok->setFocus();
  // The key goes to the OK button, so Cancel must be found through the window. QDialog's own
  // Escape would also hide the form, but with the result Rejected, which is 0 and not mrCancel.
  QTest::keyClick(ok, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), mrCancel);
}

} // namespace
} // namespace tsx
