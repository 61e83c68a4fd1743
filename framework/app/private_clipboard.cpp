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
} // namespace

TForeignFormats SetAcceptedForeignFormats(TForeignFormats formats)
{
  const TForeignFormats previous = Accepted();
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
  const TForeignFormats accepted = Accepted();
  if ((accepted & ffText) && data->hasText()) return ffText;
  if ((accepted & ffBitmap) && data->hasImage()) return ffBitmap;
  if ((accepted & ffMetafile) && data->hasFormat(MetafileMimeType)) return ffMetafile;
  return ffNone;
}

void SetPrivateClipboardData(const QImage& picture)
{
  if (!HasSystemClipboard()) return;
  auto data = std::make_unique<QMimeData>();
  data->setData(QLatin1String(PrivateClipboardMimeType), PrivateMarker());
  if (!picture.isNull()) data->setImageData(picture);
  QGuiApplication::clipboard()->setMimeData(data.release());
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
  if (AfxClipboard().HasClipboardObjects() && ClipboardOffersPrivateFormat()) return true;
  return FirstOfferedForeignFormat() != ffNone;
}

// Nothing is held for the announcement, so nothing is released: the format's absence already
// tells every later paste that the store's contents are stale.
void NotePrivateClipboardGone() {}

} // namespace tsx
