// Cell line breaking with any text, box, margin, unit and font. However the text is broken,
// the written lines must give the text back: each line a piece of it, the pieces separated
// by nothing (a break inside a word), one blank (a break at a blank) or a line break, and
// nothing left over. The document written around the cell must pass the structural check.

#include <filesystem>
#include <set>

#include "pdf/writer.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/targets.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/writer_probe.h"

namespace velkaro_fuzz {
namespace {

// A metric file made from the input: up to 15 characters with any widths.
std::string MadeUpFont(FuzzInput& in) {
  const std::string folder = Workspace::Get().File("cell font");
  std::filesystem::create_directories(folder);
  std::string text = "StartFontMetrics 4.1\r\nStartCharMetrics\r\n";
  for (int i = in.Byte() % 16; i > 0; --i) {
    const int code = in.Byte();
    const long width = in.Bool() ? static_cast<long>(in.Byte()) * 10 : static_cast<long>(in.Raw<std::int32_t>());
    text += "C " + std::to_string(code) + " ; WX " + std::to_string(width) + " ; N c" + std::to_string(code) + " ;\r\n";
  }
  text += "EndCharMetrics\r\nEndFontMetrics\r\n";
  WriteBytes(folder + "/Made.afm", text);
  return folder;
}

// The texts of the cell's own lines, from "(...) Tj" lines inside the cell's markers and
// outside those of the links it attaches.
std::vector<std::string> CellLineTexts(const std::string& content) {
  std::vector<std::string> texts;
  bool in_cell = false, in_link = false;
  for (std::size_t pos = 0; pos < content.size();) {
    std::size_t end = content.find("\r\n", pos);
    if (end == std::string::npos) end = content.size();
    const std::string_view line(content.data() + pos, end - pos);
    pos = end + 2;
    if (line == "%DEBUT_CELL/%") in_cell = true;
    if (line == "%FIN_CELL/%") in_cell = false;
    if (line == "%DEBUT_LINK/%") in_link = true;
    if (line == "%FIN_LINK/%") in_link = false;
    if (!in_cell || in_link || line.size() < 5 || line.front() != '(' || !line.ends_with(") Tj")) continue;
    std::string text;
    const std::string_view escaped = line.substr(1, line.size() - 5);
    for (std::size_t i = 0; i < escaped.size(); ++i) {
      if (escaped[i] == '\\' && i + 1 < escaped.size()) ++i;
      text += escaped[i];
    }
    texts.push_back(text);
  }
  return texts;
}

std::string Shown(const std::string& text) {
  std::string shown;
  for (unsigned char c : text) {
    if (c >= 32 && c < 127) {
      shown += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      shown += hex;
    }
  }
  return shown.size() > 200 ? shown.substr(0, 200) + "..." : shown;
}

}  // namespace

std::string CellsTarget(const std::uint8_t* data, std::size_t size) {
  Workspace& workspace = Workspace::Get();
  FuzzInput in(data, size);
  std::string problems;

  qoxPDF pdf;
  pdf.PDFLoadAfm(workspace.StandardFonts());
  pdf.PDFSetUnit(in.Byte() % 4);
  if (in.Bool()) pdf.PDFSetCellMargin(in.Number());
  const std::uint8_t font = in.Byte() % 6;
  if (font < 5) {
    const std::int32_t family = font;
    const std::int16_t font_size = in.Short();
    pdf.PDFSetFont(family, font_size, in.Code());
  } else {
    pdf.PDFLoadAfm(MadeUpFont(in));
    qoxPDFTest::CurrentFontName(pdf) = "Made";
    qoxPDFTest::FontSize(pdf) = in.Short();
    if (in.Bool()) qoxPDFTest::Underline(pdf) = true;
  }
  pdf.PDFSetAlignement(in.Code());
  pdf.PDFSetBorder(in.Code());
  pdf.PDFSetFill(in.Bool());
  const double x = in.Number(), y = in.Number(), w = in.Number(), h = in.Number();
  const std::string link = in.Bool() ? in.Text() : std::string{};
  const std::string text = in.Rest();

  const std::string path = workspace.File("cells.pdf");
  pdf.PDFFileName(path);
  pdf.PDFBeginDoc();
  const std::size_t before = qoxPDFTest::PageContent(pdf).size();
  const std::int16_t font_size = qoxPDFTest::FontSize(pdf);
  const bool written = Guarded([&] { pdf.PDFCell(text, x, y, w, h, link); });
  const std::string content = qoxPDFTest::PageContent(pdf).substr(before);

  if (written && font_size == 0 && !content.empty()) problems += "a cell refused for its font size wrote content\n";
  if (written && font_size != 0) {
    std::string rest = text;
    if (rest.ends_with("\r\n"))
      rest.resize(rest.size() - 2);
    else if (rest.ends_with("\n"))
      rest.resize(rest.size() - 1);
    const std::vector<std::string> lines = CellLineTexts(content);
    if (lines.empty() || lines.size() > rest.size() + 1)
      problems += "a cell of " + std::to_string(rest.size()) + " characters wrote " + std::to_string(lines.size()) +
                  " lines\n";
    // Where each line may start: a break inside a word leaves no separator, one at a blank
    // or at a line break leaves that blank or line break out.
    std::set<std::size_t> starts = {0};
    for (std::size_t i = 0; i < lines.size() && problems.empty(); ++i) {
      std::set<std::size_t> next;
      for (const std::size_t pos : starts) {
        if (rest.compare(pos, lines[i].size(), lines[i]) != 0) continue;
        const std::size_t end = pos + lines[i].size();
        next.insert(end);
        if (i + 1 == lines.size()) continue;
        if (end < rest.size() && (rest[end] == ' ' || rest[end] == '\n')) next.insert(end + 1);
        if (rest.compare(end, 2, "\r\n") == 0) next.insert(end + 2);
      }
      if (next.empty())
        problems += "cell line " + std::to_string(i) + " '" + Shown(lines[i]) + "' is not the text at " +
                    std::to_string(*starts.begin()) + ": '" + Shown(rest.substr(*starts.begin())) + "'\n";
      starts = std::move(next);
    }
    if (problems.empty() && !starts.count(rest.size()))
      problems += "the cell's lines leave out the end of the text: '" + Shown(rest.substr(*starts.rbegin())) + "'\n";
  }

  if (Guarded([&] { pdf.PDFEndDoc(); })) problems += testing_support::StructureProblems(ReadBytes(path));
  return problems;
}

}  // namespace velkaro_fuzz
