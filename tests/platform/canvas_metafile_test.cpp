/*
 * Draws through the recording canvas, reads the saved bytes back and compares the parsed records
 * with expected ones. Finish closes the canvas, wraps its body with a size and passes the saved
 * bytes to ReadMetafile; Records then turns the result into short texts such as "LineTo(6,5)", so
 * a whole drawing compares as one list of strings. Those lists pin down the order of records, the
 * numbers of the object slots and the moments at which state is written. The reader's own checks
 * are tested at the end by damaging the bytes of a good file.
 */
#include "platform/canvas_metafile.h"
#include "platform/exceptions.h"
#include "platform/metafile.h"
#include "platform/metafile_reader.h"
#include "platform/metafile_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace tsx {
namespace {

// A function without an entry comes out as its decimal number, so an unexpected record still shows
// in a failed comparison.
std::string Name(uint16_t f)
{
  static const std::map<uint16_t, std::string> names = {{wmfSaveDC, "SaveDC"},
                                                        {wmfRestoreDC, "RestoreDC"},
                                                        {wmfSetBkMode, "SetBkMode"},
                                                        {wmfSetBkColor, "SetBkColor"},
                                                        {wmfSetMapMode, "SetMapMode"},
                                                        {wmfSetROP2, "SetROP2"},
                                                        {wmfSetPolyFillMode, "SetPolyFillMode"},
                                                        {wmfSelectObject, "Select"},
                                                        {wmfDeleteObject, "Delete"},
                                                        {wmfSetTextAlign, "SetTextAlign"},
                                                        {wmfSetTextColor, "SetTextColor"},
                                                        {wmfSetWindowOrg, "SetWindowOrg"},
                                                        {wmfSetWindowExt, "SetWindowExt"},
                                                        {wmfSetViewportOrg, "SetViewportOrg"},
                                                        {wmfSetViewportExt, "SetViewportExt"},
                                                        {wmfLineTo, "LineTo"},
                                                        {wmfMoveTo, "MoveTo"},
                                                        {wmfCreatePenIndirect, "Pen"},
                                                        {wmfCreateFontIndirect, "Font"},
                                                        {wmfCreateBrushIndirect, "Brush"},
                                                        {wmfDibCreatePatternBrush, "PatternBrush"},
                                                        {wmfPolygon, "Polygon"},
                                                        {wmfPolyline, "Polyline"},
                                                        {wmfIntersectClipRect, "Clip"},
                                                        {wmfEllipse, "Ellipse"},
                                                        {wmfRectangle, "Rectangle"},
                                                        {wmfSetPixel, "SetPixel"},
                                                        {wmfTextOut, "TextOut"},
                                                        {wmfPolyPolygon, "PolyPolygon"},
                                                        {wmfRoundRect, "RoundRect"},
                                                        {wmfPatBlt, "PatBlt"},
                                                        {wmfArc, "Arc"},
                                                        {wmfPie, "Pie"},
                                                        {wmfChord, "Chord"},
                                                        {wmfStretchDib, "StretchDib"}};
  auto it = names.find(f);
  return it == names.end() ? std::to_string(f) : it->second;
}

// "Rectangle(40,30,20,10)": the function and its parameters as signed words; long records (fonts,
// bitmaps) by name only.
std::string Describe(const TMetaRecord& r)
{
  std::string s = Name(r.function);
  if (r.function == wmfCreateFontIndirect || r.function == wmfStretchDib ||
      r.function == wmfDibCreatePatternBrush || r.function == wmfTextOut)
    return s;
  // A record without parameters keeps its brackets, as in "SaveDC()". Words print signed: the low
  // colour word 0xFF00 of RGB(0, 255, 0) reads -256.
  s += "(";
  for (size_t i = 0; i < r.params.size(); ++i)
    s += (i ? "," : "") + std::to_string(r.Int(i));
  return s + ")";
}

// Close also deletes the objects still in the table, so a drawing that used pens, brushes or fonts
// ends in "Delete" records. The size and inch go into the header and do not change the record
// list.
TMetafileContents Finish(TMetafileCanvas& c, int width = 100, int height = 50, int inch = 100)
{
  TMetafile m;
  m.Body = c.Close();
  m.Width = width;
  m.Height = height;
  m.Inch = inch;
  return ReadMetafile(m.SaveToBytes());
}

// The reader leaves the closing end record out of c.records, so the expected lists below stop at
// the last drawing or Delete record.
std::vector<std::string> Records(const TMetafileContents& c)
{
  std::vector<std::string> out;
  for (auto& r : c.records)
    out.push_back(Describe(r));
  return out;
}

TEST(MetafileCanvas, PlaceableHeaderAndSizesReadBack)
{
  TMetafileCanvas c;
  c.Rectangle(0, 0, 10, 10);
  const TMetafileContents m = Finish(c, 300, 120, 1000);
  EXPECT_TRUE(m.placeable);
  EXPECT_EQ(m.bounds, TRect(0, 0, 300, 120));
  EXPECT_EQ(m.inch, 1000);
  // The key, the handle, the box and the inch, XORed word by word.
  const uint16_t sum = 0xCDD7 ^ 0x9AC6 ^ 0 ^ 0 ^ 0 ^ 300 ^ 120 ^ 1000;
  EXPECT_EQ(m.checksum, sum);
  EXPECT_EQ(m.type, 1);
  EXPECT_EQ(m.version, 0x0300);
  // Rectangle needs a pen and a brush, which makes two slots in use at the same time.
  EXPECT_EQ(m.objectCount, 2);
  EXPECT_EQ(m.objectsUsed, 2);
  // Three words for size and function plus five parameters make 8. The brush and rectangle records
  // have four parameters and come to 7.
  EXPECT_EQ(m.maxRecordWords, 8u); // the pen record
}

TEST(MetafileCanvas, SmallDrawingRecordsStateOnlyWhenItChanges)
{
  TMetafileCanvas c;
  c.SetPen({RGB(255, 0, 0), 2, psSolid, pmCopy});
  c.SetBrushColor(RGB(0, 0, 255));
  c.Rectangle(10, 20, 30, 40);
  c.MoveTo(1, 2);
  c.LineTo(5, 6);
  c.LineTo(7, 8); // continues from where the line ended
  // The two setters lead to a single Pen record, because the pen is written when LineTo needs it.
  // Width 1 is stored as 0, hence "Pen(0,0,0,-256,0)".
  c.SetPenColor(RGB(0, 255, 0));
  c.SetPenWidth(1);
  c.LineTo(9, 9);
  c.SetPenMode(pmXor);
  c.Ellipse(0, 0, 4, 4);
  // This leaves no record: the Polyline that follows has no interior, so the brush is not needed
  // again.
  c.SetBrushStyle(bsClear);
  c.SetPenStyle(psDot);
  c.SetBkMode(bkTransparent);
  c.Polyline(std::vector<TPoint>{{0, 0}, {3, 0}, {3, 3}});
  const TMetafileContents m = Finish(c);
  // A new pen is created and selected before the old one is deleted, because a selected object
  // must stay alive. The green pen therefore goes into slot 2 while the red one still holds 0 and
  // the brush 1. Deleting 0 frees that slot, and the dotted pen takes it.
  EXPECT_EQ(Records(m), (std::vector<std::string>{"Pen(0,2,0,255,0)", "Select(0)",
                                                  "Brush(0,0,255,0)", "Select(1)",
                                                  "SetROP2(13)",      "Rectangle(40,30,20,10)",
                                                  "MoveTo(2,1)",      "LineTo(6,5)",
                                                  "LineTo(8,7)",      "Pen(0,0,0,-256,0)",
                                                  "Select(2)",        "Delete(0)",
                                                  "LineTo(9,9)",      "SetROP2(7)",
                                                  "Ellipse(4,4,0,0)", "Pen(2,0,0,-256,0)",
                                                  "Select(0)",        "Delete(2)",
                                                  "SetBkMode(1)",     "Polyline(3,0,0,3,0,3,3)",
                                                  "Delete(0)",        "Delete(1)"}));
  // The brush and the two pens that overlap during a change are the largest number alive together.
  EXPECT_EQ(m.objectCount, 3);
}

TEST(MetafileCanvas, TextIsStoredAsItsBytesWithFontAndColour)
{
  TMetafileCanvas c;
  TFont f;
  f.name = "Arial";
  f.height = -20;
  f.bold = true;
  f.italic = true;
  f.color = RGB(1, 2, 3);
  c.SetFont(f);
  c.SetTextAlign(taRight | taBottom);
  c.SetBkMode(bkOpaque);
  c.SetBkColor(RGB(9, 9, 9));
  c.TextOut(3, 4, "A\xe9");
  const TMetafileContents m = Finish(c);
  // Colours are split into a low and a high word: RGB(1, 2, 3) gives 0x0201 = 513 and 3, and
  // RGB(9, 9, 9) gives 0x0909 = 2313 and 9.
  ASSERT_EQ(Records(m), (std::vector<std::string>{"Font", "Select(0)", "SetTextColor(513,3)",
                                                  "SetTextAlign(10)", "SetBkMode(2)",
                                                  "SetBkColor(2313,9)", "TextOut", "Delete(0)"}));
  const TMetaRecord& font = m.records[0];
  EXPECT_EQ(font.Int(0), -20);
  // Word 4 is the weight, where 700 means bold.
  EXPECT_EQ(font.Int(4), 700);
  EXPECT_EQ(font.params[5] & 0xFF, 1); // italic
  // Five words and eight single bytes, which fill four more words, stand before the face name, so
  // it starts at word 9.
  const std::vector<uint8_t> face = font.Bytes(9);
  // The explicit length 6 takes the terminating zero into the comparison.
  EXPECT_EQ(std::string(face.begin(), face.begin() + 6), std::string("Arial\0", 6));
  const TMetaRecord& text = m.records[6];
  // The text record holds the length, the bytes, then y and x. Two bytes fill one word, so y is at
  // 2 and x at 3.
  EXPECT_EQ(text.Int(0), 2);
  // The first character sits in the low half of the word.
  EXPECT_EQ(text.params[1], uint16_t('A' | (0xE9 << 8)));
  EXPECT_EQ(text.Int(2), 4);
  EXPECT_EQ(text.Int(3), 3);
}

TEST(MetafileCanvas, EachCallRecordsItsFigure)
{
  struct TCase
  {
    const char* name;
    std::function<void(TCanvas&)> draw;
    std::vector<std::string> tail; // the records the call added after the state records
  };
  // Figure parameters stand in the reverse order of the call's arguments, while polygon points
  // keep theirs. PatBlt begins with the raster operation as low and high word, followed by height,
  // width, top and left: the rectangle {2, 3, 12, 8} ends in 5,10,3,2.
  const std::vector<TCase> cases = {
      {"round rect", [](TCanvas& c) { c.RoundRect(1, 2, 3, 4, 5, 6); }, {"RoundRect(6,5,4,3,2,1)"}},
      {"arc", [](TCanvas& c) { c.Arc(0, 0, 10, 10, 1, 2, 3, 4); }, {"Arc(4,3,2,1,10,10,0,0)"}},
      {"chord",
       [](TCanvas& c) { c.Chord(0, 0, 10, 10, 1, 2, 3, 4); },
       {"Chord(4,3,2,1,10,10,0,0)"}},
      {"pie", [](TCanvas& c) { c.Pie(0, 0, 10, 10, 1, 2, 3, 4); }, {"Pie(4,3,2,1,10,10,0,0)"}},
      {"winding polygon",
       [](TCanvas& c) {
         c.SetPolyFillMode(pfWinding);
         c.Polygon(std::vector<TPoint>{{0, 0}, {4, 0}, {0, 4}});
       },
       {"SetPolyFillMode(2)", "Polygon(3,0,0,4,0,0,4)"}},
      {"poly polygon drops what the points cannot fill",
       [](TCanvas& c) {
         // The counts ask for 3 + 3 + 5 points but six are given. The first two figures use them
         // up, so the third is dropped and the record says 2 figures.
         c.PolyPolygon(std::vector<TPoint>{{0, 0}, {4, 0}, {0, 4}, {9, 9}, {8, 9}, {9, 8}},
                       std::vector<int>{3, 3, 5});
       },
       {"SetPolyFillMode(1)", "PolyPolygon(2,3,3,0,0,4,0,0,4,9,9,8,9,9,8)"}},
      {"fill with the brush",
       [](TCanvas& c) {
         c.FillRect({2, 3, 12, 8});
       },
       {"PatBlt(33,240,5,10,3,2)"}},
      {"frame with the brush",
       [](TCanvas& c) {
         // Four strips that do not overlap: rows 0 and 5 at the full width of 10, then the two
         // sides at height 6 - 2 = 4, starting from row 1.
         c.FrameRect({0, 0, 10, 6});
       },
       {"PatBlt(33,240,1,10,0,0)", "PatBlt(33,240,1,10,5,0)", "PatBlt(33,240,4,1,1,0)",
        "PatBlt(33,240,4,1,1,9)"}},
      {"xor region frame",
       [](TCanvas& c) {
         c.SetPenMode(pmXor);
         // The 3 is the width of the side strips and the 2 the height of the top and bottom ones.
         // No pixel may belong to two strips, because under xor the second would undo the first.
         // The pen mode goes into the raster operation of PatBlt, so no SetROP2 record appears.
         c.FrameRegion({0, 0, 20, 20}, 3, 2);
       },
       {"PatBlt(73,90,2,20,0,0)", "PatBlt(73,90,2,20,18,0)", "PatBlt(73,90,16,3,2,0)",
        "PatBlt(73,90,16,3,2,17)"}},
      {"frame too small for strips is one block",
       [](TCanvas& c) {
         // Two strips of 2 from opposite sides already cover the 4 pixels, leaving no inside to
         // spare.
         c.FrameRegion({0, 0, 4, 4}, 2, 2);
       },
       {"PatBlt(33,240,4,4,0,0)"}},
      {"invert",
       [](TCanvas& c) {
         c.InvertRect({1, 1, 3, 3});
       },
       {"PatBlt(9,85,2,2,1,1)"}},
      {"pixel", [](TCanvas& c) { c.SetPixel(5, 6, RGB(1, 2, 3)); }, {"SetPixel(513,3,6,5)"}},
      {"hatched brush needs the background",
       [](TCanvas& c) {
         // The new brush takes slot 2 before the old one in slot 1 is deleted. Its colour is still
         // white, 0xFFFFFF, which prints as -1,255. The background mode is recorded because the
         // gaps of a hatch depend on it.
         c.SetBrushStyle(bsCross);
         c.SetBkMode(bkTransparent);
         c.Rectangle(0, 0, 2, 2);
       },
       {"Brush(2,-1,255,4)", "Select(2)", "Delete(1)", "SetBkMode(1)", "Rectangle(2,2,0,0)"}},
  };
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.name);
    TMetafileCanvas c;
    c.Rectangle(0, 0, 1, 1); // pen, brush and raster operation written once beforehand
    t.draw(c);
    const std::vector<std::string> all = Records(Finish(c));
    // Drop the first drawing's five state records and its figure, and the deletes of Close.
    std::vector<std::string> tail(all.begin() + 6, all.end());
    // Searching from position 0 backwards tests for a prefix. The loop stops at the last record
    // that is not a Delete, so the "Delete(1)" in the middle of the hatched brush case stays.
    while (!tail.empty() && tail.back().rfind("Delete", 0) == 0)
      tail.pop_back();
    EXPECT_EQ(tail, t.tail);
  }
}

