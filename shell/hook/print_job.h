#pragma once
// The print job in which the hook prints a bill of materials: started under its title, its one
// page loop run unless the job was aborted, and ended in every case. Without a runner of its own
// it is the framework's print job for the active document, its page loop inside the print
// status window; tests install a runner in its place.
#include <functional>
#include <string>

namespace tsx {

using TPrintJobRunner =
    std::function<void(const std::string& title, const std::function<void()>& pageLoop)>;
// Returns the previous runner; an empty one restores the default.
TPrintJobRunner SetPrintJobRunner(TPrintJobRunner runner);
void RunPrintJob(const std::string& title, const std::function<void()>& pageLoop);

} // namespace tsx
