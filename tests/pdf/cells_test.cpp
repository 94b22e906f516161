// Text cells: line breaking, edges per line, box and fill, alignment, links, and the
// cell written before a font was chosen.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "pdf/writer.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "tests/support/content_lines.h"
#include "tests/support/writer_probe.h"

namespace {

using testing_support::MessageRecorder;
using testing_support::TempFolder;
using Lines = std::vector<std::string>;

// A metric file "Helvetica" of round widths (at size 10): letters 5 points, "D" 12, "#" 30,
// the blank 2.
class CellFont {
 public:
  // Metric widths are thousandths of the font size, so at size 10 WX 500 gives 5 points, 1200
  // gives 12, 3000 gives 30 and 200 gives 2; at size 20 the same letter is 10 points.
  CellFont() {
    std::vector<std::string> metrics{"C 32 ; WX 200 ; N space ; B 0 0 0 0 ;",
                                     "C 35 ; WX 3000 ; N numbersign ; B 0 0 3000 700 ;",
                                     "C 40 ; WX 500 ; N parenleft ; B 0 0 500 700 ;",
                                     "C 41 ; WX 500 ; N parenright ; B 0 0 500 700 ;"};
    for (int code = 'A'; code <= 'Z'; ++code) {
      // D is the one wide letter and is used by the justified cases; every other capital and small
      // letter is 500.
      const int width = code == 'D' ? 1200 : 500;
      metrics.push_back("C " + std::to_string(code) + " ; WX " + std::to_string(width) + " ; N " +
                        std::string(1, static_cast<char>(code)) + " ; B 0 0 500 700 ;");
    }
    metrics.push_back("C 92 ; WX 500 ; N backslash ; B 0 0 500 700 ;");
    for (int code = 'a'; code <= 'z'; ++code) {
      metrics.push_back("C " + std::to_string(code) + " ; WX 500 ; N " + std::string(1, static_cast<char>(code)) +
                        " ; B 0 0 500 700 ;");
    }
    // Written under the name Helvetica in a folder of its own, which Prepare loads, so font 0
    // measures with these widths.
    testing_support::WriteAfm(folder_.path().string(), "Helvetica", metrics);
  }
  std::string Folder() const { return folder_.path().string(); }

 private:
  TempFolder folder_;
};

// A writer in points with the round-width font at the given size.
void Prepare(qoxPDF& pdf, const CellFont& font, std::int16_t size = 10) {
  // Metrics come first, then unit 0 (points), then the font at the given size, since cells measure
  // their text with the loaded widths.
  pdf.PDFLoadAfm(font.Folder());
  pdf.PDFSetUnit(0);
  pdf.PDFSetFont(0, size, 0);
}

// One line of a cell as LineByLine writes it: its text, the x and y handed to WriteCellLine in
// user units, and the border letters for that line alone.
struct ExpectedLine {
  std::string text;
  double x, y;
  std::string edges;
};

// What a cell must append: its lines written one by one, each with its own edges.
std::string LineByLine(const CellFont& font, std::int16_t size, const std::vector<ExpectedLine>& lines, double w,
                       double h) {
  // A separate writer with the same font and size, so the expected bytes come from the line writer
  // the cell is meant to use, with no document behind it.
  qoxPDF reference;
  Prepare(reference, font, size);
  // content is a reference to the writer's page content, so AppendLine adds the cell markers to it
  // directly.
  std::string& content = qoxPDFTest::PageContent(reference);
  qoxPDFTest::AppendLine(reference, content, "%DEBUT_CELL/%");
  for (const auto& line : lines) {
    // WriteCellLine leaves the border at "0" after each line, so each line's edges must be set
    // just before it.
    qoxPDFTest::Border(reference) = line.edges;
    qoxPDFTest::WriteCellLine(reference, line.text, line.x, line.y, w, h, "");
  }
  qoxPDFTest::AppendLine(reference, content, "%FIN_CELL/%");
  return content;
}

TEST(Cells, AFramedOneLineCellIsWrittenAsTheWorkedExample) {
  CellFont font;
  qoxPDF pdf;
  Prepare(pdf, font);
  pdf.PDFSetBorder(1);
  pdf.PDFCell("Total", 50, 100, 200, 20, "");
  // The frame starts one cell margin of 3 points left of x, at 47, and runs to 47 + 200 = 247. Its
  // top is 841.89 - 100 = 741.89 and its bottom is 20 lower; the text starts 3 points right of x,
  // at 53.
  EXPECT_EQ(ContentLines(pdf),
            (Lines{"%DEBUT_CELL/%", "0 G", "0 g", "0.57 w",
                   "47.00 741.89 m 47.00 721.89 l S\r47.00 741.89 m 247.00 741.89 l S \r"
                   "247.00 741.89 m 247.00 721.89 l S \r47.00 721.89 m 247.00 721.89 l S \r",
                   "q 0 g ", "BT", "/F1 10 Tf", "53.00 728.89 Td", "(Total) Tj", "ET", "Q", "%FIN_CELL/%"}));
  // After a cell the position sits at its right edge and one line height below its top: 100 + 20 =
  // 120.
  EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentX(pdf), 247);
  EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentY(pdf), 120);
}