TEST(MetafileCanvas, ClipChangesRestoreTheSavedStateAndKeepObjectsValid)
{
  TMetafileCanvas c;
  c.Rectangle(0, 0, 5, 5);
  c.IntersectClipRect({0, 0, 50, 50});
  c.SetPenColor(RGB(255, 0, 0));
  c.Rectangle(1, 1, 5, 5);
  // Intersecting can shrink a clip but not widen it, so the recorded way back is RestoreDC to the
  // state saved before the first clip. The next IntersectClipRect then needs a SaveDC of its own.
  c.ResetClip();
  c.IntersectClipRect({10, 10, 20, 20});
  c.Rectangle(2, 2, 5, 5);
  // ReadMetafile follows the object table: every selection names a live object.
  const TMetafileContents m = Finish(c);
  // The black pen in slot 0 must outlive the red one, since RestoreDC selects it again; deleting
  // it inside the saved state would leave the file selecting a dead object. The red pen is deleted
  // after the restore and created once more, in slot 2 again, for the last rectangle. The brush
  // and SetROP2 are not repeated, as the restored state already has them.
  EXPECT_EQ(Records(m), (std::vector<std::string>{
                            "Pen(0,0,0,0,0)", "Select(0)", "Brush(0,-1,255,0)", "Select(1)",
                            "SetROP2(13)", "Rectangle(5,5,0,0)", "SaveDC()", "Clip(50,50,0,0)",
                            // the pen selected when the state was saved stays until it is restored
                            "Pen(0,0,0,255,0)", "Select(2)", "Rectangle(5,5,1,1)",
                            // restoring selects the first pen again; the newer one goes
                            "RestoreDC(-1)", "Delete(2)", "SaveDC()", "Clip(20,20,10,10)",
                            "Pen(0,0,0,255,0)", "Select(2)", "Rectangle(5,5,2,2)", "RestoreDC(-1)",
                            "Delete(0)", "Delete(1)", "Delete(2)"}));
}

