/*
 * Searches the help by reading every candidate page from disk on each call, with no index kept.
 * SearchHelpPages splits the query at spaces, tests each page's visible text and returns sorted
 * hits; SearchResultsHtml turns those into a page of links by file name, which work only while the
 * browser's source lies in the help folder.
 */
#include "shell/help/help_search.h"

#include "shell/help/help_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <algorithm>

namespace tsx {

std::vector<THelpSearchHit> SearchHelpPages(const THelpFolder& folder, const QString& words)
{
  const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  std::vector<THelpSearchHit> hits;
  if (wanted.isEmpty()) return hits;
  const QStringList names =
      QDir(folder.Folder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  for (const QString& name : names) {
    // The contents name every page; finding them would find nothing.
    if (name.compare(HelpContentsPageName, Qt::CaseInsensitive) == 0) continue;
    // PagePath also drops listed files whose names it does not accept, such as "my page.html" with
    // its space.
    const QString path = folder.PagePath(name);
    if (path.isEmpty()) continue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    // Matching the plain text keeps tag names and attributes from counting as hits. Words match as
    // substrings, so "pad" also finds "padding".
    const QString text = page.toPlainText();
    const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const QString& word) {
      return text.contains(word, Qt::CaseInsensitive);
    });
    if (!all) continue;
    QString title = page.metaInformation(QTextDocument::DocumentTitle);
    if (title.isEmpty()) title = name;
    hits.push_back({title, path});
  }
  // A stable sort leaves pages with equal titles in the file-name order of the listing.
  std::stable_sort(hits.begin(), hits.end(), [](const THelpSearchHit& a, const THelpSearchHit& b) {
    return a.Title.compare(b.Title, Qt::CaseInsensitive) < 0;
  });
  return hits;
}

QString SearchResultsHtml(const std::vector<THelpSearchHit>& hits, const QString& words)
{
  QString html = QStringLiteral("<h1>Find</h1>");
  if (hits.empty()) {
    html += QStringLiteral("<p>No page holds \"%1\".</p>").arg(words.toHtmlEscaped());
  } else {
    html += QStringLiteral("<p>Pages that hold \"%1\":</p><ul>").arg(words.toHtmlEscaped());
    // Both values go into one arg call, so a "%2" within a file name is not mistaken for the
    // title's place.
    for (const THelpSearchHit& hit : hits)
      html += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                  .arg(QFileInfo(hit.Page).fileName().toHtmlEscaped(), hit.Title.toHtmlEscaped());
    html += QStringLiteral("</ul>");
  }
  html += QStringLiteral("<p><a href=\"%1\">Contents</a></p>").arg(HelpContentsPageName);
  return html;
}

} // namespace tsx
