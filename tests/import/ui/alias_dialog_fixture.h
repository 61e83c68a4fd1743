#pragma once
// The import's alias dialogs' tests: a registry of test kinds whose own alias records hold their
// built-in aliases, and clicks on the rows of the dialogs' lists where a user aims.
#include "conversion_dialog_fixture.h"
#include "import/aliases/component_alias_ini.h"
#include "import/aliases/component_list.h"
#include "platform/ini_file.h"
#include "tests/import/aliases/alias_test_kinds.h"

#include <QTreeWidget>

#include <memory>

namespace tsx {

class AliasDialogFixture : public ConversionDialogFixture
{
protected:
  void SetUp() override
  {
    ConversionDialogFixture::SetUp();
    // Terminal counts as the kinds have them: the AND gate and the NPN transistor 3, the decade
    // counter 13 (one gate a package), and a kind without a built-in choice.
    Add("AND", "AND Gate", 3, 26);
    Add("NPN", "NPN Transistor", 3, 74);
    Add("Counter10B", "Decade Counter", 13, 38);
    kinds.push_back(std::make_unique<TTestPartClass>(
        1, [](TImportComponentAliasData& a) { a.SetAliasName("Inductor"); }));
    list.Add("Inductor", "Inductor", kinds.back().get());
    LoadComponentAliases(TIniFile(dir.filePath("none.ini").toStdString()), true, list);
  }

  void Add(const char* keyword, const char* name, int terminals, int kindId)
  {
    kinds.push_back(std::make_unique<TTestPartClass>(terminals, kindId));
    list.Add(keyword, name, kinds.back().get());
  }
  // The kind's own record, which the conversion reads.
  TImportComponentAliasData& Own(const char* keyword) const
  {
    return *list.FindKeyword(keyword)->PartClass->AliasData();
  }
  int RowOf(const char* keyword) const
  {
    for (size_t i = 0; i < list.Count(); ++i)
      if (list.Item(i).Keyword == keyword) return int(i);
    return -1;
  }

  std::vector<std::unique_ptr<TTestPartClass>> kinds;
  TImportComponentList list;
};

// The middle of a row's cell in `column`, or `x` pixels from the row's left edge.
inline QPoint RowPoint(QTreeWidget& list, int row, int x = -1)
{
  const QRect r = list.visualItemRect(list.topLevelItem(row));
  return {x >= 0 ? r.left() + x : r.left() + 60, r.center().y()};
}
inline void ClickRow(QTreeWidget& list, int row, int x = -1)
{
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowPoint(list, row, x));
}
inline void DoubleClickRow(QTreeWidget& list, int row)
{
  const QPoint p = RowPoint(list, row);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, p);
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, p);
}

} // namespace tsx
