#pragma once

// The fuzz targets. Each takes any byte string, drives one part of the writer with it and
// returns the problems it saw, empty when the part behaved. A crash, a sanitizer report, an
// undocumented exception or a hang is a finding too; the libFuzzer programs abort on a
// returned problem, the replay test reports it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velkaro_fuzz {

// The JPEG segment scan over the bytes.
std::string JpegScanTarget(const std::uint8_t* data, std::size_t size);

// The AFM metric reading, from memory and through a metric file the writer measures with.
std::string AfmTarget(const std::uint8_t* data, std::size_t size);

// Cell line breaking with any text, width, height, margin, unit and font, standard or
// made from the input.
std::string CellsTarget(const std::uint8_t* data, std::size_t size);

// Colours of all three kinds through the three setters and the parsing routines.
std::string ColoursTarget(const std::uint8_t* data, std::size_t size);

// The whole writer: the input becomes a sequence of public calls. Every document the writer
// reports as written (a PDFEndDoc that returned) is kept, and checked by the structural check.
struct WriterRun {
  std::string problems;
  std::vector<std::string> documents;
};
WriterRun RunWriter(const std::uint8_t* data, std::size_t size);
std::string WriterTarget(const std::uint8_t* data, std::size_t size);

struct Target {
  const char* name;  // also the name of its corpus folders
  std::string (*run)(const std::uint8_t* data, std::size_t size);
};

inline const std::vector<Target>& AllTargets() {
  static const std::vector<Target> targets = {{"jpeg_scan", JpegScanTarget},
                                              {"afm", AfmTarget},
                                              {"cells", CellsTarget},
                                              {"colours", ColoursTarget},
                                              {"writer", WriterTarget}};
  return targets;
}

}  // namespace velkaro_fuzz
