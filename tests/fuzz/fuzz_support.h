#pragma once

// What every fuzz target shares: a scratch folder with the font folders and picture files
// the writer is pointed at, quiet platform services, and the line between the failures the
// writer documents (which a caller may catch) and every other failure (a finding).

#include <cstdint>
#include <string>
#include <vector>

namespace velkaro_fuzz {

// A scratch folder for the life of the process, set up once: the project's standard metric
// files, a folder of metric files with names no font has, an empty folder, and quiet
// services (messages dropped but counted, no program started, a fixed clock, the
// application folder pointed at the empty folder).
class Workspace {
 public:
  static Workspace& Get();

  std::string File(const std::string& name) const { return root_ + "/" + name; }
  const std::string& StandardFonts() const { return standard_fonts_; }
  std::string OddFonts() const { return File("odd fonts"); }
  std::string EmptyFolder() const { return File("empty"); }
  std::string MissingFolder() const { return File("missing"); }
  // The project's test pictures: gray, baseline and progressive RGB, CMYK.
  const std::vector<std::string>& Pictures() const { return pictures_; }

  // Messages shown since the process started.
  static long MessageCount();

  ~Workspace();

 private:
  Workspace();
  std::string root_;
  std::string standard_fonts_;
  std::vector<std::string> pictures_;
};

// Runs `call`; true when it returned. The writer's documented failures (platform::FileError,
// std::runtime_error, std::overflow_error, std::logic_error, each exactly of that type)
// are caught and give false; any other exception goes on and ends the process.
template <class Call>
bool Guarded(Call&& call);

// Decides, for a caught exception, whether it is one the writer documents.
bool IsDocumentedFailure();

// How many documented failures were caught, and what the last one said.
long FailureCount();
const std::string& LastFailure();

template <class Call>
bool Guarded(Call&& call) {
  try {
    call();
    return true;
  } catch (...) {
    if (!IsDocumentedFailure()) throw;
    return false;
  }
}

// Reads a whole file; empty when it cannot.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace velkaro_fuzz