struct BreakCase {
  const char* name;
  std::string text;
  double w;
  std::int16_t size;
  std::vector<std::pair<std::string, bool>> lines;  // text, drawn a cell margin to the left
};

TEST(Cells, TextIsBrokenAtBlanksInsideWordsAndAtLineBreaks) {
  // With w 46 a line holds 40 points: eight 5-point letters fit, and the blank or letter after
  // them overflows. A line broken at a blank or a line break is drawn a margin to the left, a line
  // broken inside a word at x itself. A character wider than the limit takes a line alone, two of
  // them in a row end with an empty line, and a lone CR stays in the text.
  const BreakCase cases[] = {
      {"fits", "AB CD", 46, 10, {{"AB CD", true}}},
      {"empty", "", 46, 10, {{"", true}}},
      {"at a blank", "AAAA AAAA", 46, 10, {{"AAAA", true}, {"AAAA", true}}},
      {"blank is the overflowing character", "AAAAAAAA AA", 46, 10, {{"AAAAAAAA", true}, {"AA", true}}},
      {"inside a word", "AAAAAAAAAAAA", 46, 10, {{"AAAAAAAA", false}, {"AAAA", true}}},
      {"wide character alone", "#A", 26, 10, {{"#", false}, {"A", true}}},
      {"wide characters in a row", "##", 26, 10, {{"#", false}, {"#", false}, {"", true}}},
      {"size 20 measures wider characters", "AAAAA", 46, 20, {{"AAAA", false}, {"A", true}}},
      {"size 8 holds more of them", "AAAAAAAAAA A", 46, 8, {{"AAAAAAAAAA", true}, {"A", true}}},
      {"CR LF", "AB\r\nCD", 46, 10, {{"AB", true}, {"CD", true}}},
      {"lone LF and a final break", "AB\nCD\r\n", 46, 10, {{"AB", true}, {"CD", true}}},
      {"empty line between breaks", "AB\r\n\r\nCD", 46, 10, {{"AB", true}, {"", true}, {"CD", true}}},
      {"only a break", "\r\n", 46, 10, {{"", true}}},
      {"lone CR is text", "A\rB", 46, 10, {{"A\rB", true}}},
      {"break resets the width", "AAAAAAA\nAAAAAAA", 46, 10, {{"AAAAAAA", true}, {"AAAAAAA", true}}},
  };
  for (const auto& c : cases) {
    CellFont font;
    qoxPDF pdf;
    Prepare(pdf, font, c.size);
    pdf.PDFSetBorder(1);
    pdf.PDFCell(c.text, 50, 100, c.w, 20, "");

    std::vector<ExpectedLine> expected;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      // Edges go by place: the first line takes the top, the last the bottom, and a single line
      // both.
      std::string edges = i == 0 ? "LRT" : "LR";
      if (i + 1 == c.lines.size()) edges += "B";
      // Lines step down by the height 20, so the third starts at 140.
      expected.push_back({c.lines[i].first, c.lines[i].second ? 47.0 : 50.0, 100.0 + 20 * i, edges});
    }
    EXPECT_EQ(qoxPDFTest::PageContent(pdf), LineByLine(font, c.size, expected, c.w, 20)) << c.name;
    // The position ends one height below the last line, e.g. 100 + 3 × 20 = 160 for three lines.
    EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentY(pdf), 100.0 + 20 * c.lines.size()) << c.name;
  }
}

