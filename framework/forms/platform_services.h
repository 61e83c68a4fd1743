#pragma once
// Connects the framework to the event loop and the screen: the hour-glass, painting now and
// switching drawing off and on, and the connector that StartAfxApplication runs (idle work, key
// messages and activation to the application object), and the printer. Exceptions that escape an
// event handler go to the hook from the moment this is installed. The shell calls it once, after
// making the application object and before the main window.
namespace tsx {

void InstallPlatformServices();

} // namespace tsx