TEST(MetafileCanvas, MappingIsWrittenBeforeTheDrawingThatUsesIt)
{
  for (bool viewport : {true, false}) {
    SCOPED_TRACE(viewport);
    // The second argument decides whether viewport calls are recorded: with false SetViewportExt
    // leaves nothing in the file, while the window calls are still written.
    TMetafileCanvas c({1000, 1000}, viewport);
    c.SetMapMode(mmAnisotropic);
    c.SetWindowOrg(5, 6);
    c.SetWindowExt(300, 200);
    c.SetViewportExt(300, 200);
    // A pixel uses neither pen nor brush, so the list holds just the mapping and the pixel itself,
    // colour words first, then y and x.
    c.SetPixel(1, 1, 0);
    std::vector<std::string> expected = {"SetMapMode(8)", "SetWindowOrg(6,5)",
                                         "SetWindowExt(200,300)"};
    if (viewport) expected.push_back("SetViewportExt(200,300)");
    expected.push_back("SetPixel(0,0,1,1)");
    EXPECT_EQ(Records(Finish(c)), expected);
  }
}

TEST(MetafileCanvas, BitmapsAreDeviceIndependentBitmapRecords)
{
  QImage img(3, 2, QImage::Format_RGB32);
  img.fill(qRgb(10, 20, 30));
  img.setPixel(0, 1, qRgb(200, 100, 50)); // bottom-left: the first pixel of a bottom-up bitmap
  TMetafileCanvas c;
  // The destination is 16 - 10 = 6 wide and 24 - 20 = 4 high, the values expected in words 8 and
  // 7.
  c.StretchDraw({10, 20, 16, 24}, img);
  c.CopyRect({0, 0, 1, 1}, img, {1, 0, 3, 2}, cmSrcInvert);
  const TMetafileContents m = Finish(c);
  ASSERT_EQ(m.records.size(), 2u);
  const TMetaRecord& r = m.records[0];
  // The raster operation takes words 0 and 1, which is why it is read as a long and the source
  // height does not come before word 3.
  EXPECT_EQ(r.Long(0), wmfSrcCopy);
  EXPECT_EQ(r.Int(3), 2); // source height and width
  EXPECT_EQ(r.Int(4), 3);
  EXPECT_EQ(r.Int(7), 4); // destination height, width, top, left
  EXPECT_EQ(r.Int(8), 6);
  EXPECT_EQ(r.Int(9), 20);
  EXPECT_EQ(r.Int(10), 10);
  const std::vector<uint8_t> dib = r.Bytes(11);
  // A 40-byte header, then two rows of three pixels at 3 bytes each: 9 bytes, padded to 12 because
  // bitmap rows end on a multiple of four.
  ASSERT_EQ(dib.size(), 40u + 2 * 12);
  EXPECT_EQ(dib[0], 40);
  EXPECT_EQ(dib[14], 24); // bits per pixel
  EXPECT_EQ(dib[40], 50); // blue, green, red of the bottom-left pixel
  EXPECT_EQ(dib[41], 100);
  EXPECT_EQ(dib[42], 200);
  EXPECT_EQ(m.records[1].Long(0), wmfSrcInvert);
  EXPECT_EQ(m.records[1].Int(4), 2); // only the source part travels
}