TEST(Cells, EachLineGetsTheEdgesOfItsPlaceSoTheCellShowsOneFrame) {
  // Codes 1 and 2345 both frame the whole cell, 23 gives only top and bottom, 45 only the sides, 2
  // a top alone and 3 a bottom alone; 0 and 6 draw nothing.
  const std::pair<std::int32_t, Lines> cases[] = {
      {1, {"LRT", "LR", "LRB"}},  {2345, {"LRT", "LR", "LRB"}}, {23, {"T", "", "B"}}, {45, {"LR", "LR", "LR"}},
      {2, {"T", "", ""}},         {3, {"", "", "B"}},           {0, {"", "", ""}},    {6, {"", "", ""}},
  };
  for (const auto& [border, edges] : cases) {
    CellFont font;
    qoxPDF pdf;
    Prepare(pdf, font);
    pdf.PDFSetBorder(border);
    pdf.PDFCell("AAAA AAAA AAAA", 50, 100, 46, 20, "");
    EXPECT_EQ(qoxPDFTest::PageContent(pdf), LineByLine(font, 10,
                                                       {{"AAAA", 47, 100, edges[0]},
                                                        {"AAAA", 47, 120, edges[1]},
                                                        {"AAAA", 47, 140, edges[2]}},
                                                       46, 20))
        << "border " << border;
    // The border is back to "0" after every cell, whatever code was set.
    EXPECT_EQ(qoxPDFTest::Border(pdf), "0") << "border " << border;
  }
  // A one-line cell takes both the first line's top and the last line's bottom.
  const std::pair<std::int32_t, std::string> single_lines[] = {{1, "LRTB"}, {23, "TB"}, {45, "LR"}, {0, ""}};
  for (const auto& [border, edges] : single_lines) {
    CellFont font;
    qoxPDF pdf;
    Prepare(pdf, font);
    pdf.PDFSetBorder(border);
    pdf.PDFCell("AB", 50, 100, 46, 20, "");
    EXPECT_EQ(qoxPDFTest::PageContent(pdf), LineByLine(font, 10, {{"AB", 47, 100, edges}}, 46, 20))
        << "border " << border;
  }
}

TEST(Cells, TheBorderSettingServesOneCellOnly) {
  CellFont font;
  qoxPDF pdf;
  Prepare(pdf, font);
  pdf.PDFSetBorder(1);
  pdf.PDFCell("AB", 50, 100, 46, 20, "");
  // Clearing the content leaves only the second cell to compare.
  qoxPDFTest::PageContent(pdf).clear();
  pdf.PDFCell("AB", 50, 100, 46, 20, "");
  // The second cell's lines get no edges, since the first cell left the border at "0".
  EXPECT_EQ(qoxPDFTest::PageContent(pdf), LineByLine(font, 10, {{"AB", 47, 100, ""}}, 46, 20));
  EXPECT_EQ(qoxPDFTest::PageContent(pdf).find(" m "), std::string::npos);
}

struct BoxCase {
  std::string border;
  bool fill;
  Lines lines;  // between the colour lines and the text
};

