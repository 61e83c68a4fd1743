/*
 * Keeps the help view inside one folder: doSetSource decides which page a link or setSource call
 * opens, and loadResource repeats the check when content is read, which also covers pictures
 * inside a page. Both resolve names against the current source and ask folder_, so SetFolder must
 * come before the first request.
 */
#include "shell/help/help_browser.h"

#include <QFile>

#include <utility>

namespace tsx {

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent), folder_(QString())
{
  setObjectName("HelpBrowser");
  setOpenExternalLinks(false);
}

void THelpBrowser::SetFolder(THelpFolder folder)
{
  folder_ = std::move(folder);
}

void THelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
  // Before the first page there is no source to resolve against, so the name is taken as it
  // stands.
  const QUrl resolved = source().isValid() ? source().resolved(name) : name;
  if (resolved.isLocalFile() && folder_.Holds(resolved.toLocalFile())) {
    QTextBrowser::doSetSource(resolved, QTextDocument::HtmlResource);
    return;
  }
  const QUrl contents = QUrl::fromLocalFile(folder_.ContentsPage());
  // A contents page that is missing too shows a plain note rather than nothing at all.
  if (!folder_.Holds(folder_.ContentsPage())) {
    setHtml(QStringLiteral("<h1>Help</h1><p>The help pages are not installed.</p>"));
    return;
  }
  if (resolved != contents) QTextBrowser::doSetSource(contents, QTextDocument::HtmlResource);
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name)
{
  const QUrl resolved = source().isValid() ? source().resolved(name) : name;
  if (!resolved.isLocalFile() || !folder_.Holds(resolved.toLocalFile())) return {};
  QFile file(resolved.toLocalFile());
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  // Pages are decoded as UTF-8 here; pictures and other resources stay raw bytes.
  if (type == QTextDocument::HtmlResource) return QString::fromUtf8(bytes);
  return bytes;
}

} // namespace tsx
