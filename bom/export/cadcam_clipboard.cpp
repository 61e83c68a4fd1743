/*
 * Builds the CAD/CAM text once and offers it to the clipboard in two forms, raw bytes under the
 * registered format and plain text, then confirms with a message box.
 */
#include "bom/export/cadcam_clipboard.h"

#include "bom/export/cadcam_text.h"
#include "framework/app/date_time_text.h"
#include "framework/app/message_box.h"
#include "platform/exceptions.h"
#include "platform/text_codec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tsx {

namespace {

constexpr int32_t CadCamHelpContext = 1044;

} // namespace

void MakeCadCamCommand(TAfxDocument& doc)
{
  const std::string text = CadCamText(doc, DateTimeText());
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) throw ETsxError("The clipboard is not available.");
  auto data = std::make_unique<QMimeData>();
  data->setData(CadCamMimeType, QByteArray(text.data(), qsizetype(text.size())));
  // The plain text leaves out the terminating zero byte.
  data->setText(StringToQString(text.substr(0, text.size() - 1)));
  // The clipboard takes ownership of the data object, so the pointer is released here instead of
  // being freed at the end of the function.
  clipboard->setMimeData(data.release());
  ShowMessageBox("CAD/CAM output data created", mkInformation, mbOK | mbHelp, CadCamHelpContext);
}

} // namespace tsx
