// Copy as picture: the selection on the system clipboard as the selected picture itself or as a
// bitmap at the view's zoom and a metafile.
#include "document_fixture.h"
#include "framework/app/private_clipboard.h"
#include "platform/qt_colour.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace tsx {

namespace {

// A clipboard that holds only a marker text, so a test sees whether anything replaced it.
void MarkClipboard()
{
  QGuiApplication::clipboard()->setText("marker");
}
bool ClipboardUntouched()
{
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->text() == "marker" && !data->hasImage();
}

} // namespace

TEST(CopyPicture, ASingleSelectedPictureGoesToTheClipboardAsItselfBesideTheProgramsCopy)
{
  TShellViewFixture f;
  TTestPictureObj* picture = f.Add<TTestPictureObj>({100, 100, 300, 200});
  f.view->Select(picture, false);
  // As Edit > Copy leaves it just before: the program's own format, announced with a picture.
  SetPrivateClipboardData([] { return QImage(2, 2, QImage::Format_RGB32); });
  f.doc->CopyPicture(false);
  EXPECT_EQ(f.drawing->copiedPictures, std::vector<TAfxDocumentObj*>{picture});
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->data(MetafileMimeType), TTestDrawingServices::PictureBytes)
      << "the picture object's own data";
  EXPECT_TRUE(ClipboardOffersPrivateFormat()) << "the program's own copy stays pasteable";
  EXPECT_FALSE(data->hasImage()) << "the copy's drawn picture gives way to the picture itself";

  f.drawing->copiedPictures.clear();
  f.doc->CopyPicture(true);
  EXPECT_TRUE(f.drawing->copiedPictures.empty()) << "forced: drawn as a bitmap";
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

TEST(CopyPicture, APictureAndALineGiveABitmapOfBothAtTheViewsZoom)
{
  TShellViewFixture f;
  f.view->SetZoom(200);
  f.view->LayerVisible.fill(true);
  f.view->PageColour = RGB(250, 240, 230);
  TTestPictureObj* picture = f.Add<TTestPictureObj>({1000, 1000, 1500, 1300}, 14);
  picture->Colour = RGB(0, 0, 200);
  TTestLineObj* line = f.Add<TTestLineObj>({2000, 1200, 3000, 1200}, 14);
  line->LineWidth = 40; // grows the union by 10 on every side
  line->Colour = RGB(0, 150, 0);
  f.Add({5000, 5000, 6000, 6000}, 14); // not selected: no part of the picture
  f.view->Select(picture, false);
  f.view->Select(line, true);
  MarkClipboard();

  f.doc->CopyPicture(false);
  EXPECT_TRUE(f.drawing->copiedPictures.empty());
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(data->hasImage());
  EXPECT_FALSE(data->hasFormat(MetafileMimeType)) << "CopyPicture makes no metafile";
  const QImage image = qvariant_cast<QImage>(data->imageData());
  // The union (1000, 1000)-(3010, 1300) at 200 %: 2010 x 300 units, 402 + 1 by 60 + 1 pixels.
  EXPECT_EQ(image.size(), QSize(403, 61));
  EXPECT_EQ(FromQColor(image.pixelColor(402, 60)), RGB(250, 240, 230)) << "the paper";
  EXPECT_EQ(FromQColor(image.pixelColor(50, 30)), RGB(0, 0, 200)) << "the picture";
  EXPECT_EQ(FromQColor(image.pixelColor(300, 40)), RGB(0, 150, 0)) << "the line";
}

TEST(CopyPicture, TheMetafileJoinsTheBitmapUnlessSkipped)
{
  TShellViewFixture f;
  f.view->LayerVisible.fill(true);
  TTestLineObj* a = f.Add<TTestLineObj>({100, 100, 500, 300});
  TTestLineObj* b = f.Add<TTestLineObj>({600, 100, 900, 300});
  f.view->Select(a, false);
  f.view->Select(b, true);
  const struct
  {
    bool skipBitmap, skipMetafile;
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.skipBitmap) + std::to_string(c.skipMetafile));
    MarkClipboard();
    f.doc->CopyPictureAsBitmap(false, c.skipBitmap, c.skipMetafile);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->hasImage(), !c.skipBitmap);
    EXPECT_EQ(data->hasFormat(MetafileMimeType), !c.skipMetafile);
  }
}

TEST(CopyPicture, NothingHappensWithoutObjectsOrWithoutASelection)
{
  TShellViewFixture f;
  MarkClipboard();
  f.doc->CopyPictureAsBitmap(true, false, false);
  EXPECT_TRUE(ClipboardUntouched()) << "an empty page";
  f.Add({100, 100, 200, 200});
  f.doc->CopyPictureAsBitmap(true, false, false);
  EXPECT_TRUE(ClipboardUntouched()) << "nothing selected";
}

} // namespace tsx
