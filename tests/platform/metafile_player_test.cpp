// Playing metafiles: what the metafile canvas recorded comes back as the same calls, mapped into
// the rectangle asked for; records it cannot play are refused by name.
#include "platform/canvas_metafile.h"
#include "platform/canvas_recording.h"
#include "platform/exceptions.h"
#include "platform/metafile.h"
#include "platform/metafile_player.h"
#include "platform/metafile_reader.h"
#include "platform/metafile_records.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

// Draws through a metafile canvas, saves the result to bytes and reads it back, so the records a
// test plays have been through both the writer and the reader. The window and viewport extents are
// set before the drawing, which puts those mapping calls ahead of the figures.
TMetafileContents Recorded(void (*draw)(TCanvas&))
{
  TMetafileCanvas canvas({100, 100}, false);
  canvas.SetMapMode(mmAnisotropic);
  canvas.SetWindowExt(100, 100);
  canvas.SetViewportExt(100, 100);
  draw(canvas);
  TMetafile m;
  m.Body = canvas.Close();
  m.Width = m.Height = 100;
  m.Inch = 100;
  return ReadMetafile(m.SaveToBytes());
}

TEST(MetafilePlayer, PlaysTheRecordedFiguresMappedIntoTheRectangle)
{
  const TMetafileContents m = Recorded([](TCanvas& c) {
    c.SetPenColor(0x000000FF);
    c.MoveTo(0, 0);
    c.LineTo(50, 50);
    c.SetBrushColor(0x0000FF00);
    c.Ellipse(10, 20, 30, 40);
    const TPoint points[] = {{0, 0}, {100, 0}, {50, 100}};
    c.Polygon(points);
    c.TextOut(5, 6, "Hi");
  });
  TRecordingCanvas canvas;
  // The rectangle is 200 pixels wide for 100 recorded units, so each unit covers two pixels. The
  // figures keep their logical coordinates and the viewport does the mapping: x = 50 lands on 100
  // + 50 * 2 = 200.
  PlayMetafile(m, canvas, {100, 100, 300, 300});
  std::vector<std::string> drawn;
  for (const TCanvasCall& call : canvas.Calls())
    if (call.name != "MoveTo") drawn.push_back(call.ToString());
  const std::vector<std::string> expected = {"LineTo(50,50)", "Ellipse(10,20,30,40)",
                                             "Polygon(0,0,100,0,50,100)", "TextOut(5,6,\"Hi\")"};
  EXPECT_EQ(drawn, expected);
  // Index 0 is the MoveTo left out of the list above, so index 1 is the LineTo with the state it
  // was drawn in.
  const TCanvasCall& line = canvas.Calls().at(1);
  EXPECT_EQ(line.state.pen.color, 0x000000FFu);
  EXPECT_EQ(line.state.mapMode, mmAnisotropic);
  EXPECT_EQ(line.state.viewportOrg, (TPoint{100, 100}));
  EXPECT_EQ(line.state.viewportExt, (TSize{200, 200})) << "the metafile's inch onto 200 pixels";
  EXPECT_EQ(canvas.State().mapMode, mmText) << "the canvas is left as it was";
}

TEST(MetafilePlayer, RefusesARecordItCannotPlayByItsNumber)
{
  TMetafileContents m = Recorded([](TCanvas& c) { c.LineTo(1, 1); });
  // Added after reading, so it is the player and not the reader that meets this record.
  m.records.push_back({0x0626, {0, 0}});
  TRecordingCanvas canvas;
  try {
    PlayMetafile(m, canvas, {0, 0, 10, 10});
    FAIL() << "no error";
  } catch (const ETsxError& e) {
    EXPECT_STREQ(e.what(), "The metafile uses a drawing record this program cannot show (0x0626).");
  }
  m.records = {{0x012D, {3}}}; // selects an object that was never made
  EXPECT_THROW(PlayMetafile(m, canvas, {0, 0, 10, 10}), ETsxError);
}

TEST(MetafilePlayer, AnObjectMadeAfterADeletionTakesTheLowestFreeSlot)
{
  const auto pen = [](TColor c) {
    // The words are the style, the width, an unused second width, then the colour with its low
    // word first: 0xFF0000 becomes 0x0000, 0x00FF.
    return TMetaRecord{wmfCreatePenIndirect, {0, 1, 0, uint16_t(c), uint16_t(c >> 16)}};
  };
  const auto select = [](uint16_t i) { return TMetaRecord{wmfSelectObject, {i}}; };
  const TMetaRecord line{wmfLineTo, {1, 1}};
  TMetafileContents m;
  // Slot 0 is freed before slot 1, so a table that reused the latest freed slot would put 0x00FFFF
  // in slot 1 and select(0) would find nothing. Slot 2 is never freed and must keep 0xFF0000
  // throughout.
  m.records = {pen(0x0000FF),
               pen(0x00FF00),
               pen(0xFF0000),
               {wmfDeleteObject, {0}},
               {wmfDeleteObject, {1}},
               pen(0x00FFFF), // slot 0
               select(0),
               line,
               select(2),
               line,
               pen(0xFFFFFF), // slot 1
               select(1),
               line};
  TRecordingCanvas canvas;
  PlayMetafile(m, canvas, {0, 0, 10, 10});
  std::vector<TColor> colours;
  for (const TCanvasCall& call : canvas.Calls())
    if (call.name == "LineTo") colours.push_back(call.state.pen.color);
  EXPECT_EQ(colours, (std::vector<TColor>{0x00FFFF, 0xFF0000, 0xFFFFFF}));
  m.records = {pen(0x0000FF), {wmfDeleteObject, {0}}, select(0)};
  EXPECT_THROW(PlayMetafile(m, canvas, {0, 0, 10, 10}), ETsxError) << "a deleted object is gone";
}

} // namespace
} // namespace tsx
