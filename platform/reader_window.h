#pragma once

#include <string>

namespace platform {

// Asks the viewer window whose title is exactly `title` to close. Returns whether such a
// window was found. No Linux viewer locks the files it shows, so none is ever found here.
bool CloseWindowTitled(const std::string& title);

void PauseMilliseconds(int milliseconds);

}  // namespace platform
