#pragma once
// Menu items and labels treat "&" as the accelerator mark.
#include <string>

namespace tsx {

// Every "&" doubled, so that the text shows it literally.
std::string DoubleAmpersands(const std::string& text);
// Every "&" removed.
std::string StripAmpersands(const std::string& text);
// The text as a menu shows it: an accelerator mark dropped, a doubled "&" kept as one.
std::string StripAccelerators(const std::string& text);

} // namespace tsx
