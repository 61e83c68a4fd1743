#include "shell/app/program_start.h"

#include "shell/presentation/presentation_pictures.h"

#include "bom/bom_module.h"
#include "drawing/drawing_module.h"
#include "framework/app/afx_hook.h"
#include "framework/app/framework_strings.h"
#include "framework/controls/app_cursors.h"
#include "framework/controls/message_form.h"
#include "framework/controls/toolbar_items.h"
#include "framework/document/document.h"
#include "framework/forms/platform_services.h"
#include "framework/view/afx_tool.h"
#include "import/import_module.h"
#include "import/ui/import_ui_module.h"
#include "library/library_module.h"
#include "pcb/pcb_module.h"
#include "platform/ui/afx_application.h"
#include "router/router_module.h"
#include "shell/app/open_macro.h"
#include "shell/app/platform_start_guard.h"
#include "shell/app/runtime_folder.h"
#include "shell/app/single_instance.h"
#include "shell/document/tdocument.h"
#include "shell/help/help_viewer.h"
#include "shell/hook/user_hook.h"
#include "shell/main_window/form_geometry.h"
#include "shell/main_window/main_form.h"
#include "shell/main_window/startup_flags.h"
#include "shell/presentation/presentation_pictures.h"
#include "shell/resources/resource_combo_picture.h"
#include "shell/services/shell_bom_services.h"
#include "shell/services/shell_circuit_services.h"
#include "shell/services/shell_drawing_services.h"
#include "shell/services/shell_router_services.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <memory>
#include <optional>

namespace tsx {

namespace {
// How long a second start tries to reach a first that is still starting.
constexpr int HandOverTimeoutMs = 5000;

// The request a second start sends: its file, or nothing to bring the first to the front. None
// for a file that no request can name.
std::optional<std::string> HandOverRequest(const QStringList& arguments)
{
  if (arguments.isEmpty() || arguments.front() == "-e") return std::string();
  // The full path: the first instance may run in another folder.
  return OpenMacroText(QFileInfo(arguments.front()).absoluteFilePath().toStdString());
}
} // namespace

void PreferX11Platform()
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

void InitProgramModules()
{
  InitFrameworkStringsUnit();
  InitHookUnit();
  InitToolbarItemUnit();
  InitToolsUnit();
  InitDocumentModule();
  RegisterShellDocumentClasses();
  InitDrawingModule();
  InitPcbModule();
  InitLibraryModule();
  InitRouterModule();
  InitBomModule();
  InitImportModule();
  InitImportUiModule();
  InstallShellDrawingServices();
  InstallShellRouterServices();
  InstallShellBomServices();
  InstallShellCircuitServices();
  InstallFormGeometryHandlers();
  InstallHelpViewer();
  InstallResourceComboPicture();
  InitMainFormUnit();
  InitUserHookUnit();
}

bool DisplayAvailable()
{
  // Qt aborts when its platform can't connect; an explicit platform is the user's choice.
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int RunProgram(int argc, char** argv)
{
  if (!DisplayAvailable()) {
    std::fputs(
        "tessarix: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)\n",
        stderr);
    return 1;
  }
  PreferX11Platform();
  auto guard = std::make_unique<TPlatformStartGuard>();
  TAfxApplication app(argc, argv);
  guard.reset();
  InstallPlatformServices();
  InstallMessageBoxDialogs();
  LoadAppCursors();
  InitProgramModules();

  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();

  const QString folder = InstanceRuntimeFolder();
  std::unique_ptr<TSingleInstance> instance;
  if (!folder.isEmpty()) {
    instance = std::make_unique<TSingleInstance>(folder);
    if (!instance->Claim()) {
      const std::optional<std::string> request = HandOverRequest(arguments);
      if (request) {
        TSingleInstance::SendRequest(folder, *request, HandOverTimeoutMs);
        return 0;
      }
      // A file that no request can name is opened by this start, in a window of its own.
      instance.reset();
    }
  }

  QGuiApplication::setApplicationDisplayName("Tessarix");
  QApplication::setWindowIcon(QIcon(ProgramIcon()));
  TMainForm form(arguments);
  if (instance) form.AttachInstance(instance.get());
  form.show();
  form.raise();
  form.activateWindow();
  const int code = app.exec();
  return code;
}

} // namespace tsx
