// Writes a 100-page document of justified text cells: five framed paragraphs a page, each
// broken into lines character by character. Reports the time per document, the size of
// the file and the peak memory of the process.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pdf/writer.h"

namespace {

constexpr int kPages = 100;
constexpr int kParagraphsPerPage = 5;

std::string Paragraph(int number) {
  std::string text = "Paragraph " + std::to_string(number) + ". ";
  while (text.size() < 700) {
    text += "Brachypelma smithi, captive bred, sold as adult females with a body size of five "
            "centimetres; shipped overnight in insulated boxes with heat packs (EUR\\USD). ";
  }
  return text;
}

double PeakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

void BM_HundredPagesOfJustifiedCells(benchmark::State& state) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("velkaro-bench-cells-" + std::to_string(::getpid()) + ".pdf"))
          .string();
  std::vector<std::string> paragraphs;
  for (int i = 0; i < kParagraphsPerPage; ++i) paragraphs.push_back(Paragraph(i + 1));

  for (auto _ : state) {
    qoxPDF pdf;
    pdf.PDFLoadAfm(VELKARO_FONTS_DIR);
    pdf.PDFSetUnit(0);
    pdf.PDFFileName(file);
    pdf.PDFBeginDoc();
    pdf.PDFSetFont(0, 10, 0);
    pdf.PDFSetAlignement(3);
    for (int page = 1; page <= kPages; ++page) {
      if (page > 1) {
        pdf.PDFEndPage();
        pdf.PDFNewPage();
      }
      double y = 40;
      for (const std::string& paragraph : paragraphs) {
        pdf.PDFSetBorder(1);
        pdf.PDFCell(paragraph, 40, y, 515, 14, "");
        y = pdf.PDFGetY() + 10;
      }
    }
    pdf.PDFEndDoc();
  }
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0);
  state.counters["peak_memory_MiB"] = PeakMemoryMiB();
  state.counters["pages_per_second"] =
      benchmark::Counter(static_cast<double>(kPages) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  std::filesystem::remove(file);
}
BENCHMARK(BM_HundredPagesOfJustifiedCells)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