TEST(CellLines, BoxFillAndEdgesGoOutAsOnePendingLine) {
  // y 100 and height 20 give a rectangle from 741.89 with height -20, because y in the file runs
  // upward from the bottom of the page.
  const std::string box = "50.00 741.89 200.00 -20.00 re ";
  const std::string left = "50.00 741.89 m 50.00 721.89 l S\r";
  const std::string top = "50.00 741.89 m 250.00 741.89 l S \r";
  const std::string right = "250.00 741.89 m 250.00 721.89 l S \r";
  const std::string bottom = "50.00 721.89 m 250.00 721.89 l S \r";
  // Border "1" strokes the box (S); adding fill strokes and fills it (B); fill alone fills it (f);
  // and "0" without fill draws nothing. Any other string sets the line width 0.57. Its letters, in
  // either case and any order, add edges in the order left, top, right, bottom, after any fill.
  const BoxCase cases[] = {
      {"1", false, {box + "S\r"}},
      {"1", true, {box + "B\r"}},
      {"0", true, {box + "f\r"}},
      {"0", false, {}},
      {"", false, {"0.57 w"}},
      {"BRTL", false, {"0.57 w", left + top + right + bottom}},
      {"TL", true, {"0.57 w", box + "f\r" + left + top}},
      {"rb", false, {"0.57 w", right + bottom}},
  };
  for (const auto& c : cases) {
    CellFont font;
    qoxPDF pdf;
    Prepare(pdf, font);
    pdf.PDFSetFill(c.fill);
    qoxPDFTest::Border(pdf) = c.border;
    qoxPDFTest::WriteCellLine(pdf, "AB", 50, 100, 200, 20, "");
    Lines expected{"0 G", "0 g"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    // Left-aligned text starts at 50 + 6 = 56 when WriteCellLine is given x directly.
    for (const char* line : {"q 0 g ", "BT", "/F1 10 Tf", "56.00 728.89 Td", "(AB) Tj", "ET", "Q"}) {
      expected.push_back(line);
    }
    EXPECT_EQ(ContentLines(pdf), expected) << "border '" << c.border << "' fill " << c.fill;
    EXPECT_EQ(qoxPDFTest::Border(pdf), "0");
  }
}

struct AlignmentCase {
  std::int32_t unit;
  std::int32_t alignment;  // -1 leaves it unset
  std::string text;
  std::string spacing_line;  // empty when none
  std::string position;
};

TEST(CellLines, AlignmentPlacesTheTextAndJustifiedLinesSetTheWordSpacing) {
  // Centre puts AB, 10 points wide, at 50 + (200 - 10) / 2 = 145, and right at 50 + 200 - 10 - 3 =
  // 237. Justified spacing is (w - 3 × words - text width) / blanks: for DDD DDD DDD DDD, (200 - 4
  // × 3 - 150) / 3 = 12.667. A line without blanks divides by 1, so AB gives 187, and a negative
  // result becomes 0.
  const AlignmentCase cases[] = {
      {0, 2, "AB", "", "237.00 728.89 Td"},
      {0, 0, "AB", "", "145.00 728.89 Td"},
      {0, 0, "ABC", "", "142.00 728.89 Td"},  // (200 - 15) / 2 = 92.5 rounds to even
      {0, 1, "AB", "", "56.00 728.89 Td"},
      {0, -1, "AB", "", "56.00 728.89 Td"},
      {0, 3, "DDD DDD DDD DDD", "12.667 Tw", "56.00 728.89 Td"},
      {0, 3, "AB", "187.000 Tw", "56.00 728.89 Td"},
      // A full line of 13 blanks: (200 - 14 * 3 - 194) / 13 would draw the words over each other.
      {0, 3, "D D D D D D D D D D D D D D", "0.000 Tw", "56.00 728.89 Td"},
      {1, 0, "AB", "", "207.73 527.08 Td"},
      {1, 3, "AB", "128.732 Tw", "147.73 527.08 Td"},  // the spacing is already in points
  };
  for (const auto& c : cases) {
    CellFont font;
    qoxPDF pdf;
    Prepare(pdf, font);
    pdf.PDFSetUnit(c.unit);
    // Without a call, the alignment stays at its default, which places text as left alignment
    // does.
    if (c.alignment >= 0) pdf.PDFSetAlignement(c.alignment);
    qoxPDFTest::Border(pdf) = "0";
    // In millimetres the cell starts at 141.73 points and is 141.73 wide; the centred offset
    // (141.73 - 10) / 2 rounds to 66, giving 207.73.
    qoxPDFTest::WriteCellLine(pdf, c.text, 50, 100, c.unit == 0 ? 200 : 50, 20, "");
    const Lines lines = ContentLines(pdf);
    Lines expected{"0 G", "0 g"};
    if (!c.spacing_line.empty()) expected.push_back(c.spacing_line);
    expected.push_back("q 0 g ");
    expected.push_back("BT");
    expected.push_back("/F1 10 Tf");
    expected.push_back(c.position);
    expected.push_back("(" + c.text + ") Tj");
    for (const char* line : {"ET", "Q"}) expected.push_back(line);
    EXPECT_EQ(lines, expected) << c.text << " alignment " << c.alignment << " unit " << c.unit;
  }
}

// Widths and the cell margin are points, the cell's position and sizes user units: a
// cell in millimetres holds as much text as the same cell given in points.
TEST(Cells, OtherUnitsMeasureTheLimitAndTheMarginInPoints) {
  CellFont font;
  qoxPDF pdf;
  Prepare(pdf, font);
  pdf.PDFSetUnit(1);
  pdf.PDFSetBorder(1);
  // 10 millimetres are 28.35 points, so the frame is at 25.35 and the text at 31.35; the
  // 20-millimetre width is 56.69 points, enough for the 42 points of "AAAA AAAA" on one line.
  pdf.PDFCell("AAAA AAAA", 10, 10, 20, 5, "");
  const Lines lines = ContentLines(pdf);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "BT"), 1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "31.35 803.46 Td"), lines.end());
  // Entry 4 follows the marker, the two colour lines and the line width; its left edge runs from
  // 841.89 - 28.35 = 813.54 down 5 millimetres, 14.17 points.
  EXPECT_EQ(lines.at(4).substr(0, 32), "25.35 813.54 m 25.35 799.37 l S\r");
}