TEST(MetafileCanvas, EmptyPictureSavesAReadableMetafile)
{
  // No canvas has given this metafile a body, so SaveToBytes must still make bytes that the reader
  // accepts.
  TMetafile m;
  const TMetafileContents c = ReadMetafile(m.SaveToBytes());
  EXPECT_TRUE(c.records.empty());
  EXPECT_EQ(c.bounds, TRect());
  EXPECT_EQ(c.objectCount, 0);
}

TEST(MetafileReader, RejectsDamagedFiles)
{
  TMetafileCanvas c;
  c.Rectangle(0, 0, 10, 10);
  TMetafile good;
  good.Body = c.Close();
  const std::vector<uint8_t> bytes = good.SaveToBytes();
  // Shows that the undamaged bytes pass, so a throw below comes from the damage alone.
  ASSERT_NO_THROW(ReadMetafile(bytes));
  struct TCase
  {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  const size_t body = WmfPlaceableHeaderBytes;
  // Counted from body, the count of objects is at byte 10, the largest record at 12 and the first
  // record at 18. That one is the pen, 8 words or 16 bytes long, so the Select after it starts at
  // 18 + 2 * 8 and its parameter lies 6 bytes further, past size and function. Slot 7 does not
  // exist in a table of two. An object count of 1 is too small for the pen and the brush together.
  const std::vector<TCase> cases = {
      {"checksum", [](auto& b) { b[20] ^= 1; }},
      {"cut short", [](auto& b) { b.resize(b.size() - 2); }},
      {"largest record", [&](auto& b) { b[body + 12] += 1; }},
      {"object count", [&](auto& b) { b[body + 10] = 1; }},
      {"no end record", [](auto& b) { b[b.size() - 2] = 0x1E; }}, // end becomes SaveDC
      {"select of no object", [&](auto& b) { b[body + 18 + 2 * 8 + 6] = 7; }},
      {"record past the end", [&](auto& b) { b[body + 18] = 0xFF; }},
  };
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.name);
    // A new copy per case keeps the damages from adding up.
    std::vector<uint8_t> b = bytes;
    t.damage(b);
    EXPECT_THROW(ReadMetafile(b), ETsxError);
  }
  // Other programs write the size field a little off; the end record ends the records.
  std::vector<uint8_t> b = bytes;
  b[body + 6] += 1;
  EXPECT_EQ(ReadMetafile(b).records.size(), ReadMetafile(bytes).records.size()) << "size field";
}

} // namespace
} // namespace tsx
