/*
 * Provides the process-wide scratch workspace and the sorting of caught exceptions. The first
 * Workspace::Get makes a fresh folder under the system temporary folder, named by process id and a
 * counter. It fills that folder with metric files and installs platform hooks, and the static
 * object removes it at exit. The message hook only counts, so a target reads the count before and
 * after a call. IsDocumentedFailure rethrows the current exception, so it works only inside a
 * catch block.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

#include "platform/app_folder.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/launcher.h"
#include "platform/messages.h"

namespace velkaro_fuzz {
namespace {

std::atomic<long> message_count{0};
long failure_count = 0;
std::string last_failure;

// Only documented failures are counted and remembered; others leave both untouched.
bool Documented(const std::exception& error, bool documented) {
  if (documented) {
    ++failure_count;
    last_failure = error.what();
  }
  return documented;
}

// Names of metric files that no standard font has: blanks, PDF delimiters, "#", bytes
// above 127, a tab, and a bare extension. Each holds Helvetica's metrics.
const char* const kOddFontNames[] = {"Odd Name (1)", "Semi;colon%", "Hash#[x]{y}<z>", "\xe9t\xe9", "tab\t", "",
                                     "Helvetica", "Helvetica-Bold"};

}  // namespace

Workspace& Workspace::Get() {
  static Workspace workspace;
  return workspace;
}

Workspace::Workspace() {
  namespace fs = std::filesystem;
  static std::atomic<int> counter{0};
  // The counter gives each Workspace in the process its own folder. remove_all clears a folder of
  // the same name left over from an earlier run.
  root_ = (fs::temp_directory_path() /
           ("velkaro-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
              .string();
  fs::remove_all(root_);
  fs::create_directories(root_);
  fs::create_directories(EmptyFolder());
  fs::create_directories(OddFonts());
  standard_fonts_ = std::string(VELKARO_SOURCE_DIR) + "/Fonts";
  // Every odd-named file copies Helvetica's metrics; the empty name makes a file called ".afm".
  const std::string helvetica = ReadBytes(standard_fonts_ + "/Helvetica.afm");
  for (const char* name : kOddFontNames) WriteBytes(OddFonts() + "/" + name + ".afm", helvetica);
  WriteBytes(OddFonts() + "/Broken.afm", "StartFontMetrics 4.1\r\nFontName Broken\r\nEndFontMetrics\r\n");
  for (const char* picture : {"photo_gray.jpg", "photo_rgb_baseline.jpg", "photo_rgb_progressive.jpg", "cmyk_bands.jpg"})
    pictures_.push_back(std::string(VELKARO_SOURCE_DIR) + "/tests/data/jpeg/" + picture);

  platform::SetMessageHandler([](const std::string&, const std::string&, platform::MessageIcon) { ++message_count; });
  platform::SetLauncher([](const std::vector<std::string>&, platform::WindowStyle) { return true; });
  platform::SetClock([] {
    std::tm fixed{};
    fixed.tm_year = 2026 - 1900;
    fixed.tm_mon = 11;
    fixed.tm_mday = 16;
    fixed.tm_hour = 9;
    fixed.tm_min = 30;
    return fixed;
  });
  platform::SetApplicationFolder(EmptyFolder());
}

Workspace::~Workspace() {
  std::error_code ignored;
  // The error_code form keeps a failed removal at exit from throwing.
  std::filesystem::remove_all(root_, ignored);
}

long Workspace::MessageCount() { return message_count; }

bool IsDocumentedFailure() {
  try {
    // Catch order matters: overflow_error comes before runtime_error, from which it derives. The
    // typeid checks refuse subclasses such as std::range_error or std::out_of_range, which
    // propagate as findings.
    throw;
  } catch (const platform::FileError& error) {
    return Documented(error, true);
  } catch (const std::overflow_error& error) {
    return Documented(error, typeid(error) == typeid(std::overflow_error));
  } catch (const std::runtime_error& error) {
    return Documented(error, typeid(error) == typeid(std::runtime_error));
  } catch (const std::logic_error& error) {
    return Documented(error, typeid(error) == typeid(std::logic_error));
  } catch (...) {
    return false;
  }
}

long FailureCount() { return failure_count; }
const std::string& LastFailure() { return last_failure; }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace velkaro_fuzz
