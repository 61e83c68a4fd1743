// The options password's stored form: a salted slow hash that matches the password in any case
// of a to z and nothing else, never the clear text; the old reversible form upgraded once.
#include "framework/app/options_password.h"
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tsx {
namespace {

// Hashes in few rounds: the tests are about the forms, not the cost.
struct TQuickHashes
{
  TQuickHashes() { OptionsPasswordRounds = 50; }
  ~TQuickHashes() { OptionsPasswordRounds = DefaultOptionsPasswordRounds; }
};

TEST(OptionsPassword, HashMatchesTheSamePasswordWithLettersInAnyCase)
{
  TQuickHashes quick;
  const std::string stored = HashOptionsPassword("Secret-9;=\xC3\xA9");
  const struct
  {
    const char* typed;
    bool matches;
  } cases[] = {
      {"Secret-9;=\xC3\xA9", true},
      {"sECRET-9;=\xC3\xA9", true},
      {"Secret-9;=\xC3\x89", false}, // E acute in capitals is not a letter a to z
      {"Secret-9;=", false},
      {"Secret-9:=\xC3\xA9", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(OptionsPasswordMatches(stored, c.typed), c.matches);
  }
}

TEST(OptionsPassword, StoredFormIsSaltedAndHoldsNothingTheIniCannotKeep)
{
  TQuickHashes quick;
  // Not hex digits, so that the hash's own digits cannot spell it.
  const std::string a = HashOptionsPassword("xyz");
  const std::string b = HashOptionsPassword("xyz");
  EXPECT_NE(a, b) << "each hash has its own salt";
  for (const std::string& s : {a, b}) {
    EXPECT_EQ(s.find("xyz"), std::string::npos);
    EXPECT_EQ(s.find_first_of("\r\n;=[]\""), std::string::npos);
  }
  EXPECT_EQ(HashOptionsPassword(""), "") << "an empty password is no password";
  EXPECT_TRUE(OptionsPasswordMatches("", ""));
  EXPECT_FALSE(OptionsPasswordMatches("", "x"));
  EXPECT_FALSE(OptionsPasswordMatches("pbkdf2-sha256:1:00:00", ""))
      << "damaged forms match nothing";
}

TEST(OptionsPassword, TheOldReversibleFormIsReadOnceAndReplacedByTheHash)
{
  TQuickHashes quick;
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("CONFIG.INI").toStdString();
  TIniFile ini(path);
  // The old form of "Ab\x7F" (the character 127 was kept as it stood).
  ASSERT_TRUE(ini.WriteString("Tessarix", "Password", ScrambleOptionsPassword("Ab\x7F")));
  EXPECT_EQ(ScrambleOptionsPassword("Ab\x7F").size(), 3u);
  LoadOptionsPassword(ini);
  EXPECT_TRUE(OptionsPasswordMatches(OptionsPasswordHash, "aB\x7F"));
  const std::string rewritten = TIniFile(path).ReadString("Tessarix", "Password", "");
  EXPECT_EQ(rewritten, OptionsPasswordHash);
  EXPECT_EQ(rewritten.rfind("pbkdf2-sha256:", 0), 0u);
  LoadOptionsPassword(ini);
  EXPECT_EQ(OptionsPasswordHash, rewritten) << "a hash is read as it stands";
  OptionsPasswordHash.clear();
}

TEST(OptionsPassword, MissingOrDamagedStoredFormsAreNoPassword)
{
  QTemporaryDir dir;
  TIniFile ini(QDir(dir.path()).filePath("CONFIG.INI").toStdString());
  OptionsPasswordHash = "left over";
  LoadOptionsPassword(ini);
  EXPECT_EQ(OptionsPasswordHash, "");
  ASSERT_TRUE(ini.WriteString("Tessarix", "Password", "pbkdf2-sha256:20000:zz:00"));
  LoadOptionsPassword(ini);
  EXPECT_EQ(OptionsPasswordHash, "") << "a damaged hash never locks the user out";
}

} // namespace
} // namespace tsx
