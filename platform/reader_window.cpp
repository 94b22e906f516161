/*
 * Asking a window to close always reports that none was found; pausing sleeps the calling thread.
 */
#include "platform/reader_window.h"

#include <chrono>
#include <thread>

namespace platform {

bool CloseWindowTitled(const std::string& /*title*/) { return false; }

void PauseMilliseconds(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
