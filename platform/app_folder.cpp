/*
 * Finds the program's folder: a folder set through SetApplicationFolder wins, then the folder
 * holding the /proc/self/exe link, then the current working folder when that link cannot be read.
 */
#include "platform/app_folder.h"

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

std::string& Override() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string ApplicationFolder() {
  if (!Override().empty()) return Override();
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path().string();
  return exe.parent_path().string();
}

// Final separators are dropped but a lone "/" is kept, so "/opt/app//" becomes "/opt/app" and the
// root folder stays the root.
void SetApplicationFolder(std::string folder) {
  while (folder.size() > 1 && folder.back() == kPathSeparator) folder.pop_back();
  Override() = std::move(folder);
}

}  // namespace platform
