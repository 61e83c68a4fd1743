// The Edit Polygon dialog driven as a user would: it shows the polygon's choices, the pictures
// pick a style, a double click confirms, and OK stores one undo step only when something changed.
#include "drawing/groups/group_classes.h"
#include "drawing/shapes/polygon_obj.h"
#include "drawing/shapes/ui/edit_polygon_form.h"
#include "framework/document/test_objects.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace tsx {
namespace {

// Builds a page that holds one open polygon of three nodes, then tests the dialog in two halves.
// The first half clicks the form's pictures and reads back which choice is checked; the second
// calls ApplyPolygonChoices directly and looks at the polygon, the undo buffer and the Modified
// flag. Both tests construct their own fixture, so no undo step or flag carries over from one to
// the other.
struct TPolygonFormFixture : TDocFixture
{
  TAfxPolygonObj* polygon;
  TPolygonFormFixture()
  {
    RegisterGroupClasses();
    auto p = std::make_unique<TAfxPolygonObj>();
    p->CreatePolygon({0, 0}, {100, 0});
    p->AddNode({50, 80});
    p->UpdateBoundsFromNodes();
    polygon = static_cast<TAfxPolygonObj*>(doc->AddObjectToPage(&page(), std::move(p)));
    doc->Modified = false;
  }
};

TEST(EditPolygonForm, ShowsThePolygonsChoicesAndThePicturesPickAStyle)
{
  TPolygonFormFixture f;
  // The fixture's polygon starts with EditNodes set, so it is cleared here to see the form show
  // that choice unchecked.
  f.polygon->EditNodes = 0;
  TEditPolygonForm form(*f.polygon);
  form.setModal(true); // as exec shows it
  form.show();
  EXPECT_EQ(form.windowTitle(), "Edit Polygon");
  EXPECT_TRUE(form.optOpen->isChecked());
  EXPECT_FALSE(form.optClosed->isChecked());
  EXPECT_FALSE(form.optEditNodes->isChecked());
  QTest::mouseClick(form.i2, Qt::LeftButton);
  EXPECT_TRUE(form.optClosed->isChecked());
  QTest::mouseClick(form.i1, Qt::LeftButton);
  EXPECT_TRUE(form.optOpen->isChecked());
  // The click on i1 just before left Open checked, so Closed at the end can only come from this
  // double click.
  QTest::mouseDClick(form.i2, Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted) << "a double click on a picture acts as OK";
  EXPECT_TRUE(form.optClosed->isChecked());
}

TEST(EditPolygonForm, OkStoresOneUndoStepOnlyForAChange)
{
  TPolygonFormFixture f;
  // The last two arguments are the edit-nodes and closed choices. True and false are what the
  // polygon already holds, so the call returns false; the later call flips both.
  EXPECT_FALSE(ApplyPolygonChoices(*f.polygon, nullptr, true, false));
  EXPECT_FALSE(f.doc->UndoBuffer.HasImage()) << "nothing changed, no undo step";
  EXPECT_FALSE(f.doc->Modified);

  EXPECT_TRUE(ApplyPolygonChoices(*f.polygon, nullptr, false, true));
  EXPECT_TRUE(f.polygon->Closed);
  EXPECT_FALSE(f.polygon->EditNodes);
  EXPECT_TRUE(f.doc->Modified);
  ASSERT_TRUE(f.doc->UndoBuffer.HasImage());
  EXPECT_EQ(f.doc->UndoBuffer.Caption, "Edit Polygon");
  ASSERT_TRUE(PerformUndo(f.doc->UndoBuffer));
  // The polygon is fetched from the page again, so the checks hold even if undo has put a new
  // object there.
  auto* back = dynamic_cast<TAfxPolygonObj*>(f.page().Objects.at(0).get());
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->Closed) << "undo gives back the open polygon";
  EXPECT_TRUE(back->EditNodes);
}

} // namespace
} // namespace tsx
