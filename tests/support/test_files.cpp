/*
 * Provides the test helpers: temporary folders, reading and writing whole files, CR LF text, and
 * small AFM files. It also holds scoped objects that each replace one platform hook, or PATH, and
 * put the old one back in their destructor. Each of them keeps what it replaced, so nested objects
 * restore in the reverse order of their construction.
 */
#include "tests/support/test_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  // The process id and a counter shared by every instance keep names apart, both between processes
  // and within one; remove_all clears whatever an earlier process with the same id left there.
  path_ = std::filesystem::temp_directory_path() /
          ("velkaro-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Owner permissions are added back first, so a folder that a test made unreadable or unwritable
  // is still removed; errors go to ignored instead of being thrown.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  // The stream state is checked after writing, so both a failed open and a failed write throw.
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string CrLfLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::string StandardFontsFolder() { return std::string(VELKARO_SOURCE_DIR) + "/Fonts"; }

void WriteAfm(const std::string& folder, const std::string& font_name, const std::vector<std::string>& metric_lines) {
  // StartCharMetrics gets the number of given lines, so each metric entry must be exactly one
  // line.
  std::string text = "StartFontMetrics 4.1\r\nFontName " + font_name + "\r\nStartCharMetrics " +
                     std::to_string(metric_lines.size()) + "\r\n";
  for (const auto& line : metric_lines) text += line + "\r\n";
  text += "EndCharMetrics\r\nEndFontMetrics\r\n";
  WriteFile(folder + "/" + font_name + ".afm", text);
}

MessageRecorder::MessageRecorder() {
  previous_ = platform::SetMessageHandler(
      [this](const std::string& prompt, const std::string& title, platform::MessageIcon icon) {
        // The handler captures this, and the destructor puts the previous handler back, so the
        // handler is not left in place after the recorder is gone.
        messages_.push_back({prompt, title, icon});
      });
}
MessageRecorder::~MessageRecorder() { platform::SetMessageHandler(previous_); }

PinnedClock::PinnedClock(int year, int month, int day, int hour, int minute, int second) {
  std::tm pinned{};
  // std::tm counts years from 1900 and months from 0: the default of 2026-12-16 gives tm_year 126
  // and tm_mon 11, and the unset fields stay zero.
  pinned.tm_year = year - 1900;
  pinned.tm_mon = month - 1;
  pinned.tm_mday = day;
  pinned.tm_hour = hour;
  pinned.tm_min = minute;
  pinned.tm_sec = second;
  previous_ = platform::SetClock([pinned] { return pinned; });
}
PinnedClock::~PinnedClock() { platform::SetClock(previous_); }

LaunchRecorder::LaunchRecorder() {
  previous_ = platform::SetLauncher([this](const std::vector<std::string>& arguments, platform::WindowStyle style) {
    launches_.push_back({arguments, style});
    // Every launch is reported as started.
    return true;
  });
}
LaunchRecorder::~LaunchRecorder() { platform::SetLauncher(previous_); }

// An unset PATH is saved as empty, so the destructor then sets PATH to the empty string.
OpenerOnPath::OpenerOnPath(bool with_opener) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
  if (with_opener) {
    // The script only exits 0. It is made executable so that a lookup through PATH finds it; PATH
    // then holds only this folder.
    WriteFile(Opener(), "#!/bin/sh\nexit 0\n");
    ::chmod(Opener().c_str(), 0755);
  }
  ::setenv("PATH", folder_.path().c_str(), 1);
}

OpenerOnPath::~OpenerOnPath() { ::setenv("PATH", saved_.c_str(), 1); }

}  // namespace testing_support
