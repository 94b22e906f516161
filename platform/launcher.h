#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// How the started program's window should come up. Linux desktops decide this themselves;
// the style is passed on so that a replaced launcher (tests) can see what was asked for.
enum class WindowStyle { MinimizedFocus, NormalFocus, MaximizedFocus };

// Starts a program from an argument list (program first), never through a shell, and does
// not wait for it. Returns whether the program could be started.
using Launcher = std::function<bool(const std::vector<std::string>& arguments, WindowStyle style)>;

Launcher SetLauncher(Launcher launcher);  // empty restores the real launcher; returns the previous one
bool StartProgram(const std::vector<std::string>& arguments, WindowStyle style);

// Full path of an executable found on PATH, or empty.
std::string FindProgramOnPath(const std::string& name);

// The desktop's opener for files and web addresses.
inline constexpr const char* kDesktopOpener = "xdg-open";

}  // namespace platform