TEST(Cells, AJustifiedCellEndsWithZeroWordSpacing) {
  CellFont font;
  qoxPDF pdf;
  Prepare(pdf, font);
  pdf.PDFSetAlignement(3);
  pdf.PDFCell("AAAA AAAA A", 50, 100, 46, 20, "");
  const Lines lines = ContentLines(pdf);
  ASSERT_GE(lines.size(), 2u);
  // The last line before the end marker resets the word spacing, so text written after the cell is
  // not spread.
  EXPECT_EQ(lines[lines.size() - 2], "0 Tw");
  EXPECT_EQ(qoxPDFTest::WordSpacing(pdf), 0);
  // First line "AAAA": (46 - 3 - 20) / 1; last line "AAAA A": (46 - 6 - 27) / 1.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "23.000 Tw"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "13.000 Tw"), 1);

  // A left-aligned cell with the same text writes no word spacing at all.
  qoxPDF left;
  Prepare(left, font);
  left.PDFCell("AAAA AAAA A", 50, 100, 46, 20, "");
  EXPECT_EQ(qoxPDFTest::PageContent(left).find("Tw"), std::string::npos);
}

TEST(Cells, AnUnderlinedFontUnderlinesEveryLineOfOneCell) {
  CellFont font;
  qoxPDF pdf;
  Prepare(pdf, font);
  pdf.PDFSetFont(0, 10, 3);
  pdf.PDFCell("AAAA AAAA", 50, 100, 46, 20, "");
  const Lines lines = ContentLines(pdf);
  // Underlines start at the text, 3 points under its baseline, as long as the text less a margin.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "53.00 725.89 17.00 -0.04 re f"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "53.00 705.89 17.00 -0.04 re f"), 1);
  // The underline flag is cleared once the cell is written.
  EXPECT_FALSE(qoxPDFTest::Underline(pdf));

  // A following cell therefore draws no underline rectangle, although the font was set with style
  // 3.
  pdf.PDFCell("AAAA", 50, 200, 46, 20, "");
  EXPECT_EQ(qoxPDFTest::PageContent(pdf).find("re f", qoxPDFTest::PageContent(pdf).rfind("%DEBUT_CELL/%")),
            std::string::npos);
}

