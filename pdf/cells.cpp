// Text cells: a text broken into lines that fit a width, each line a box of its own with
// edges, fill, alignment and, when the cell has one, a link over its text.

#include <vector>

#include "pdf/routines.h"
#include "pdf/writer.h"

namespace {

// The edges of a cell's first, middle and last lines, so a cell of many lines shows one frame.
struct CellEdges {
  std::string first;
  std::string middle;
  bool bottom = false;

  std::string For(bool is_first, bool is_last) const {
    std::string edges = is_first ? first : middle;
    if (is_last && bottom) edges += "B";
    return edges;
  }
};

CellEdges EdgesFor(const std::string& border) {
  if (border == "1" || border == "LRTB") return {"LRT", "LR", true};
  const auto holds = [&border](char letter) { return border.find(letter) != std::string::npos; };
  std::string sides;
  if (holds('L')) sides += "L";
  if (holds('R')) sides += "R";
  return {sides + (holds('T') ? "T" : ""), sides, holds('B')};
}

// One broken line: its characters and whether it is drawn a cell margin to the left, as
// lines that end at a blank, at a line break or at the end of the text are.
struct CellLine {
  std::string text;
  bool shifted_left = false;
};

bool HasEdge(const std::string& border, char upper) {
  return border.find(upper) != std::string::npos ||
         border.find(static_cast<char>(upper - 'A' + 'a')) != std::string::npos;
}

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The length of the line break (CR LF or a lone LF) that starts at `at`, 0 when none does.
std::size_t LineBreakAt(const std::string& text, std::size_t at) {
  if (text[at] == '\n') return 1;
  if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return 2;
  return 0;
}

}  // namespace

void qoxPDF::PDFCell(const std::string& str_Text, double x, double y, double w, double h,
                     const std::string& URLLink) {
  if (FontSize == 0) {
    qox::ShowWriterError(std::string("No font set before the cell : font size 0.") + qox::kLineBreak +
                             "Choose a font with PDFSetFont first. Cell not written.",
                         "Cell - ");
    return;
  }
  // Measuring the whole text first makes a missing metric file fail before anything is appended.
  PDFGetStringWidth(str_Text, "", FontSize);

  // The room for text in points: widths are measured at the font's own size, so the limit
  // is the same at every size. Margins and widths are points, the cell's sizes user units.
  const double limit = w * ScaleFactor - 2.0 * CellMargin;
  const CellEdges edges = EdgesFor(Border);

  // A single line break at the very end closes the last line rather than opening an empty one.
  std::string text = str_Text;
  if (text.ends_with("\r\n")) {
    text.resize(text.size() - 2);
  } else if (text.ends_with("\n")) {
    text.resize(text.size() - 1);
  }

  std::vector<CellLine> lines;
  std::size_t p = 0, s = 0;  // the character under test, the start of the current line
  double running_width = 0;  // whole points
  std::size_t last_blank = std::string::npos;  // none yet
  while (p < text.size()) {
    if (const std::size_t break_length = LineBreakAt(text, p); break_length > 0) {
      lines.push_back({text.substr(s, p - s), true});
      p += break_length;
    } else {
      const char c = text[p];
      if (c == ' ') last_blank = p;
      running_width = qox::RoundHalfEven(running_width + PDFGetStringWidth(std::string(1, c), "", FontSize));
      if (!(running_width > limit)) {
        ++p;
        continue;
      }
      if (last_blank == std::string::npos) {
        if (p == s) ++p;  // a character wider than the limit stands alone on its line
        lines.push_back({text.substr(s, p - s), false});
      } else {
        lines.push_back({text.substr(s, last_blank - s), true});  // the blank itself is not written
        p = last_blank + 1;
      }
    }
    s = p;
    running_width = 0;
    last_blank = std::string::npos;
  }
  lines.push_back({text.substr(s, p - s), true});

  AppendLine(PageContent, "%DEBUT_CELL/%");
  double line_y = y;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Border = edges.For(i == 0, i + 1 == lines.size());
    WriteCellLine(lines[i].text, lines[i].shifted_left ? x - CellMargin / ScaleFactor : x, line_y, w, h, URLLink);
    line_y = CurrentY;
  }
  Underline = false;
  if (Alignment == "FJ") {
    AppendLine(PageContent, "0 Tw");
    WordSpacing = 0;
  }
  AppendLine(PageContent, "%FIN_CELL/%");
}

