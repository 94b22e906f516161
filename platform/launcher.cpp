#include "platform/launcher.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <sstream>
#include <utility>

namespace platform {
namespace {

Launcher& CurrentLauncher() {
  static Launcher launcher;
  return launcher;
}

bool IsExecutableFile(const std::string& path) {
  struct stat info{};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Double fork: the grandchild runs the program and is adopted by init, so nobody has to
// wait for it and no zombie is left behind. Only async-signal-safe calls follow the fork.
bool SpawnDetached(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return false;
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return false;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    return false;
  }
  if (child == 0) {
    ::setsid();
    pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::execvp(argv[0], argv.data());
      char failed = 1;  // exec failed: tell the parent through the pipe
      (void)!::write(pipe_fds[1], &failed, 1);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  ::close(pipe_fds[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The pipe closes on a successful exec (close-on-exec) and carries one byte on failure.
  char failed = 0;
  ssize_t got;
  do {
    got = ::read(pipe_fds[0], &failed, 1);
  } while (got < 0 && errno == EINTR);
  ::close(pipe_fds[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

}  // namespace

Launcher SetLauncher(Launcher launcher) { return std::exchange(CurrentLauncher(), std::move(launcher)); }

bool StartProgram(const std::vector<std::string>& arguments, WindowStyle style) {
  if (const auto& launcher = CurrentLauncher()) return launcher(arguments, style);
  return SpawnDetached(arguments);
}

std::string FindProgramOnPath(const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string{};
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    std::string candidate = folder + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
  }
  return {};
}

}  // namespace platform
