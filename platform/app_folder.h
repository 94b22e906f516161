#pragma once

#include <string>

namespace platform {

// The folder of the running program, without a final separator. Tests may point it elsewhere.
std::string ApplicationFolder();
void SetApplicationFolder(std::string folder);  // empty restores the real one

// The separator the platform joins paths with.
inline constexpr char kPathSeparator = '/';

}  // namespace platform
