#pragma once
// The parts bin as the main window shows it: the library combo, the category button, the tiles
// in their scroll area and the preview image with the control behind it. The main window hands
// its controls over; this shows what the parts bin's rules decide and turns the user's choices
// (a combo entry, a click on the background) into those rules.
#include "library/parts_bin/parts_bin_display.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QScrollArea;
class QWidget;

namespace tsx {

class TAfxLibraryControl;

struct TPartsBinControls
{
  QScrollArea* area = nullptr; // the tiles' parent
  QComboBox* combo = nullptr;
  QAbstractButton* categoryButton = nullptr;
  QLabel* preview = nullptr;
  QWidget* previewBack = nullptr; // its colour frames the preview
  QMenu* librariesMenu = nullptr; // Library > Libraries
  QAction* noLibraryItem = nullptr;
};

class TPartsBinWidgets : public QObject, public TPartsBinDisplay
{
  Q_OBJECT
public:
  explicit TPartsBinWidgets(const TPartsBinControls& controls);
  ~TPartsBinWidgets() override;

  // What each new tile does with a mouse press and with a drag over it (the drag's handlers).
  std::function<void(TAfxLibraryControl&)> TileCreated;

  const std::vector<TAfxLibraryControl*>& Tiles() const { return tiles_; }
  QWidget* TileParent() const { return container_; }

  void ShowLibraryCombo(const std::vector<TAfxLibrary*>& libraries, bool anyListed) override;
  void SelectComboLibrary(TAfxLibrary* library) override;
  void BuildTiles(TAfxLibrary* library) override;
  void MarkTile(TAfxLibraryItem& item, bool selected) override;
  void ShowPreview(const QImage* image, TColor background) override;
  void InvalidateThumbnails() override;
  void RepaintTiles() override;
  void BuildLibraryMenu() override;
  void FreezeTiles(bool frozen) override;

protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  void ComboChosen(int index);
  void DestroyTiles();

  TPartsBinControls controls_;
  QPointer<QWidget> container_;
  std::vector<TAfxLibraryControl*> tiles_;
  std::vector<TAfxLibrary*> comboLibraries_;
  std::vector<QAction*> menuEntries_;
  bool filling_ = false;
};

} // namespace tsx