TEST(Cells, TextIsEscapedForTheLiteralString) {
  CellFont font;
  qoxPDF pdf;
  Prepare(pdf, font);
  // Parentheses and the backslash each get a backslash in the Tj string.
  pdf.PDFCell("(a\\b)", 50, 100, 200, 20, "");
  const Lines lines = ContentLines(pdf);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "(\\(a\\\\b\\)) Tj"), lines.end());
}

TEST(Cells, ACellBeforeAnyFontIsReportedAndNotWritten) {
  MessageRecorder messages;
  qoxPDF pdf;
  // No PDFSetFont was called, so the font size is 0 and the cell is refused.
  pdf.PDFSetBorder(1);
  pdf.PDFCell("Total", 50, 100, 200, 20, "http://example.org/");
  // Nothing is appended, and the border stays "1" because no line was written to reset it.
  EXPECT_EQ(qoxPDFTest::PageContent(pdf), "");
  EXPECT_EQ(qoxPDFTest::Border(pdf), "1");
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].title, "Cell - qoxPDF 1.0");
  EXPECT_EQ(messages.messages()[0].prompt,
            "No font set before the cell : font size 0.\r\nChoose a font with PDFSetFont first. Cell not written.");
  EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
}

TEST(Cells, AMissingMetricFileFailsBeforeAnythingIsAppended) {
  CellFont font;
  qoxPDF pdf;
  Prepare(pdf, font);
  pdf.PDFSetFont(1, 10, 0);  // Courier has no metric file in the folder
  for (const std::string text : {"AB", ""}) {
    // Measuring throws runtime_error before any output, even for empty text.
    EXPECT_THROW(pdf.PDFCell(text, 50, 100, 200, 20, ""), std::runtime_error);
    EXPECT_EQ(qoxPDFTest::PageContent(pdf), "");
  }
}

