#pragma once
// A library's own window: its items as tiles, a Library menu for the library and an Item menu
// for the selected item. It frees itself when closed; a window whose library is gone keeps no
// link to it.
#include <QMainWindow>

#include <vector>

class QAction;
class QMenu;
class QScrollArea;

namespace tsx {

class TAfxLibrary;
class TAfxLibraryControl;

class TAfxLibraryForm : public QMainWindow
{
  Q_OBJECT

public:
  explicit TAfxLibraryForm(TAfxLibrary* library, QWidget* parent = nullptr);
  ~TAfxLibraryForm() override;

  TAfxLibrary* Library; // nil once the library has been deleted
  bool FirstShow = true;

  QScrollArea* LibraryScrollBox;
  QMenu* LibraryMenu;
  QAction* LibraryExport;
  QAction* LibraryDelete;
  QAction* LibraryEditTitle;
  QAction* LibraryUpdatePrices;
  QMenu* LibraryTools;
  QAction* LibraryToolsInfo;
  QAction* LibraryToolsNewFmt;
  QAction* LibraryToolsNewFmtAll;
  QAction* LibraryToolsUpdateSym;
  QAction* LibraryCloseBar;
  QAction* LibraryClose;
  QMenu* ItemMenu;
  QAction* ItemOpen;
  QAction* ItemCopy;
  QAction* ItemInfo;
  QAction* ItemPad;
  QAction* ItemAdd;
  QAction* ItemClone;
  QAction* ItemUpdate;
  QAction* ItemDelete;

  // One tile per item in index order, the selected item's marked.
  void FillTiles();
  const std::vector<TAfxLibraryControl*>& Tiles() const { return Tiles_; }
  // The library is being freed: the window lets go of it and of its tiles, and closes.
  void LibraryGone();
  void UpdateCaption();

  // The menus' enabling as each menu opens.
  void LibraryMenuPopup();
  void ItemMenuPopup();

  void LibraryExportClick();
  void LibraryDeleteClick();
  void LibraryEditTitleClick();
  void LibraryUpdatePricesClick();
  void LibraryToolsInfoClick();
  void LibraryToolsNewFmtClick();
  void LibraryToolsNewFmtAllClick();
  void LibraryToolsUpdateSymClick();
  void ItemOpenClick();
  void ItemCopyClick();
  void ItemInfoClick();
  void ItemPadClick();
  void ItemAddClick();
  void ItemCloneClick();
  void ItemUpdateClick();
  void ItemDeleteClick();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildMenus();
  void DestroyTiles();
  void CheckMenuEntry(bool checked);
  // The selected item when it belongs to this window's library.
  bool OwnItemSelected() const;
  QWidget* Client;
  QWidget* TileParent;
  std::vector<TAfxLibraryControl*> Tiles_;
};

} // namespace tsx
