#pragma once
// Pictures of a document's page drawn by the objects' own drawing code: a bitmap of the whole
// page scaled to fit a size, the parts bin's and template list's thumbnails, and a metafile of all
// or only the selected objects for the clipboard and for export.
#include "framework/document/afx_metafile.h"
#include "platform/types.h"

#include <QImage>

#include <memory>

namespace tsx {

struct TAfxClass;
class TAfxDocument;
class TAfxDocumentView;

struct TPageImageState
{
  // True while CreateMetafile records; object kinds that draw differently into metafiles test it.
  bool MakingMetafile = false;
  // While DrawPageImage draws: the opposite of the new-shell look; text objects test it.
  bool DrawingPageImage = false;
  // The background of the last thumbnail; the parts bin draws its thumbnails on it.
  TColor ThumbnailBackground = 0x00FFFFFF;
  // Objects of this class (the text object's, set by the text module) count for the bounds of a
  // picture with only the top five eighths of their rectangle.
  const TAfxClass* TextClass = nullptr;
};

TPageImageState& PageImageState();

// Sizes the bitmap and draws the page's objects into it, scaled so that they fit the limits
// (pixels) unless that would take the zoom below 3 %; never above 400 %. A page without objects
// gives a 1 x 1 image.
void DrawPageImage(TAfxDocument& doc, QImage& bitmap, int heightLimit, int widthLimit);
// As DrawPageImage with the thumbnail rules: line widths count for the bounds, the zoom stays at
// 5 % or more, the view is the active view's or the application's display style, and the
// background is the view's page colour.
void CreateThumbnail(TAfxDocument& doc, QImage& bitmap, int heightLimit, int widthLimit);
// The first page as the view shows it, at the view's zoom, for export: the bounds unite every
// object's rectangle grown on each side by its line width, for objects that draw on a pass the
// view shows; the view's page colour lies behind them. False (the bitmap untouched) when no
// object draws on a shown pass.
bool DrawViewBitmap(TAfxDocument& doc, TAfxDocumentView& view, QImage& bitmap);
// All objects shown in the active view, or only its selected ones, recorded in units of 1/100
// inch; nil without an active view. The active view's zoom is restored in every case.
std::unique_ptr<TAfxMetafile> CreateMetafile(TAfxDocument& doc, bool selectedOnly);

} // namespace tsx
