#pragma once
// How the build hands the program its cursor pictures: one 32 x 32 PNG per cursor resource,
// named after the resource in lower case, with the hot spot kept in the PNG as the text "x y"
// under HotSpotKey. Header only: the build tool that draws the pictures writes them by the same
// names.
#include <QSize>

namespace tsx {

constexpr QSize CursorPictureSize(32, 32);
constexpr const char* CursorHotSpotKey = "HotSpot";
// The resource folder that holds the pictures.
constexpr const char* CursorPictureFolder = ":/cursors/";

} // namespace tsx
