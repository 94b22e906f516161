// AFM metric reading: the input is a metric file. Its lines go to the reader from memory,
// and the same bytes, written as a metric file, are measured by the writer; both must agree.

#include <filesystem>

#include "pdf/afm_metrics.h"
#include "pdf/writer.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/targets.h"

namespace velkaro_fuzz {

std::string AfmTarget(const std::uint8_t* data, std::size_t size) {
  Workspace& workspace = Workspace::Get();
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string problems;
  const auto expect = [&problems](bool holds, const std::string& what) {
    if (!holds) problems += what + "\n";
  };

  // Lines as the metric file reader gives them: split at LF, one CR before it dropped.
  qox::AfmWidthReader reader;
  bool reading = true;
  for (std::size_t pos = 0; pos < text.size() && reading;) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    reading = reader.Feed(line);
    pos = end + 1;
  }
  if (!reading) expect(!reader.Feed("C 65 ; WX 600 ; N A ;"), "the reader takes no line after it stopped");
  const std::array<std::int32_t, 256> widths = reader.Finish();
  expect(widths[0] == 0, "code 0 has no width");
  std::int64_t sum = 0;
  for (std::size_t code = 0; code < widths.size(); ++code) {
    if (!reader.HasMetrics()) expect(widths[code] == 0, "no metric line, no width");
    sum += widths[code];
  }

  // The same bytes as a metric file, measured by a writer.
  const std::string folder = workspace.File("afm");
  std::filesystem::create_directories(folder);
  WriteBytes(folder + "/Fuzz.afm", text);
  qoxPDF pdf;
  pdf.PDFPathConfiguration(folder);
  std::string every_code;
  for (int code = 1; code < 256; ++code) every_code += static_cast<char>(code);
  double measured = 0;
  const bool ok = Guarded([&] { measured = pdf.PDFGetStringWidth(every_code, "Fuzz", 1000); });
  if (reader.HasMetrics()) {
    expect(ok, "a file with metric lines can be measured");
    expect(!ok || measured == static_cast<double>(sum * 1000) / 1000.0,
           "the writer measures what the reader read: " + std::to_string(measured) + " against " + std::to_string(sum));
  } else {
    expect(!ok, "a file without metric lines cannot be measured");
  }
  return problems;
}

}  // namespace velkaro_fuzz
