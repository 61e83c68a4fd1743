// Pictures: the record around the graphic's bytes, damaged sizes refused, the size rules and the
// insert origin, Insert Picture of a BMP and a WMF, drawing a metafile and the red crossed box.
#include "drawing/groups/group_classes.h"
#include "drawing/shapes/picture_insert.h"
#include "drawing/shapes/picture_obj.h"
#include "drawing/shapes/shape_test_support.h"
#include "framework/app/afx_hook.h"
#include "framework/view/view_fixture.h"
#include "platform/canvas_metafile.h"
#include "platform/canvas_raster.h"
#include "platform/metafile.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace tsx {
namespace {

// Encodes a plain picture in memory with Qt's BMP writer, so the tests need no picture files of
// their own. The buffer writes straight into data, which is then copied out as bytes.
Bytes Bmp(int w, int h, QColor c)
{
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(c);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return {data.begin(), data.end()};
}

// A placeable metafile one inch (1000 units) wide and half an inch high with a blue rectangle
// over its right half; another inch makes it another size.
Bytes Wmf(int inch = 1000)
{
  TMetafileCanvas canvas({1000, 500}, false);
  canvas.SetMapMode(mmAnisotropic);
  canvas.SetWindowExt(1000, 500);
  canvas.SetViewportExt(1000, 500);
  canvas.SetPenStyle(psClear);
  canvas.SetBrushStyle(bsSolid);
  // Canvas colours hold blue in the high byte and red in the low one, so this is blue. Pixels read
  // from a QImage have the opposite order, where the same blue is 0x0000FF.
  canvas.SetBrushColor(0x00FF0000);
  // The right and bottom edges of a rectangle are excluded, as in GDI, so 1001 and 501 reach one
  // unit past the extents.
  canvas.Rectangle(500, 0, 1001, 501);
  TMetafile m;
  m.Body = canvas.Close();
  m.Width = 1000;
  m.Height = 500;
  m.Inch = inch;
  return m.SaveToBytes();
}

// The file is closed when f goes out of scope, which happens before the caller can open the
// returned path.
std::string WriteFile(const QTemporaryDir& dir, const char* name, const Bytes& bytes)
{
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  return path.toStdString();
}

struct TPictureFixture : TViewFixture
{
  QTemporaryDir dir;
  TPictureFixture()
  {
    RegisterShapesForTest();
    RegisterGroupClasses();
    // The functions that make pictures take a path or bytes but no view. The active view is what
    // ties their placement to this fixture's page offset.
    DocState().ActiveView = view;
  }
  // Runs before the base fixture is torn down, so the shared document state is not left pointing
  // at a view that has gone.
  ~TPictureFixture() { DocState().ActiveView = nullptr; }
};

TEST(PictureRecord, CarriesTheGraphicAfterTheObjectRecord)
{
  RegisterShapesForTest();
  RegisterGroupClasses();
  TStdPictureObj p;
  p.CreateRect({0, 0, 10, 10});
  p.Layer = 14;
  const Bytes bmp = Bmp(1, 1, Qt::red);
  p.SetPicture({pkBitmap, bmp});
  // Numbers are stored low byte first. The header takes 18 bytes: class 2, bounds 8, layer 2, kind
  // 2 and size 4. The size is written here with one significant byte, so the bitmap has to stay
  // below 256 bytes, which is why it is a single pixel.
  const Bytes head = {
      0xF2,
      0x03, // class 0x03F2
      0x00,
      0x00,
      0x00,
      0x00,
      0x0A,
      0x00,
      0x0A,
      0x00, // bounds 0, 0, 10, 10
      0x0E,
      0x80, // layer 14
      0x00,
      0x00, // a bitmap
      uint8_t(bmp.size()),
      0x00,
      0x00,
      0x00, // its size
  };
  Bytes expected = Concat({head, bmp});
  expected.resize(expected.size() + expected.size() % 4, 0); // long padding
  EXPECT_EQ(StoredRecord(p), expected);
  auto back = LoadedRecord<TStdPictureObj>(expected);
  EXPECT_EQ(back->Picture.bytes, bmp);
  EXPECT_EQ(back->GetKindName(), "Bitmap Picture");
  EXPECT_EQ(back->Bitmap().size(), QSize(1, 1));

  // Offsets 14 and 15 are the low half of the size field, so the record now claims at least 65535
  // bytes of graphic while the stream holds far fewer.
  Bytes tooLong = expected;
  tooLong[14] = 0xFF;
  tooLong[15] = 0xFF;
  TMemoryStream s(tooLong);
  // Load starts after the two-byte class identifier, so the test has to step over it.
  s.SetPosition(2);
  TStdPictureObj damaged;
  EXPECT_THROW(damaged.Load(s), EAfxFileLoadFailed) << "a size beyond the record is refused";
}

// A pixel is 10 units, so an offset of -50, -30 puts the origin at (500, 300) and a bitmap of 100
// by 50 pixels adds 1000 by 500. For a metafile the units are divided by its inch: 1000 / 1000 is
// one inch, or 960 units. With 1440 to the inch, 1000 x 960 / 1440 = 666.7 rounds to 667.
TEST(PictureSize, BitmapsAreTenUnitsAPixelAtTheViewsGridAlignedTopLeft)
{
  TPictureFixture f;
  f.view->PageOffset = {-50, -30}; // the window's top-left is document (500, 300)
  const std::string path = WriteFile(f.dir, "strip.bmp", Bmp(100, 50, Qt::green));
  auto p = CreatePictureFromFile(path);
  EXPECT_EQ(p->Bounds, (TRect{500, 300, 1500, 800}));
  EXPECT_EQ(p->Picture.kind, pkBitmap);
  // This offset alone would give (-490, -340); negative coordinates are raised to 0.
  f.view->PageOffset = {49, 34}; // left of and above the page
  EXPECT_EQ(PictureInsertOrigin(f.view), (TPoint{0, 0}));
  auto m = CreatePictureFromMetafile(Wmf());
  EXPECT_EQ(m->Bounds, (TRect{0, 0, 960, 480})) << "an inch is 96 pixels of 10 units";
  // The last two arguments are a numerator and a denominator, here one half.
  auto half = CreatePictureFromMetafileScaled(Wmf(), 1, 2);
  EXPECT_EQ(half->Bounds, (TRect{0, 0, 480, 240}));
  EXPECT_EQ(m->GetKindName(), "Metafile Picture");
  // 1000 units at the 1440 to an inch that a header of none stands for: 667 by 333 units.
  EXPECT_EQ(CreatePictureFromMetafile(Wmf(0))->Bounds, (TRect{0, 0, 667, 333}));
}

TEST(InsertPicture, ABmpAndAWmfInMixedCaseAreInsertedAsOneUndoStepEach)
{
  TPictureFixture f;
  TMessageRecorder messages;
  const std::string bmp = WriteFile(f.dir, "logo.bMp", Bmp(10, 10, Qt::red));
  TStdPictureObj* p = InsertPictureFile(*f.doc, bmp);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Picture");
  EXPECT_EQ(f.page().Objects.size(), 1u);
  EXPECT_EQ(f.view->Selection, std::vector<TAfxDocumentObj*>{p});
  EXPECT_TRUE(messages.messages.empty()) << "a visible layer asks nothing";

  const std::string wmf = WriteFile(f.dir, "drawing.Wmf", Wmf());
  TStdPictureObj* m = InsertPictureFile(*f.doc, wmf);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Picture.kind, pkMetafile);
  // Inserting adds to the selection rather than replacing it, so the first picture is still
  // selected.
  EXPECT_EQ(f.view->Selection.size(), 2u) << "the selection is extended";
}