// A cell's link reaches each of its lines: one area per line over the line's text, and the
// linked text is underlined.
TEST(Cells, ALinkCoversTheTextOfEveryLine) {
  CellFont font;
  TempFolder tmp;
  const std::string file = tmp.File("linked.pdf");
  qoxPDF pdf;
  Prepare(pdf, font);
  pdf.PDFFileName(file);
  pdf.PDFBeginDoc();
  pdf.PDFSetFont(0, 10, 0);
  pdf.PDFCell("AAAA AAAA", 50, 100, 46, 20, "http://example.org/a(b)");
  pdf.PDFSetAlignement(2);
  pdf.PDFCell("AB", 50, 200, 200, 20, "http://example.org/right");

  const std::string content = qoxPDFTest::PageContent(pdf);
  // Each underline goes inside its line's graphics state, before the text object.
  EXPECT_NE(content.find("q 0 g \r\n53.00 725.89 17.00 -0.04 re f\r\nBT\r\n"), std::string::npos);
  EXPECT_NE(content.find("q 0 g \r\n53.00 705.89 17.00 -0.04 re f\r\nBT\r\n"), std::string::npos);
  struct Area {
    double x, y, width, height;
    std::string target;
  };
  // Each area starts where its line's text does and is as wide as that text: 20 points for AAAA
  // and 10 for AB. The right-aligned AB starts at 47 + 200 - 10 - 3 = 234, and the two lines'
  // areas are 20 points apart, like the lines.
  const Area areas[] = {{53, 736.89, 20, 10, "http://example.org/a(b)"},
                        {53, 716.89, 20, 10, "http://example.org/a(b)"},
                        {234, 636.89, 10, 10, "http://example.org/right"}};
  // Links are kept per page, and page 1 holds all three.
  const auto& links = qoxPDFTest::LinkTable(pdf).at(1);
  ASSERT_EQ(links.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(links[i].X, areas[i].x, 1e-9) << i;
    EXPECT_NEAR(links[i].Y, areas[i].y, 1e-9) << i;
    EXPECT_NEAR(links[i].Width, areas[i].width, 1e-9) << i;
    EXPECT_NEAR(links[i].Height, areas[i].height, 1e-9) << i;
    EXPECT_EQ(links[i].Target, areas[i].target) << i;
  }
  EXPECT_FALSE(qoxPDFTest::Underline(pdf));
  pdf.PDFEndDoc();

  EXPECT_EQ(testing_support::StructureProblems(testing_support::ReadFile(file)), "");
  EXPECT_EQ(testing_support::QpdfProblems(file), "");
  EXPECT_EQ(testing_support::RenderProblems(file), "");
  const std::string bytes = testing_support::ReadFile(file);
  // The target's parentheses are escaped in the URI string as in any literal string.
  EXPECT_NE(bytes.find("/URI (http://example.org/a\\(b\\))"), std::string::npos);
}

// Cells of every alignment, border and fill, on pages in points and millimetres, with the
// standard metrics: the file must satisfy real readers and its words must be found.
TEST(CellsDocument, OpensRendersAndReadsBack) {
  TempFolder tmp;
  const std::string file = tmp.File("cells.pdf");
  qoxPDF pdf;
  BeginPointsDocument(pdf, testing_support::StandardFontsFolder(), file);
  const std::string text =
      "Brachypelma smithi (captive bred) from a breeder who ships within the country. Prices in EUR\\USD.";
  double y = 40;
  // One cell per alignment. Odd alignments are filled, and each later cell starts 10 units under
  // where the one before ended.
  for (std::int32_t alignment = 0; alignment < 4; ++alignment) {
    pdf.PDFSetAlignement(alignment);
    pdf.PDFSetBorder(alignment == 0 ? 1 : 2345 - alignment);
    pdf.PDFSetFill(alignment % 2 == 1);
    pdf.PDFSetDrawColor(std::string("#E0E0FF"));
    pdf.PDFCell(text, 60, y, 250, 16, "");
    y = pdf.PDFGetY() + 10;
  }
  pdf.PDFSetFont(2, 12, 3);
  pdf.PDFSetAlignement(1);
  // A line break inside an underlined cell gives two underlined lines.
  pdf.PDFCell("Underlined\r\nover two lines", 60, y, 250, 16, "");
  pdf.PDFEndPage();
  pdf.PDFNewPage();
  // The second page combines millimetres, size 9 and justified text.
  pdf.PDFSetUnit(1);
  pdf.PDFSetFont(0, 9, 0);
  pdf.PDFSetBorder(1);
  pdf.PDFSetAlignement(3);
  pdf.PDFCell(text, 20, 20, 90, 8, "");
  pdf.PDFEndDoc();

  EXPECT_EQ(testing_support::StructureProblems(testing_support::ReadFile(file)), "");
  EXPECT_EQ(testing_support::QpdfProblems(file), "");
  EXPECT_EQ(testing_support::RenderProblems(file), "");
  const std::string words = testing_support::PdfToText(file);
  // Words are sought whole, parenthesis and backslash included, so escaping must not change what a
  // reader extracts.
  for (const char* word : {"Brachypelma", "(captive", "EUR\\USD.", "Underlined", "over two lines"}) {
    EXPECT_NE(words.find(word), std::string::npos) << word;
  }
}

}  // namespace
