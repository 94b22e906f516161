#pragma once

#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/launcher.h"
#include "platform/messages.h"

namespace testing_support {

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// The folder of the project's 14 standard metric files.
std::string StandardFontsFolder();

// Lines joined with the file's CR LF line ends, each line ended.
std::string CrLfLines(std::initializer_list<std::string> lines);

// Writes a small AFM file whose metric lines are given as "C code ; WX width ; N name ;..."
// between StartCharMetrics and EndCharMetrics.
void WriteAfm(const std::string& folder, const std::string& font_name, const std::vector<std::string>& metric_lines);

// Records the writer's messages for the life of the object.
class MessageRecorder {
 public:
  struct Message {
    std::string prompt, title;
    platform::MessageIcon icon;
  };
  MessageRecorder();
  ~MessageRecorder();
  const std::vector<Message>& messages() const { return messages_; }

 private:
  std::vector<Message> messages_;
  platform::MessageHandler previous_;
};

// Pins the clock to 2026-12-16 09:30:05 (or the given time) for the life of the object.
class PinnedClock {
 public:
  explicit PinnedClock(int year = 2026, int month = 12, int day = 16, int hour = 9, int minute = 30, int second = 5);
  ~PinnedClock();

 private:
  platform::Clock previous_;
};

// Records program starts instead of starting anything.
class LaunchRecorder {
 public:
  struct Launch {
    std::vector<std::string> arguments;
    platform::WindowStyle style;
  };
  LaunchRecorder();
  ~LaunchRecorder();
  const std::vector<Launch>& launches() const { return launches_; }

 private:
  std::vector<Launch> launches_;
  platform::Launcher previous_;
};

// Points PATH, for the life of the object, at a folder that holds a stand-in desktop
// opener (or none), so viewing is found or not found the same way on every machine.
class OpenerOnPath {
 public:
  explicit OpenerOnPath(bool with_opener);
  ~OpenerOnPath();
  std::string Opener() const { return folder_.File("xdg-open"); }

 private:
  TempFolder folder_;
  std::string saved_;
};

}  // namespace testing_support
