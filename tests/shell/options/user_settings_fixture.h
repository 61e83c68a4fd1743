#pragma once
// What the user settings tests share: an Options folder in the test's program folder, setting
// files written into it as another program (or a teacher's editor) would, and the list's titles.
#include "shell/templates/templates_fixture.h"

#include "shell/options/user_setting_list.h"

#include <QDir>
#include <QFile>

#include <string>
#include <vector>

namespace tsx {

// The titles of the list, in its order.
inline std::vector<std::string> SettingTitles()
{
  std::vector<std::string> out;
  for (const TOptionsItem& item : UserSettingList())
    out.push_back(item.Title);
  return out;
}

class UserSettingsFixture : public ShellFixture
{
protected:
  void SetUp() override
  {
    ShellFixture::SetUp();
    UserSettingList().clear();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Folder())));
  }
  void TearDown() override
  {
    UserSettingList().clear();
    ShellFixture::TearDown();
  }

  std::string Folder() const { return ProgramDir() + "/Options"; }
  std::string PathOf(const std::string& name) const { return Folder() + "/" + name; }

  // A setting file of the given [Export] section and further text, in the file's own bytes.
  std::string WriteSetting(const std::string& name, const std::string& title,
                           const std::string& description, const std::string& rest = "",
                           const std::string& id = UserSettingId)
  {
    return WriteBytes(name, "[Export]\r\nID=" + id + "\r\nTitle=" + title +
                                "\r\nDesc=" + description + "\r\n" + rest);
  }

  std::string WriteBytes(const std::string& name, const std::string& bytes)
  {
    const std::string path = PathOf(name);
    QFile f(QString::fromStdString(path));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(f.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    return path;
  }
};

} // namespace tsx