// The bytes of photo.gif are a valid bitmap, so it is the extension that gets it refused. That
// refusal returns null after its message, whereas a file with an accepted extension and unreadable
// contents shows its message and then throws EAbort. Callers have to cope with both.
TEST(InsertPicture, OtherFormatsAndUnreadableFilesAreRefusedWithTheirMessages)
{
  TPictureFixture f;
  TMessageRecorder messages;
  EXPECT_EQ(InsertPictureFile(*f.doc, WriteFile(f.dir, "photo.gif", Bmp(2, 2, Qt::red))), nullptr);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0],
            "Unknown graphic file format. Only .BMP or .WMF files can be imported.");
  EXPECT_THROW(InsertPictureFile(*f.doc, WriteFile(f.dir, "broken.wmf", {1, 2, 3})), EAbort);
  EXPECT_EQ(messages.messages.back(), "Unable to import graphic file");
  EXPECT_TRUE(f.page().Objects.empty());
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage()) << "no undo step for a failure";
}

TEST(InsertPicture, AHiddenPictureLayerIsShownOnYes)
{
  TPictureFixture f;
  f.view->LayerVisible[size_t(ApplicationHook().GetPictureLayer())] = false;
  // The recorder also supplies the answer to the question, here Yes.
  TMessageRecorder yes(mrYes);
  ASSERT_NE(InsertPictureFile(*f.doc, WriteFile(f.dir, "a.bmp", Bmp(2, 2, Qt::red))), nullptr);
  ASSERT_EQ(yes.messages.size(), 1u);
  EXPECT_TRUE(f.view->LayerVisible[size_t(ApplicationHook().GetPictureLayer())]);
}

// Counts the pixels of one colour. The mask drops the top byte, so alpha does not affect the
// comparison.
int CountOf(const QImage& image, QRgb colour)
{
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

TEST(PictureDrawing, AMetafileIsPlayedIntoTheRectangleAndABrokenGraphicIsACrossedBox)
{
  RegisterShapesForTest();
  RegisterGroupClasses();
  auto m = CreatePictureFromMetafile(Wmf());
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The canvas has its own block, so it is gone before the pixels are read.
    TRasterCanvas canvas(image);
    m->Draw(canvas, nullptr, dmNormal, {0, 0, 20, 10}, 14);
  }
  EXPECT_EQ(image.pixel(15, 5) & 0xFFFFFF, 0x0000FFu) << "the right half is blue";
  EXPECT_EQ(image.pixel(4, 5) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(CountOf(image, qRgb(0, 0, 255)), 81) << "10 x 10 pixels less a row and a column, "
                                                    "as a rectangle without a pen is filled";

  TStdPictureObj broken;
  broken.CreateRect({0, 0, 10, 10});
  // The signature of a bitmap without the headers that should follow, so there is nothing to
  // decode.
  broken.SetPicture({pkBitmap, {'B', 'M', 0, 0}});
  // Clears away the metafile's pixels, which would otherwise be mistaken for the box's.
  image.fill(Qt::white);
  {
    TRasterCanvas canvas(image);
    broken.Draw(canvas, nullptr, dmNormal, {0, 0, 10, 10}, 14);
  }
  EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << "red";
  EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0xFF0000u) << "on the diagonal";
  EXPECT_EQ(image.pixel(9, 0) & 0xFFFFFF, 0xFF0000u);
  // In a box of 10 pixels the diagonals cross column 2 at rows 2 and 7, so row 5 has to stay
  // white.
  EXPECT_EQ(image.pixel(2, 5) & 0xFFFFFF, 0xFFFFFFu) << "off both diagonals";
}

} // namespace
} // namespace tsx
