#pragma once
// The print job in which the hook prints a bill of materials: started under its title, its one
// page loop run unless the job was aborted, and ended in every case. The framework's print job
// and its status window are not built yet; until a runner is installed the page loop runs on its
// own.
#include <functional>
#include <string>

namespace tsx {

using TPrintJobRunner =
    std::function<void(const std::string& title, const std::function<void()>& pageLoop)>;
// Returns the previous runner; an empty one restores the default.
TPrintJobRunner SetPrintJobRunner(TPrintJobRunner runner);
void RunPrintJob(const std::string& title, const std::function<void()>& pageLoop);

} // namespace tsx
