#pragma once
// What a benchmark of a conversion needs of the program: its document classes and modules, the
// shipped libraries laid out beside the benchmark program, and message boxes that answer by
// themselves. A message other than the conversion's own closing one goes to standard error, so
// that a run that went wrong says so.
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "pcb/conversion/conversion_progress.h"
#include "support/shipped_libraries.h"

#include <cstdio>
#include <string>

namespace tsx {

// False when no library lies beside the program.
inline bool InstallShippedLibraries(const std::string& closingMessage)
{
  const bool loaded = LoadShippedLibraries();
  SetMessageBoxHandler(
      [closingMessage](const std::string& text, TMessageKind, TMessageButtons, int32_t, int, int) {
        if (text != closingMessage) std::fprintf(stderr, "%s\n", text.c_str());
        return int16_t(mrCancel);
      });
  SetConversionPause([](int) {});
  return loaded;
}

// Closes every document but `kept` (nil: every one), releasing each through its view.
inline void CloseDocumentsBut(const TAfxDocument* kept)
{
  std::vector<TAfxDocument*> docs = DocState().DocumentList;
  for (TAfxDocument* doc : docs) {
    if (doc == kept) continue;
    if (!doc->Views.empty())
      doc->Views.front()->Release();
    else
      delete doc;
  }
  FreeDeferredReleases();
}

} // namespace tsx
