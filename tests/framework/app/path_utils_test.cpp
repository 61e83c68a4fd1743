/*
 * Checks how a path is split into folder, name and extension, how it is shortened for display, and
 * which characters a file name may hold.
 */
#include "framework/app/path_utils.h"

#include <gtest/gtest.h>

namespace tsx {
namespace {

struct PathCase
{
  // The path, then the result expected from each of the four functions in the order they are
  // called below.
  std::string path, folder, name, extension, withoutExtension;
};

TEST(PathUtilsTest, SplitsOnlyTheLastName)
{
  // Without a separator the folder is the whole text: amp.zqz gives amp.zqz, not an empty string.
  const PathCase cases[] = {
      {"/home/u/amp.zqz", "/home/u", "amp.zqz", "zqz", "/home/u/amp"},
      // A '.' in a folder name is not an extension mark.
      {"/dir.x/file", "/dir.x", "file", "", "/dir.x/file"},
      {"/a.b/c.d/file.tar.gz", "/a.b/c.d", "file.tar.gz", "gz", "/a.b/c.d/file.tar"},
      {"amp.zqz", "amp.zqz", "amp.zqz", "zqz", "amp"},
      {"noext", "noext", "noext", "", "noext"},
      {"/home/u/", "/home/u", "", "", "/home/u/"},
      {"", "", "", "", ""},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(ExtractFolder(c.path), c.folder) << c.path;
    EXPECT_EQ(StripFolder(c.path), c.name) << c.path;
    EXPECT_EQ(GetExtensionText(c.path), c.extension) << c.path;
    EXPECT_EQ(StripExtension(c.path), c.withoutExtension) << c.path;
  }
}

TEST(PathUtilsTest, LongPathsAreNeverCut)
{
  const std::string longPath = "/" + std::string(200, 'd') + "/" + std::string(100, 'f') + ".zqz";
  EXPECT_EQ(StripExtension(longPath) + ".zqz", longPath);
  // 100 letters and the 4 characters of .zqz.
  EXPECT_EQ(StripFolder(longPath).size(), 104u);
}

TEST(PathUtilsTest, ShortenPathKeepsHeadAndTail)
{
  // With 2 levels only the leading slash and the file name stay; with 3 the first and the last
  // folder stay too.
  EXPECT_EQ(ShortenPath("/designs/boards/amp.zqz", 2), "/.../amp.zqz");
  EXPECT_EQ(ShortenPath("/home/user/designs/boards/amp.zqz", 3), "/home/.../boards/amp.zqz");
  // No more separators than levels: unchanged.
  EXPECT_EQ(ShortenPath("/boards/amp.zqz", 2), "/boards/amp.zqz");
  // Three separators are not more than three levels, so nothing is left out.
  EXPECT_EQ(ShortenPath("home/user/boards/amp.zqz", 3), "home/user/boards/amp.zqz");
  EXPECT_EQ(ShortenPath("amp.zqz", 2), "amp.zqz");
}

TEST(PathUtilsTest, ValidFileNames)
{
  // An empty name passes, so a caller that needs a name has to check for that separately.
  EXPECT_TRUE(IsValidFileName(""));
  EXPECT_TRUE(IsValidFileName("Amplifier_2"));
  for (const char* bad :
       {"a b", "a.zqz", "a\\b", "a/b", "a\"b", "a|b", "a+b", "a*b", "a$b", "a:b", "a?b"})
    EXPECT_FALSE(IsValidFileName(bad)) << bad;
}

} // namespace
} // namespace tsx
