#include "framework/app/private_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tsx {

namespace {
TForeignFormats& Accepted()
{
  static TForeignFormats formats = AllForeignFormats;
  return formats;
}

// Nil without a graphical application (the model's tests), which has no system clipboard.
const QMimeData* ClipboardData()
{
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  return QGuiApplication::clipboard()->mimeData();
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

// The program's own format is announced once the clipboard exchange is linked in.
bool ClipboardOffersPasteableFormat()
{
  return FirstOfferedForeignFormat() != ffNone;
}

void NotePrivateClipboardGone() {}

} // namespace tsx
