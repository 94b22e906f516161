// Places one 5 MB JPEG 100 times in a document (ten pages of ten) and writes it, and scans
// the same file's segments alone. Peak memory is the growth of the resident set during one
// iteration, measured by resetting the kernel's high-water mark first.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <unistd.h>

#include "pdf/jpeg_scan.h"
#include "pdf/writer.h"

namespace {

constexpr std::size_t kJpegSize = 5 * 1024 * 1024;
constexpr int kPlacements = 100;
constexpr int kPerPage = 10;

std::filesystem::path WorkFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("velkaro-bench-images-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// A JPEG-shaped file of exactly kJpegSize bytes: the headers of a 3000 x 2000 colour picture,
// then varied bytes standing for the compressed data. The writer never decodes, so what it
// reads, scans, holds and copies is the same as for a real photograph of that size.
std::string MakeLargeJpeg() {
  std::string bytes = {'\xFF', '\xD8'};
  const unsigned char app0[] = {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 1, 0, 72, 0, 72, 0, 0};
  const unsigned char frame[] = {0xFF, 0xC0, 0x00, 0x11, 8, 0x07, 0xD0, 0x0B, 0xB8, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};
  const unsigned char scan[] = {0xFF, 0xDA, 0x00, 0x0C, 3, 1, 0x00, 2, 0x11, 3, 0x11, 0x00, 0x3F, 0x00};
  bytes.append(reinterpret_cast<const char*>(app0), sizeof app0);
  bytes.append(reinterpret_cast<const char*>(frame), sizeof frame);
  bytes.append(reinterpret_cast<const char*>(scan), sizeof scan);
  std::uint32_t state = 2463534242u;
  while (bytes.size() < kJpegSize - 2) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    bytes.push_back(static_cast<char>(state % 255));  // never 0xFF inside the data
  }
  bytes.append("\xFF\xD9");
  return bytes;
}

const std::string& LargeJpegPath() {
  static const std::string path = [] {
    const std::string file = (WorkFolder() / "large.jpg").string();
    std::ofstream(file, std::ios::binary) << MakeLargeJpeg();
    return file;
  }();
  return path;
}

long ReadStatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return 0;
}

// Resets the resident set's high-water mark (VmHWM) to the current size.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

void PlaceLargeJpeg(benchmark::State& state) {
  const std::string jpeg = LargeJpegPath();
  const std::string output = (WorkFolder() / "placed.pdf").string();
  double peak_growth_mb = 0;
  for (auto _ : state) {
    ResetPeakMemory();
    const long before = ReadStatusKilobytes("VmRSS:");
    {
      qoxPDF pdf;
      pdf.PDFLoadAfm(VELKARO_FONTS_DIR);
      pdf.PDFSetUnit(0);
      pdf.PDFFileName(output);
      pdf.PDFBeginDoc();
      for (int i = 0; i < kPlacements; ++i) {
        if (i > 0 && i % kPerPage == 0) {
          pdf.PDFEndPage();
          pdf.PDFNewPage();
        }
        pdf.PDFImage(jpeg, 20, 20 + 70 * (i % kPerPage), 90, 60, "");
      }
      pdf.PDFEndDoc();
    }
    const long peak = ReadStatusKilobytes("VmHWM:");
    peak_growth_mb = std::max(peak_growth_mb, (peak - before) / 1024.0);
  }
  state.counters["peak_MB"] = peak_growth_mb;
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(output)) / (1024.0 * 1024.0);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kJpegSize) * kPlacements);
}
BENCHMARK(PlaceLargeJpeg)->Unit(benchmark::kMillisecond)->Iterations(3);

// The segment scan stops at the start of the compressed data: its cost does not grow with
// the size of the picture.
void ScanLargeJpeg(benchmark::State& state) {
  const std::string bytes = MakeLargeJpeg();
  const std::span<const std::uint8_t> span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  for (auto _ : state) benchmark::DoNotOptimize(qox::ScanJpeg(span));
}
BENCHMARK(ScanLargeJpeg);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(WorkFolder(), ignored);
  return 0;
}
