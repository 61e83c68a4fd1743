#pragma once
// Finding words in the pages of the help: each page but the contents whose text holds every
// word, without regard to case, and a page of links to them.
#include <QString>

#include <vector>

namespace tsx {

class THelpFolder;

struct THelpSearchHit
{
  QString Title; // the page's heading, else its file name
  QString Page;  // full path
};

// In title order; nothing for text without words.
std::vector<THelpSearchHit> SearchHelpPages(const THelpFolder& folder, const QString& words);
// A page listing the hits as links relative to the help folder, or saying that none was found.
QString SearchResultsHtml(const std::vector<THelpSearchHit>& hits, const QString& words);

} // namespace tsx
