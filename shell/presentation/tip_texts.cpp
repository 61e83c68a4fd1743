/*
 * Holds the tips in a constant table and gives them out by number. A tip's number is simply its
 * position in the table, so a lookup is one range test and one index, with no search and no state.
 * GetTipText copies the chosen text into a string of the caller's, while the table itself lasts
 * for the whole run. The tip window asks for a number, converts the bytes it gets to Unicode and
 * shows them as plain text, so the line feeds and quotation marks in a tip appear as they are
 * written here.
 */
#include "shell/presentation/tip_texts.h"

#include <array>

namespace tsx {

namespace {

// The array has LastTipNumber + 1 = 70 places, for tips 0 to 69. One tip too many does not
// compile, but one too few does: the places left over hold null pointers, from which GetTipText
// must not build a string. Change LastTipNumber together with the table. Neighbouring literals
// join with nothing between them, so a piece that ends inside a sentence needs its closing space,
// as in "Choose Delete from " before "the Design menu.". A comma lost between two tips joins them
// as well and moves each later tip down by one number.
const std::array<const char*, LastTipNumber + 1> Tips = {
    // 0
    "The Delete tool allows you easily remove items from the circuit. Choose Delete from "
    "the Design menu.",
    // 1
    "You can adjust the angle at which tracks are placed by choosing from the Design | "
    "Layout | Mode menu.",
    // 2
    "You can change the drawing cursor by choosing Editing & Design from the Options | "
    "Customize menu.",
    // 3
    "When selecting and moving a component, any connected tracks will stay attached.",
    // 4
    "The Style toolbar allows you to look at a circuit in different ways.",
    // 5
    "The RuvirIruvi tool intelligently places tracks on a circuit. Choose RuvirIruvi "
    "from the Design | Layout menu.",
    // 6
    "You can specify whether or not diagonal tracks are placed by the auto router by "
    "choosing Auto Route from the Options | Customize menu.",
    // 7
    "The VazarAdiro tool allows you to model a circuit board. Choose VazarAdiro from the "
    "Design | Layout menu.",
    // 8
    "You can change the style and/or colour of a text label by first selecting the item "
    "and then choosing Font from the Edit | Properties menu.",
    // 9
    "Text placed on the under-side of a PCB needs to be reversed (mirrored) so that it "
    "comes out the right way round when the PCB is eventually made.",
    // 10
    "Clicking on the Print button will automatically print the PCB artwork ready for "
    "producing the etched PCB.",
    // 11
    "You can set the default settings for the Crocodile Clips importer by choosing "
    "Crocodile Clips from the Options | Customize menu.",
    // 12
    "You can alter the screen layout of Tessarix by choosing User Settings from the File "
    "menu.",
    // 13
    "The VazarAdiro changes its appearance depending on the style being used.",
    // 14
    "The library item copy command can be used for copying items into the custom parts "
    "bin from other libraries.",
    // 15
    "An image of the circuit can be transferred to another application, such as a word "
    "processor, via the Clipboard using the Copy and Paste commands in the Edit menu.",
    // 16
    "You can preview the PCB artwork by choosing Style from the View menu and selecting "
    "a suitable artwork style from the list.",
    // 17
    "Clicking with the right mouse button on a button in the Layers toolbar brings up a "
    "popup menu giving quick access to various layer commands.",
    // 18
    "You can align an item onto the grid by choosing Pull onto Grid from the Edit | "
    "Arrange menu.",
    // 19
    "You can merge two circuits together by choosing File from the Design | Insert menu.",
    // 20
    "You can resize the parts bin by dragging its splitter bar (the thin vertical bar "
    "separating the parts bin from the rest of the Tessarix window).",
    // 21
    "The width of every track on the circuit can be easily changed by pressing Ctrl+A "
    "(or choosing Select All from the Edit menu) before changing the track width.",
    // 22
    "You can adjust the width of a column in the Bill of Materials spreadsheet by "
    "dragging the vertical line in the column header (the grey area showing the column "
    "letter).",
    // 23
    "Holding down the Ctrl key whilst pressing a button in the Layers toolbar allows you "
    "to quickly place the currently selected items on that layer.",
    // 24
    "The 'quick draw' mode allows you to speed up the display of large or complicated "
    "circuits. Press Ctrl+Q or choose Quick Draw from the View | Display menu.",
    // 25
    "You can draw a square or circle by holding down the Ctrl key when drawing either a "
    "rectangle or an ellipse.",
    // 26
    "When laying out a PCB, it often helps to rotate components.",
    // 27
    "You can determine which PCB symbols are made available for each Crocodile Clips "
    "component by choosing Crocodile Clips from the Options | Customize menu.",
    // 28
    "You can quickly open one of the last circuits you have worked on by choosing it "
    "from the bottom of the File menu.",
    // 29
    "You can double-click on a track to add a bend (referred to in Tessarix as a "
    "\"node\").",
    // 30
    "Templates are pre-drawn files which can be used as a basis for new circuits. They "
    "are ideal for providing a starting point for tutorial or project work.",
    // 31
    "You can add summary information for a circuit by choosing Circuit Info from the "
    "File menu.",
    // 32
    "You can select more than one item on the circuit by holding down the Shift key "
    "whilst clicking on each additional item.",
    // 33
    "The size of the alignment grid can be changed by choosing Grid/Snap from the Design "
    "menu.",
    // 34
    "You can find out which layer an item is on by moving the pointer over the item (in "
    "selection mode) and then looking at the status bar.\n\nThis does not apply to "
    "groups or symbols.",
    // 35
    "You can reverse the last command by choosing Undo from the Edit menu.",
    // 36
    "The format of the data exported from the Bill of Materials spreadsheet is "
    "determined by the Export Format option available by choosing Bill of Materials from "
    "the Options | Customize menu.",
    // 37
    "Most PCB components have their pins spaced 0.1\" apart.",
    // 38
    "You can remove the effects of rotation from an item by selecting an orientation of "
    "0\xB0"" (from the Edit | Transform | Orientation menu).",
    // 39
    "All items on a given layer are always drawn above any items on an underlying layer "
    "regardless of the Send to Back and Bring to Front commands.",
    // 40
    "You can draw a circular arc or chord by holding down the Ctrl key when drawing the "
    "shape.",
    // 41
    "Clicking the right mouse button over most items in Tessarix brings up a shortcut "
    "'popup' menu giving quick access to any related commands.",
    // 42
    "The active layer determines on which layer any newly- drawn items are placed.",
    // 43
    "You can create your own templates by choosing Templates from the Options | "
    "Customize menu.",
    // 44
    "You can remove the effects of any previous mirroring commands by choosing Clear "
    "Transformations from the Edit | Transform menu.",
    // 45
    "You can create backups of important component libraries by using the library import "
    "and export commands.",
    // 46
    "Items can be locked so they cannot be moved or resized. Choose Lock from the Edit | "
    "Arrange menu.",
    // 47
    "An imported graphic is always initially placed on the Graphic Backdrop layer. To "
    "place it on another layer, select the graphic and then choose the required layer "
    "from the Edit | Arrange | Send to Layer menu.",
    // 48
    "Groups are collections of items that are combined and treated as a single item.",
    // 49
    "Flattening a track removes any bends (or \"nodes\") from a given track.\n\nClick "
    "the right mouse button on a track and choose Flatten Track from the Edit Nodes "
    "submenu",
    // 50
    "You can place an item on a different layer by first selecting the item and then "
    "choosing the required layer from the Edit | Arrange | Send to Layer menu.",
    // 51
    "You can change the default track width (ie. the width given to any newly-layed "
    "tracks) by changing the track width when no tracks are actually selected.",
    // 52
    "Clicking the right mouse button over the Bill of Materials spreadsheet allows you "
    "to decide exactly which columns are shown (and subsequently exported).",
    // 53
    "You can double-click on a symbol on the circuit to change its details.",
    // 54
    "Breaking a track can be useful for \"necking\" (ie. changing the track width) when "
    "running a track through, for example, the pins of an IC.\n\nClick the right mouse "
    "button over a track node and choose Break Track from the Edit Nodes submenu.",
    // 55
    "The Layers toolbar provides quick access to the layer commands.",
    // 56
    "Styles are a powerful Tessarix feature that greatly simplifies the process of "
    "viewing the circuit. You can, for example, look at a real-world view of the circuit "
    "or preview the PCB artwork.\n\nChoose Style from the View menu.",
    // 57
    "You can restore the default origin by choosing Reset Origin to (0,0) from the View "
    "| Co-ordinates menu.",
    // 58
    "You can use the freehand drawing tool to add flying leads.",
    // 59
    "Each PCB component is created as a symbol. A symbol is a collection of items, "
    "similar to a group, that are treated as a single item. In addition, symbols can be "
    "given names, values and costs so that they appear on the Bill of Materials "
    "spreadsheet.",
    // 60
    "Double-clicking on the Text Tool button allows you to quickly change the text style "
    "and colour.",
    // 61
    "You can adjust the angles of an arc or chord by dragging either of the two handles "
    "radiating from the centre of the shape when it is selected.",
    // 62
    "The custom parts bin is a library that has been created solely for the purpose of "
    "holding those components you regularly use.",
    // 63
    "Access to Tessarix's options can be protected by a password. To set or remove a "
    "password, choose Password from the Options menu.",
    // 64
    "You can move an item behind all other items on the same layer by choosing Send to "
    "Back from the Edit | Arrange menu.",
    // 65
    "Double-clicking on a polygon allows it to be modified.",
    // 66
    "You can prevent any changes being made to the library by choosing Library from the "
    "Options | Customize menu and enabling the Lock Library Against Changes check box in "
    "the window that appears.",
    // 67
    "Pins are used to determine the logical position of each component pin in a symbol.",
    // 68
    "Surface Mount components are used on modern PCBs to reduce manufacturing costs. "
    "Components are mounted on the surface of the PCB rather than having pins going "
    "through the board.",
    // 69
    "You can move an item in front all other items on the same layer by choosing Bring "
    "to Front from the Edit | Arrange menu.",
};

} // namespace

// Returns bytes in Windows-1252, not UTF-8, so a caller has to decode them before display. The
// difference shows in tip 38, whose degree sign is the single byte \xB0; the literal is closed
// right after that escape, because a hex escape takes in whatever hex digits follow it. Tips 34,
// 49, 54 and 56 contain two line feeds, which a caller must keep to show their second paragraph
// apart. An empty result means that the number lies outside the table.
std::string GetTipText(int number)
{
  // Both bounds are tested before the index is formed, because operator[] of std::array checks
  // nothing and size_t(-1) would be a huge position. So -1 fails the first test and 70 the second,
  // and both give the empty text, while 0 and 69 reach the first and the last tip. The two
  // branches meet as const char*, and the string is built from that pointer on return; this is why
  // a place in the table may not be null.
  return number >= 0 && number <= LastTipNumber ? Tips[size_t(number)] : "";
}

} // namespace tsx
