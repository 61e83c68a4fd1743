// The menu registry against the running window: every menu, pop-up and item it lists is one the
// window's menus hold, in the dialog's order, and each pop-up shows what its entry lets it.
#include "shell_fixture.h"

#include "framework/controls/menu_options.h"
#include "shell/options/menu_registry.h"

#include <QMenu>

#include <string>
#include <vector>

namespace tsx {
namespace {

using MenuRegistryTest = ShellFixture;

TEST_F(MenuRegistryTest, EveryItemOfTheTableIsOneTheWindowsMenusHold)
{
  Start({"-e"});
  std::string missing;
  for (const std::string& item : UnregisteredMenuItems())
    missing += "\n  " + item;
  EXPECT_TRUE(missing.empty()) << "names the menus do not hold:" << missing;
  const std::vector<TAfxOptionsMenuDetails*>& records = MenuDetailsList();
  ASSERT_EQ(records.size(), MenuRegistryTable().size());
  for (size_t i = 0; i < records.size(); ++i) {
    const TMenuRegistryEntry& e = MenuRegistryTable()[i];
    SCOPED_TRACE(e.Name);
    EXPECT_EQ(records[i]->Name, e.Name) << "registered in the table's order";
    EXPECT_EQ(records[i]->IsPopup, e.Popup);
    EXPECT_EQ(records[i]->Hideable, e.Hideable);
    EXPECT_TRUE(e.Popup ? records[i]->PopupMenu != nullptr : records[i]->MenuItem != nullptr);
    ASSERT_EQ(records[i]->Items.size(), e.Items.size());
    for (size_t k = 0; k < e.Items.size(); ++k) {
      EXPECT_EQ(records[i]->IsSubItem[k], e.Items[k][0] == '>') << e.Items[k];
      EXPECT_TRUE(records[i]->Available[k]) << e.Items[k] << " starts available";
    }
  }
}

} // namespace
} // namespace tsx
