/*
 * Announces the program's own copies on the system clipboard and decides what a paste may take. A
 * copy puts up a marker holding the process id, and a later query compares that marker with its
 * own. The objects themselves stay in the program's store, so both the store and the marker are
 * consulted before a private paste is offered. Failing that, the accepted foreign formats are
 * tried.
 */
#include "framework/app/private_clipboard.h"

#include "framework/app/clipboard_objects.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace tsx {

namespace {
TForeignFormats& Accepted()
{
  static TForeignFormats formats = AllForeignFormats;
  return formats;
}

bool HasSystemClipboard()
{
  // The cast gives null both for a missing application object and for one without a graphical
  // interface.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Nil without a graphical application (the model's tests), which has no system clipboard.
const QMimeData* ClipboardData()
{
  if (!HasSystemClipboard()) return nullptr;
  return QGuiApplication::clipboard()->mimeData();
}

// What the program's format carries: which process copied.
QByteArray PrivateMarker()
{
  return QByteArray::number(QCoreApplication::applicationPid());
}

// The program's format, and a picture drawn on first request.
class TPrivateMimeData : public QMimeData
{
public:
  explicit TPrivateMimeData(std::function<QImage()> picture) : picture_(std::move(picture))
  {
    setData(QLatin1String(PrivateClipboardMimeType), PrivateMarker());
  }
  QStringList formats() const override
  {
    QStringList list = QMimeData::formats();
    if (picture_) list << QStringLiteral("application/x-qt-image");
    return list;
  }
  bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }

protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override
  {
    if (mimeType != QLatin1String("application/x-qt-image") || !picture_)
      return QMimeData::retrieveData(mimeType, type);
    // A separate flag records the drawing, so a picture function that returned a null image is not
    // run again on the next request.
    if (!drawn_) {
      image_ = picture_();
      drawn_ = true;
    }
    if (image_.isNull()) return {};
    return QVariant(image_);
  }

private:
  std::function<QImage()> picture_;
  mutable QImage image_;
  mutable bool drawn_ = false;
};
} // namespace

TForeignFormats SetAcceptedForeignFormats(TForeignFormats formats)
{
  const TForeignFormats previous = Accepted();
  // Bits outside the known formats are dropped.
  Accepted() = formats & AllForeignFormats;
  return previous;
}

TForeignFormats AcceptedForeignFormats()
{
  return Accepted();
}

TForeignFormat FirstOfferedForeignFormat()
{
  const QMimeData* data = ClipboardData();
  if (!data) return ffNone;
  // An offered format that is not accepted is passed over: with text refused, a clipboard holding
  // text and a picture gives ffBitmap.
  const TForeignFormats accepted = Accepted();
  if ((accepted & ffText) && data->hasText()) return ffText;
  if ((accepted & ffBitmap) && data->hasImage()) return ffBitmap;
  if ((accepted & ffMetafile) && data->hasFormat(MetafileMimeType)) return ffMetafile;
  return ffNone;
}

void SetPrivateClipboardData(std::function<QImage()> picture)
{
  if (!HasSystemClipboard()) return;
  // The clipboard takes ownership of the data object.
  QGuiApplication::clipboard()->setMimeData(new TPrivateMimeData(std::move(picture)));
}

bool ClipboardOffersPrivateFormat()
{
  if (!HasSystemClipboard()) return true;
  const QMimeData* data = ClipboardData();
  const QLatin1String mime(PrivateClipboardMimeType);
  return data && data->hasFormat(mime) && data->data(mime) == PrivateMarker();
}

bool ClipboardOffersPasteableFormat()
{
  // The store is asked as well because without a system clipboard the marker test is always true,
  // and an empty store must not count as pasteable.
  if (AfxClipboard().HasClipboardObjects() && ClipboardOffersPrivateFormat()) return true;
  return FirstOfferedForeignFormat() != ffNone;
}

// Nothing is held for the announcement, so nothing is released: the format's absence already
// tells every later paste that the store's contents are stale.
void NotePrivateClipboardGone() {}

} // namespace tsx
