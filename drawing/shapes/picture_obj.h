#pragma once
// A bitmap or a placeable Windows metafile placed in a document, stretched to its bounds. Its
// graphic is kept as the bytes its record carries; a graphic that cannot be drawn shows as a red
// crossed box.
#include "framework/document/document_obj.h"
#include "framework/stream/stream_picture.h"

#include <QImage>

#include <memory>
#include <optional>
#include <string>

namespace tsx {

constexpr uint16_t PictureObjClassId = 0x03F2;

struct TMetafileContents;

class TStdPictureObj : public TAfxDocumentObj
{
  TSX_PERSISTENT(TStdPictureObj, TAfxDocumentObj)

public:
  TStdPictureObj();
  ~TStdPictureObj() override;

  TAfxPicture Picture;

  // The graphic replaced; the bounds are left as they are.
  void SetPicture(TAfxPicture picture);
  // The bitmap as drawn (null for a metafile or undecodable bytes).
  const QImage& Bitmap() const;
  // The metafile's records; nil for a bitmap. Raises ETsxError for a metafile that is damaged.
  const TMetafileContents* Metafile() const;

  void Load(TStream& s) override;
  void Store(TStream& s) override;
  void StoreCopy(TStream& s) override;
  void LoadCopy(TStream& s) override;
  void FreeData() override;
  void Draw(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
            int layer) override;
  void DrawToPicture(TCanvas& canvas, TAfxDocumentView* view, uint8_t mode, const TRect& r,
                     int layer) override;
  THandleSet GetHandles() override { return BoxHandles(); }
  std::string GetKindName() override;

private:
  void ForgetDecoded();
  mutable std::optional<QImage> bitmap_;
  mutable std::unique_ptr<TMetafileContents> metafile_;
};

// Where new pictures go in the view: the document point of its client's top-left, on the grid,
// never negative.
TPoint PictureInsertOrigin(const TAfxDocumentView* view);

// Pictures not yet in a document, at PictureInsertOrigin of the active view, on the hook's
// picture layer. Each raises ETsxError when the data is no graphic of its kind.
// A .bmp (or any image Qt reads) or placeable .wmf file, told apart by its extension; the path is
// used whole.
std::unique_ptr<TStdPictureObj> CreatePictureFromFile(const std::string& fileName);
std::unique_ptr<TStdPictureObj> CreatePictureFromBitmap(const QImage& bitmap);
// A placeable metafile's bytes; the scaled form multiplies its size by numerator / denominator.
std::unique_ptr<TStdPictureObj> CreatePictureFromMetafile(const std::vector<uint8_t>& metafile);
std::unique_ptr<TStdPictureObj>
CreatePictureFromMetafileScaled(const std::vector<uint8_t>& metafile, int numerator,
                                int denominator);

} // namespace tsx
