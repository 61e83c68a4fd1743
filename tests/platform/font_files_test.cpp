/*
 * Checks which font file and family FindFontFile gives for a name and style, and that Qt settles
 * on the same family. The answers depend on the fonts installed, so the Liberation fonts must be
 * present where the tests run.
 */
#include "platform/font_files.h"

#include <QFont>
#include <QFontInfo>
#include <QString>

#include <gtest/gtest.h>

namespace tsx {

namespace {

// Cuts off the folder. A path without a slash comes back whole, because npos + 1 wraps to 0.
std::string FileName(const std::string& path)
{
  return path.substr(path.find_last_of('/') + 1);
}

TEST(FontFilesTest, WindowsCoreNamesResolveToTheLiberationFiles)
{
  const struct
  {
    const char* name;
    bool bold, italic;
    // Only the last part of the path is compared, as the folder of the fonts differs between
    // systems.
    const char* file;
    const char* family;
  } cases[] = {
      {"Arial", false, false, "LiberationSans-Regular.ttf", "Liberation Sans"},
      {"arial", true, false, "LiberationSans-Bold.ttf", "Liberation Sans"},
      {"Arial", false, true, "LiberationSans-Italic.ttf", "Liberation Sans"},
      {"Arial", true, true, "LiberationSans-BoldItalic.ttf", "Liberation Sans"},
      {"Times New Roman", false, false, "LiberationSerif-Regular.ttf", "Liberation Serif"},
      {"Courier New", false, false, "LiberationMono-Regular.ttf", "Liberation Mono"},
      {"Liberation Sans", false, false, "LiberationSans-Regular.ttf", "Liberation Sans"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto f = FindFontFile(c.name, c.bold, c.italic);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(FileName(f->path), c.file);
    EXPECT_EQ(f->family, c.family);
  }
}

TEST(FontFilesTest, AnUnknownNameStillFindsAScalableFont)
{
  const auto f = FindFontFile("No Such Typeface 1234", false, false);
  ASSERT_TRUE(f.has_value()) << "fontconfig always offers its best match";
  EXPECT_FALSE(f->path.empty());
}

TEST(FontFilesTest, TheCanvasFontDrawsFromTheSameFamilyThatIsMeasured)
{
  // The raster canvas asks Qt for the font by its document name; Qt must land on the family whose
  // file the outlines and extents come from, or bounds and drawing would disagree.
  for (const char* name : {"Arial", "Times New Roman", "Courier New"}) {
    SCOPED_TRACE(name);
    const auto f = FindFontFile(name, false, false);
    ASSERT_TRUE(f.has_value());
    // QFontInfo tells the family Qt really matched, whereas QFont would only repeat the name asked
    // for.
    EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(name))).family().toStdString(), f->family);
  }
}

} // namespace

} // namespace tsx
