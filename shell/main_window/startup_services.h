#pragma once
// What the main window's start-up and shutdown ask of the program's other parts: the splash
// window, toolbars and menus, their stored availability and positions, the parts bin's
// libraries, tips, the supplier database and the exchange-file import (the import layer's
// ImportDesignAndMake). Each entry does the least that lets the program start and run until its
// own part fills it in.
#include "import/design_and_make/design_and_make_import.h"
#include "library/manager/library_manager.h"
#include "library/parts_bin/item_caches.h"
#include "library/parts_bin/parts_bin.h"
#include "shell/presentation/splash_window.h"

#include <string>

namespace tsx {

class TMainForm;

// The form that owns the shared pop-up menus and image lists.
void CreateResourceForm();
// The toolbars' buttons and the menus, and the stored availability and positions.
void InitToolbarsAndMenus(TMainForm& form);
void ApplyStoredAvailability();
// From CONFIG.INI, into the main window; SaveToolbarPositions writes them there as the window
// closes, when the file exists and can be written.
void LoadToolbarPositions();
void SaveToolbarPositions();

// The parts bin's side of the start-up and the shutdown: the hand-over, the Library menu's
// entries and the tiles' pop-up menus (parts_bin_commands.cpp); the listed libraries, the combo
// and the caches are the library's own (library/manager, library/parts_bin).
void HandOverPartsBinControls(TMainForm& form);
void BuildLibraryMenu();
void SetPartsBinPopups();

// The number of the next tip of the day, from the user INI.
void ReadTipIndex();
// The tip of the day at the first idle moment with a document window.
void RequestTipOfTheDay();
// The tip has been asked for and not shown yet.
bool TipOfTheDayPending();
// Answers whether the tip was asked for, and forgets the request.
bool TakeTipOfTheDayRequest();
void ReadSupplierDatabase();


} // namespace tsx