void qoxPDF::WriteCellLine(const std::string& line, double X, double Y, double W, double H,
                           const std::string& link) {
  const double k = ScaleFactor;
  const double page_height = CurrentPageHeight();
  const auto number = [](double value) { return qox::FormatDecimal(value, 2); };
  const std::string escaped = qox::EscapeLiteral(line);
  const std::int16_t font_number = FontNumber();
  if (FontSize == 0) FontSize = 10;

  if (!LineColorOp.empty()) AppendLine(PageContent, TrimBlanks(LineColorOp));
  if (!DrawColorOp.empty()) AppendLine(PageContent, DrawColorOp);

  // Box and edges go out together as one line whose segments end in a lone CR.
  std::string pending;
  if (Border == "1" || Fill) {
    const char* painting = Fill && Border == "1" ? "B" : Fill ? "f" : "S";
    pending += number(X * k) + " " + number(page_height - Y * k) + " " + number(k * W) + " " + number(-H * k) +
               " re " + painting + "\r";
  }
  if (Border != "0" && Border != "1") {
    AppendLine(PageContent, number(LineWidth * k) + " w");
    const std::string left = number(X * k), right = number(X * k + k * W);
    const std::string top = number(page_height - Y * k), bottom = number(page_height - (Y + H) * k);
    if (HasEdge(Border, 'L')) pending += left + " " + top + " m " + left + " " + bottom + " l S\r";
    if (HasEdge(Border, 'T')) pending += left + " " + top + " m " + right + " " + top + " l S \r";
    if (HasEdge(Border, 'R')) pending += right + " " + top + " m " + right + " " + bottom + " l S \r";
    if (HasEdge(Border, 'B')) pending += left + " " + bottom + " m " + right + " " + bottom + " l S \r";
  }
  Border = "0";
  if (Alignment.empty()) Alignment = "L";

  const double text_width = PDFGetStringWidth(line, "", FontSize);
  double offset = 0;  // points from the box's left edge to the text, a whole number
  if (Alignment == "R") {
    offset = qox::RoundHalfEven(k * W - CellMargin - qox::RoundHalfEven(text_width));
  } else if (Alignment == "C") {
    offset = qox::RoundHalfEven((k * W - qox::RoundHalfEven(text_width)) / 2);
  } else if (Alignment == "L") {
    offset = 2 * CellMargin;
  } else if (Alignment == "FJ") {
    const std::int16_t blanks = qox::CountSubstring(line, " ");
    WordSpacing = (k * W - (blanks + 1) * CellMargin - text_width) / (blanks == 0 ? 1 : blanks);
    // A nearly full line with many blanks would get a negative spacing and words drawn over
    // each other; such a line keeps its natural spacing, which fits the box.
    if (WordSpacing < 0) WordSpacing = 0;
    AppendLine(PageContent, qox::FormatDecimal(WordSpacing, 3) + " Tw");  // already in points
    offset = 2 * CellMargin;
  }

  if (!pending.empty()) AppendLine(PageContent, pending);

  // A linked line is underlined like every link text.
  if (!link.empty()) Underline = true;
  const double baseline = page_height - (H * 0.5 * k + Y * k + FontSize * 0.3);
  std::string underline;
  if (Underline) underline = BuildUnderline(true, line, X * k + offset, baseline);
  if (!TextColorOp.empty()) {
    AppendLine(PageContent, "q " + TextColorOp + " ");
    if (Underline) AppendLine(PageContent, underline);
  }
  AppendLine(PageContent, "BT");
  AppendLine(PageContent, "/F" + qox::Decimal(font_number) + " " + qox::Decimal(FontSize) + " Tf");
  AppendLine(PageContent, number(offset + X * k) + " " + number(baseline) + " Td");
  AppendLine(PageContent, "(" + escaped + ") Tj");
  AppendLine(PageContent, "ET");
  if (!TextColorOp.empty()) AppendLine(PageContent, "Q");

  // The link area lies over the line's text: from the text's left end, its upper edge half a
  // font size above the middle of the box.
  LinkLabel = line;
  LinkShape = "CELL";
  AttachLink(link, "CELL", X + offset / k, Y + (H - FontSize / k) * 0.5);
  LinkShape = "";

  CurrentX = X + W;
  CurrentY = Y + H;
}
