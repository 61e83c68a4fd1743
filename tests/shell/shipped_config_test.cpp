// The CONFIG.INI that ships (data/CONFIG.INI) against what the program reads: every key any
// reader asks CONFIG.INI for is named there with the default the reader passes, and every key
// named there is one the program reads. The reads are collected from the readers themselves, as
// the program runs them: the start-up reading, and the reads that wait for their command.
#include "shell_fixture.h"

#include "bom/print/remembered_print_options.h"
#include "framework/app/afx_app.h"
#include "framework/app/afx_hook.h"
#include "framework/app/ini_locations.h"
#include "import/aliases/component_alias_ini.h"
#include "platform/ini_file.h"

#include <QFileDialog>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace tsx {
namespace {

// Sections and keys match without regard to case, as the reader matches them.
std::string Folded(const std::string& name)
{
  return QString::fromStdString(name).toLower().toStdString();
}

using TKey = std::pair<std::string, std::string>; // folded section, folded key
struct TRead
{
  std::string Section, Key, Default; // as the reader spelt them
};
using TReads = std::map<TKey, TRead>;

std::string ShippedConfigPath()
{
  return TSX_FIXTURES "/../../../data/CONFIG.INI";
}

class ShippedConfigTest : public ShellFixture
{
protected:
  // Every read of the program folder's CONFIG.INI from the start of the main window through the
  // reads that wait for their command (the print dialog's remembered options, a file dialog's
  // start folder).
  TReads ProgramReads()
  {
    TReads reads;
    std::string conflicts;
    const std::string config = ConfigIniPath();
    TIniReadObserver previous = SetIniReadObserver([&](const TIniRead& r) {
      if (r.File != config) return;
      const TKey key{Folded(r.Section), Folded(r.Key)};
      const auto [it, added] = reads.emplace(key, TRead{r.Section, r.Key, r.Default});
      if (!added && it->second.Default != r.Default)
        conflicts += "[" + r.Section + "] " + r.Key + " read with defaults " +
                     it->second.Default + " and " + r.Default + "\n";
    });
    Start({});
    // The start-up reading runs once per process; the main window's tests before this one may
    // have had it.
    LoadConfigOptions();
    ResolveUserIniPath();
    InitPrintOptions();
    ReadRememberedPrintOptions(TIniFile(config));
    QFileDialog dialog;
    ApplicationHook().BeforeOpenDialog(&dialog, "", "");
    SetIniReadObserver(std::move(previous));
    EXPECT_EQ(conflicts, "") << "one key, one built-in value";
    return reads;
  }
};

TEST_F(ShippedConfigTest, NamesEveryKeyTheProgramReadsWithItsBuiltInValue)
{
  const TReads reads = ProgramReads();
  // The sections the start-up table names, or the collection missed the readers installed later.
  for (const char* section : {"General", "Editing", "DefaultSettings", "AutoRoute", "RuvirIruvi",
                              "Library", "Circuit Diagram"}) {
    SCOPED_TRACE(section);
    EXPECT_TRUE(std::any_of(reads.begin(), reads.end(),
                            [&](const auto& r) { return r.first.first == Folded(section); }))
        << "no reader of this section ran";
  }
  const TIniFile shipped(ShippedConfigPath());
  ASSERT_TRUE(shipped.SectionExists("General")) << ShippedConfigPath();
  for (const auto& [key, read] : reads) {
    SCOPED_TRACE("[" + read.Section + "] " + read.Key);
    // The component aliases keep only what the user changed of the built-in ones: the shipped
    // file changes nothing.
    if (key.first == Folded(CrocodileClipsComponentsSection)) continue;
    if (!shipped.ValueExists(read.Section, read.Key)) {
      ADD_FAILURE() << "the shipped file leaves out a key the program reads (built-in "
                    << read.Default << ")";
      continue;
    }
    EXPECT_EQ(shipped.ReadString(read.Section, read.Key, "?"), read.Default)
        << "the shipped value differs from the built-in one";
  }
}

TEST_F(ShippedConfigTest, NamesOnlyKeysTheProgramReads)
{
  const TReads reads = ProgramReads();
  const TIniFile shipped(ShippedConfigPath());
  const auto sections = shipped.ReadSections();
  ASSERT_FALSE(sections.empty()) << ShippedConfigPath();
  for (const std::string& section : sections)
    for (const std::string& key : shipped.ReadSection(section)) {
      SCOPED_TRACE("[" + section + "] " + key);
      EXPECT_TRUE(reads.count({Folded(section), Folded(key)}))
          << "nothing reads this key: a misspelt or stale name";
    }
}

} // namespace
} // namespace tsx
