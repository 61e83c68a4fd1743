// Routes a layout file as Auto Route would and prints one line of figures,
// "routed R/T vias V route_s S total_s W"; with --make it writes a seeded layout instead (the
// flags: route_file_arguments.h). A command line it does not take gets the usage and exit status
// 2; a file that cannot be loaded gets the loader's message and exit status 1.
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "platform/ini_file.h"
#include "route_file_arguments.h"
#include "router/document/route_session.h"
#include "router/options/router_options.h"
#include "router_layouts.h"
#include "shell/app/program_start.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

double Seconds(std::chrono::steady_clock::time_point from)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

} // namespace

int main(int argc, char** argv)
{
  using namespace tsx;
  const auto started = std::chrono::steady_clock::now();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::optional<TRouteFileArguments> parsed = ParseRouteFileArguments(args);
  if (!parsed) {
    std::fputs(RouteFileUsage, stderr);
    return 2;
  }
  const TRouteFileArguments& a = *parsed;
  if (a.config && !std::ifstream(*a.config)) {
    std::fprintf(stderr, "Cannot read %s\n", a.config->c_str());
    return 1;
  }
  QApplication app(argc, argv);
  const std::string& file = a.file;
  InitProgramModules();
  SetMessageBoxHandler(
      [](const std::string& text, TMessageKind kind, TMessageButtons, int32_t, int, int) {
        if (kind == mkError || kind == mkWarning) std::fprintf(stderr, "%s\n", text.c_str());
        return int16_t(mrOk);
      });

  if (a.make) {
    TAfxDocument* doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = a.largest ? LargestPage : LetterPage;
    FillRouteLayout(*doc, *a.make, a.seed);
    try {
      doc->SaveToFile(file, "", false, 0, false);
    } catch (const std::exception&) {
      std::fprintf(stderr, "Cannot write %s\n", file.c_str());
      return 1;
    }
    return 0;
  }

  RoutingOptions() = RouteFileOptions(a);
  // Not in the program: the via step as first written, to compare both readings.
  if (a.literalVias) LiteralViaRule = *a.literalVias != 0;

  TAfxDocument* doc = nullptr;
  try {
    doc = TAfxDocument::LoadFromFile(file, {});
  } catch (const std::exception& e) {
    if (*e.what()) std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (!doc) return 1;
  const auto routeStart = std::chrono::steady_clock::now();
  try {
    AutoRouteDocument(*doc, true);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  const double routeSeconds = Seconds(routeStart);
  if (a.save) {
    try {
      doc->SaveToFile(*a.save, "", false, 0, false);
    } catch (const std::exception&) {
      std::fprintf(stderr, "Cannot write %s\n", a.save->c_str());
      return 1;
    }
  }
  std::printf("routed %d/%d vias %d route_s %.3f total_s %.3f\n", LastRouteReport.routed,
              LastRouteReport.total, LastRouteReport.vias, routeSeconds, Seconds(started));
  return 0;
}
