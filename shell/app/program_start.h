#pragma once
// The program's start: every module's initialisation in dependency order, the hand-over to an
// instance that is already running, then the main window and the event loop.
namespace tsx {

// Sets QT_QPA_PLATFORM to xcb when an X display is there and no platform was asked for: moving
// the pointer and placing windows need it. Before the application object is made.
void PreferX11Platform();

// False when no window system can be reached and no platform was asked for: the program then
// says so and ends rather than letting the toolkit abort.
bool DisplayAvailable();

// Built-in defaults, class registrations and single global instances; reads no settings. The
// application hook is installed last.
void InitProgramModules();

// The whole program; answers the exit code.
int RunProgram(int argc, char** argv);

} // namespace tsx
