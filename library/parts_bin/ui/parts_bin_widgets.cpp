/*
 * Shows the parts bin's libraries, tiles, preview and menu in the controls handed over by the main
 * window, and turns the user's choices into calls on the parts bin and the library windows. Combo
 * entries run parallel to comboLibraries_, so a chosen index leads straight back to its library.
 * Tiles and menu entries are thrown away and built anew rather than updated one by one. Any of the
 * controls may be null, and the methods then skip the work that needs it.
 */
#include "library/parts_bin/ui/parts_bin_widgets.h"

#include "framework/app/afx_hook.h"
#include "framework/controls/menu_options.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/parts_bin.h"
#include "library/parts_bin/ui/library_control.h"
#include "platform/text_codec.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace tsx {

namespace {

QColor Rgb(TColor c)
{
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Ampersands in a title show as themselves in a menu.
QString MenuText(const std::string& title)
{
  return StringToQString(title).replace('&', "&&");
}

} // namespace

TPartsBinWidgets::TPartsBinWidgets(const TPartsBinControls& controls) : controls_(controls)
{
  if (QScrollArea* area = controls_.area) {
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The container keeps the size BuildTiles gives it, so the scroll range follows the number of
    // tiles.
    area->setWidgetResizable(false);
    container_ = new QWidget;
    container_->resize(LibraryTileWidth, 0);
    container_->installEventFilter(this);
    // The scroll area now owns the container; container_ is a QPointer and turns null when the
    // area destroys it.
    area->setWidget(container_);
  }
  // QComboBox sends activated only for the user's own choice, and also when the entry chosen is
  // the one already shown.
  if (controls_.combo)
    connect(controls_.combo, qOverload<int>(&QComboBox::activated), this,
            &TPartsBinWidgets::ComboChosen);
}

TPartsBinWidgets::~TPartsBinWidgets()
{
  DestroyTiles();
}

void TPartsBinWidgets::ShowLibraryCombo(const std::vector<TAfxLibrary*>& libraries, bool anyListed)
{
  comboLibraries_ = libraries;
  if (controls_.categoryButton) controls_.categoryButton->setEnabled(anyListed);
  QComboBox* combo = controls_.combo;
  if (!combo) return;
  filling_ = true;
  combo->clear();
  if (libraries.empty()) {
    combo->addItem("(None Available)");
    combo->setEnabled(false);
  } else {
    for (TAfxLibrary* library : libraries)
      combo->addItem(StringToQString(library->Title));
    combo->setEnabled(true);
  }
  filling_ = false;
}

void TPartsBinWidgets::SelectComboLibrary(TAfxLibrary* library)
{
  if (!controls_.combo || comboLibraries_.empty()) return;
  // A library that is not listed gives index -1, which leaves the combo with no entry selected.
  const auto at = std::find(comboLibraries_.begin(), comboLibraries_.end(), library);
  filling_ = true;
  controls_.combo->setCurrentIndex(at == comboLibraries_.end() ? -1
                                                               : int(at - comboLibraries_.begin()));
  filling_ = false;
}

void TPartsBinWidgets::ComboChosen(int index)
{
  // While "(None Available)" is shown comboLibraries_ is empty, so its index 0 fails the range
  // check.
  if (filling_ || index < 0 || size_t(index) >= comboLibraries_.size()) return;
  SetCurrentLibrary(comboLibraries_[size_t(index)], false);
}

void TPartsBinWidgets::DestroyTiles()
{
  // The tiles are the container's children: when the main window took it, they went with it.
  if (container_)
    for (TAfxLibraryControl* tile : tiles_)
      delete tile;
  // Cleared in both cases, so that no pointer stays behind to tiles destroyed along with the
  // container.
  tiles_.clear();
}

// Stacks the tiles without gaps in item order: the third one starts at 2 * 36 = 72. The old tiles
// go first, even when there is no library to show.
void TPartsBinWidgets::BuildTiles(TAfxLibrary* library)
{
  DestroyTiles();
  if (!container_) return;
  const int height = LibraryTileHeight;
  if (library) {
    tiles_.reserve(library->Items.size());
    int top = 0;
    for (const auto& item : library->Items) {
      auto* tile = new TAfxLibraryControl(item.get(), lvPartsBin, container_);
      tile->setGeometry(0, top, LibraryTileWidth, height);
      // The hook runs before the tile is shown, so its handlers are in place before the user can
      // press on it.
      if (TileCreated) TileCreated(*tile);
      tile->show();
      tiles_.push_back(tile);
      top += height;
    }
  }
  // Five tiles make the container 180 pixels high; a nil or empty library makes it 0, with nothing
  // to scroll.
  container_->resize(LibraryTileWidth, int(tiles_.size()) * height);
  container_->update();
}

void TPartsBinWidgets::MarkTile(TAfxLibraryItem& item, bool selected)
{
  // An item can have a tile in both views, and either may be missing. Only the parts bin's tile is
  // scrolled to: for one at y 72 the centre is 90 and the margin 18, which covers its full height.
  for (TAfxLibraryControl* tile : {item.PartsBinTile, item.WindowTile}) {
    if (!tile) continue;
    tile->SetSelected(selected);
    // Scrolled into view from above or below only: the tile is far wider than the viewport, and
    // showing the whole of it would scroll its name out at the left.
    if (selected && tile->ViewKind == lvPartsBin && controls_.area)
      controls_.area->ensureVisible(0, tile->y() + tile->height() / 2, 0, tile->height() / 2);
  }
}

void TPartsBinWidgets::ShowPreview(const QImage* image, TColor background)
{
  if (controls_.previewBack) {
    QPalette pal = controls_.previewBack->palette();
    pal.setColor(QPalette::Window, Rgb(background));
    controls_.previewBack->setPalette(pal);
    // A child widget does not paint its palette's Window colour by itself; auto-fill makes it do
    // so.
    controls_.previewBack->setAutoFillBackground(true);
  }
  if (!controls_.preview) return;
  if (image)
    controls_.preview->setPixmap(QPixmap::fromImage(*image));
  else
    controls_.preview->clear();
}

void TPartsBinWidgets::InvalidateThumbnails()
{
  // A tile whose TextLeft is still 0 has no thumbnail on show and will fetch one at its first
  // paint in that style.
  for (TAfxLibraryControl* tile : tiles_)
    if (tile->TextLeft > 0) tile->InvalidateThumbnail();
}

void TPartsBinWidgets::RepaintTiles()
{
  for (TAfxLibraryControl* tile : tiles_) {
    // Forgetting the column makes the next thumbnail paint measure it again, as the new thumbnail
    // may have another width.
    tile->TextLeft = 0;
    tile->update();
  }
}

void TPartsBinWidgets::BuildLibraryMenu()
{
  QMenu* menu = controls_.librariesMenu;
  for (QAction* entry : menuEntries_)
    delete entry;
  menuEntries_.clear();
  // The deleted actions are still named by their libraries, so the links are cleared for all
  // libraries, not just the current category's, and before the return for a missing menu.
  for (const auto& library : LibraryState().AllLibraries)
    library->MenuItem = nullptr;
  if (!menu) return;
  int number = 0;
  for (TAfxLibrary* library : LibrariesOfCategory(LibraryState().CurrentCategory)) {
    ++number;
    QString caption = MenuText(library->Title);
    // The first nine captions read "&1 Title" to "&9 Title" and the tenth "1&0 Title", with 0 as
    // its access key; later ones get no number.
    if (number <= 9)
      caption = QString("&%1 ").arg(number) + caption;
    else if (number == 10)
      caption = "1&0 " + caption;
    QAction* entry = menu->addAction(caption);
    entry->setStatusTip("Opens the '" + StringToQString(library->Title) + "' library");
    entry->setCheckable(true);
    entry->setChecked(library->Window != nullptr);
    // Window is read when the entry is chosen, not when it is built, so one entry both opens and
    // closes. It keeps a plain pointer to the library and must not outlive it.
    connect(entry, &QAction::triggered, this, [library](bool) {
      if (library->Window)
        LibraryWindows().CloseWindow(*library);
      else
        LibraryWindows().OpenWindow(*library);
    });
    library->MenuItem = entry;
    menuEntries_.push_back(entry);
  }
  if (controls_.noLibraryItem)
    controls_.noLibraryItem->setVisible(menuEntries_.empty() &&
                                        !MenuItemUnavailable(controls_.noLibraryItem));
}

// Calls are not counted: the first call with false turns redrawing on again, however many froze
// it.
void TPartsBinWidgets::FreezeTiles(bool frozen)
{
  if (!controls_.area) return;
  controls_.area->setUpdatesEnabled(!frozen);
  if (!frozen) controls_.area->update();
}

bool TPartsBinWidgets::eventFilter(QObject* watched, QEvent* e)
{
  // A press on a tile is handled by the tile and does not travel on to the container, so this sees
  // only presses on the background.
  if (watched == container_ && e->type() == QEvent::MouseButtonPress) {
    ApplicationHook().CloseDropDowns();
    ClearLibraryItemSelection();
    return true;
  }
  return QObject::eventFilter(watched, e);
}

} // namespace tsx
