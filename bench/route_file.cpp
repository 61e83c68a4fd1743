// Routes a layout file as Auto Route would and prints one line of figures:
//   route_file [--config CONFIG.INI] [--layer 0|1|2] [--grid 0|1] [--track 0|1|2] [--vias 0|1]
//              [--adaptive 0|1] [--save OUT.zqz] [--literal-vias 0|1] LAYOUT.zqz
// prints "routed R/T vias V route_s S total_s W". A file that cannot be loaded gets the loader's
// message and exit status 1. With --make N [--largest] [--seed S] OUT.zqz it writes a seeded
// layout of N connections (Letter page, or the largest) instead.
#include "framework/app/message_box.h"
#include "framework/document/document.h"
#include "platform/ini_file.h"
#include "router/document/route_session.h"
#include "router/options/router_options.h"
#include "router_layouts.h"
#include "shell/app/program_start.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

double Seconds(std::chrono::steady_clock::time_point from)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

int Usage()
{
  std::fprintf(stderr, "usage: route_file [--config CONFIG.INI] [--layer 0|1|2] [--grid 0|1] "
                       "[--track 0|1|2] [--vias 0|1] [--adaptive 0|1] [--save OUT.zqz] "
                       "LAYOUT.zqz\n       route_file --make N [--largest] [--seed S] OUT.zqz\n");
  return 2;
}

} // namespace

int main(int argc, char** argv)
{
  using namespace tsx;
  const auto started = std::chrono::steady_clock::now();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::map<std::string, std::string> options;
  std::string file;
  bool largest = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--largest") {
      largest = true;
    } else if (a.rfind("--", 0) == 0) {
      if (i + 1 >= argc) return Usage();
      options[a.substr(2)] = argv[++i];
    } else {
      file = a;
    }
  }
  if (file.empty()) return Usage();
  InitProgramModules();
  SetMessageBoxHandler(
      [](const std::string& text, TMessageKind kind, TMessageButtons, int32_t, int, int) {
        if (kind == mkError || kind == mkWarning) std::fprintf(stderr, "%s\n", text.c_str());
        return int16_t(mrOk);
      });

  if (options.count("make")) {
    TAfxDocument* doc = TAfxDocument::CreateNew();
    doc->AddPage(TAfxDocumentPage::CreateNew(TAfxDocumentPage::StaticClass(), nullptr));
    doc->PageSize = largest ? LargestPage : LetterPage;
    const unsigned seed = options.count("seed") ? unsigned(std::stoul(options["seed"])) : 1;
    FillRouteLayout(*doc, std::stoi(options["make"]), seed);
    try {
      doc->SaveToFile(file, "", false, 0, false);
    } catch (const std::exception&) {
      return 1;
    }
    return 0;
  }

  TRoutingOptions o;
  if (options.count("config")) o = ReadAutoRouteOptions(TIniFile(options["config"]));
  auto take = [&](const char* key, int lo, int hi, auto set) {
    if (!options.count(key)) return;
    const int v = std::atoi(options[key].c_str());
    if (v >= lo && v <= hi) set(v);
  };
  take("layer", 0, 2, [&](int v) { o.Layer = v; });
  take("grid", 0, 1, [&](int v) { o.Grid = v; });
  take("track", 0, 2, [&](int v) { o.Track = v; });
  take("vias", 0, 1, [&](int v) { o.UseVias = v != 0; });
  take("adaptive", 0, 1, [&](int v) { o.AdaptiveStrategy = v != 0; });
  // Not in the program: the via step as first written, to compare both readings.
  take("literal-vias", 0, 1, [&](int v) { LiteralViaRule = v != 0; });
  o.NetTime = 0;
  RoutingOptions() = o;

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
  if (options.count("save")) {
    try {
      doc->SaveToFile(options["save"], "", false, 0, false);
    } catch (const std::exception&) {
      return 1;
    }
  }
  std::printf("routed %d/%d vias %d route_s %.3f total_s %.3f\n", LastRouteReport.routed,
              LastRouteReport.total, LastRouteReport.vias, routeSeconds, Seconds(started));
  return 0;
}
