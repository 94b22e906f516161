// Lines, rectangles, dash styles, line width and draw mode.

#include <gtest/gtest.h>

#include <functional>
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
using Lines = std::vector<std::string>;

// One row of the dash table: unit code, line style code and the dash operator DashPattern must
// report for that pair.
struct DashCase {
  std::int32_t unit;
  std::int32_t style;
  std::string pattern;
};

TEST(LineStyle, DashPatternsAreScaledByTheUnitAndRoundedDown) {
  // Each entry is the points pattern times the unit's scale, truncated. Style 1 is 16 8 in points.
  // In millimetres it becomes 16 × 2.835 = 45.35 → 45 and 22.68 → 22. In centimetres, style 2's 8
  // 7 2 7 becomes 226 198 56 198.
  const DashCase cases[] = {
      {0, 0, "[] 0 d"},
      {0, 1, "[16 8 ] 0 d"},
      {0, 2, "[8 7 2 7 ] 0 d"},
      {0, 3, "[8 4 2 4 2 4 ] 0 d"},
      {1, 1, "[45 22 ] 0 d"},
      {2, 0, "[] 0 d"},
      {2, 2, "[226 198 56 198 ] 0 d"},
      {2, 3, "[226 113 56 113 56 113 ] 0 d"},
  };
  for (const auto& c : cases) {
    qoxPDF pdf;
    pdf.PDFSetUnit(c.unit);
    pdf.PDFSetLineStyle(c.style);
    EXPECT_EQ(qoxPDFTest::DashPattern(pdf), c.pattern) << "unit " << c.unit << " style " << c.style;
  }
}

TEST(LineStyle, PatternIsFixedWhenSetAndDoesNotFollowALaterUnit) {
  // The pattern is fixed by the unit in force when the style is set, so switching to points
  // afterwards still writes the centimetre numbers.
  qoxPDF pdf;
  pdf.PDFSetLineStyle(2);  // centimetres by default
  pdf.PDFSetUnit(0);
  pdf.PDFDrawLineHor(10, 20, 100);
  EXPECT_EQ(ContentLines(pdf).at(1), "[226 198 56 198 ] 0 d");
}

TEST(LineStyle, UnknownStyleIsReportedAndDrawnSolid) {
  for (std::int32_t style : {-1, 4}) {
    MessageRecorder messages;
    qoxPDF pdf;
    pdf.PDFSetUnit(0);
    // Style 1 comes first, so the fall-back to an empty pattern is visible; −1 and 4 lie on each
    // side of the accepted 0 to 3.
    pdf.PDFSetLineStyle(1);
    pdf.PDFSetLineStyle(style);
    EXPECT_EQ(qoxPDFTest::DashPattern(pdf), "[] 0 d");
    ASSERT_EQ(messages.messages().size(), 1u);
    const auto& m = messages.messages()[0];
    EXPECT_EQ(m.title, "Line Style - qoxPDF 1.0");
    EXPECT_EQ(m.prompt, "Line style set incorrectly : " + std::to_string(style) + ".\r\nLine style set to solid.");
    EXPECT_EQ(m.icon, platform::MessageIcon::Error);
  }
}

TEST(DrawMode, CodesGiveOutlineFillOrBothAndOthersAreReported) {
  const std::pair<std::int32_t, std::string> accepted[] = {{0, ""}, {1, "D"}, {2, "DB"}};
  // Code 0 gives an empty mode, 1 gives D and 2 gives DB.
  for (const auto& [code, mode] : accepted) {
    MessageRecorder messages;
    qoxPDF pdf;
    // Starting from mode 2 makes every change observable, including the reset to empty after a
    // refused code.
    pdf.PDFSetDrawMode(2);
    pdf.PDFSetDrawMode(code);
    EXPECT_EQ(qoxPDFTest::DrawMode(pdf), mode);
    EXPECT_TRUE(messages.messages().empty());
  }
  for (std::int32_t code : {3, -1}) {
    MessageRecorder messages;
    qoxPDF pdf;
    pdf.PDFSetDrawMode(2);
    pdf.PDFSetDrawMode(code);
    EXPECT_EQ(qoxPDFTest::DrawMode(pdf), "");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Object Rectangle - qoxPDF 1.0");
    EXPECT_EQ(messages.messages()[0].prompt,
              "Draw Mode set incorrectly : " + std::to_string(code) + ".\r\nDraw mode set to normal");
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
  }
}

// One line kind: a label for failure output, the drawing call, the exact content lines it appends,
// and the position it must leave.
struct LineCase {
  const char* name;
  std::function<void(qoxPDF&)> draw;
  Lines lines;
  double x, y;  // current position afterwards
};

TEST(Lines, EachKindAppendsItsFramedOperatorLinesAndMovesThePosition) {
  // In points, y is flipped against the 841.89 page height. Horizontal lengths add to x, and a
  // negative one draws leftwards (50 − 30 = 20). Vertical lines run down the page and leave y at
  // 20 + 100 = 120. In both general cases the position ends at the larger x and larger y, (50,
  // 60).
  const LineCase cases[] = {
      {"horizontal", [](qoxPDF& p) { p.PDFDrawLineHor(10, 20, 100); },
       {"%DEBUT_LNH/%", "", "10.00 821.89 m", "110.00 821.89 l", "0 G", "0.57 w S", "%FIN_LNH/%"}, 110, 20},
      {"horizontal leftwards", [](qoxPDF& p) { p.PDFDrawLineHor(50, 20, -30); },
       {"%DEBUT_LNH/%", "", "50.00 821.89 m", "20.00 821.89 l", "0 G", "0.57 w S", "%FIN_LNH/%"}, 20, 20},
      {"vertical", [](qoxPDF& p) { p.PDFDrawLineVer(10, 20, 100); },
       {"%DEBUT_LNV/%", "", "10.00 821.89 m", "10.00 721.89 l", "0 G", "0.57 w S", "%FIN_LNV/%"}, 10, 120},
      {"general", [](qoxPDF& p) { p.PDFDrawLine(50, 60, 10, 20); },
       {"%DEBUT_LN/%", "", "50.00 781.89 m", "10.00 821.89 l", "0 G", "0.57 w S", "%FIN_LN/%"}, 50, 60},
      {"general, second point larger", [](qoxPDF& p) { p.PDFDrawLine(10, 60, 50, 20.5); },
       {"%DEBUT_LN/%", "", "10.00 781.89 m", "50.00 821.39 l", "0 G", "0.57 w S", "%FIN_LN/%"}, 50, 60},
  };
  for (const auto& c : cases) {
    qoxPDF pdf;
    pdf.PDFSetUnit(0);
    c.draw(pdf);
    EXPECT_EQ(ContentLines(pdf), c.lines) << c.name;
    EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentX(pdf), c.x) << c.name;
    EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentY(pdf), c.y) << c.name;
  }
}

TEST(Lines, CentimetresScaleCoordinatesAndWidth) {
  // Centimetres multiply by about 28.35: y 2 → 841.89 − 56.69 = 785.20, and the 3 cm length takes
  // it to 700.16. The width written as 0.57 in points becomes 16.07.
  qoxPDF pdf;  // centimetres
  pdf.PDFSetLineColor(std::string("#FF0000"));
  pdf.PDFDrawLineVer(1, 2, 3);
  EXPECT_EQ(ContentLines(pdf), (Lines{"%DEBUT_LNV/%", "", "28.35 785.20 m", "28.35 700.16 l", "1.000 0.000 0.000 RG",
                                      "16.07 w S", "%FIN_LNV/%"}));
}

TEST(Lines, HorizontalAndVerticalLinesTurnTheDrawColourIntoTheLineColour) {
  // Horizontal and vertical lines copy the line colour into the fill colour (RG becomes rg); the
  // general line leaves the green fill alone.
  for (int vertical = 0; vertical < 2; ++vertical) {
    qoxPDF pdf;
    pdf.PDFSetUnit(0);
    pdf.PDFSetDrawColor(std::string("#00FF00"));
    pdf.PDFSetLineColor(std::string("#FF0000"));
    vertical ? pdf.PDFDrawLineVer(1, 1, 1) : pdf.PDFDrawLineHor(1, 1, 1);
    EXPECT_EQ(qoxPDFTest::DrawColorOp(pdf), "1.000 0.000 0.000 rg");
  }
  qoxPDF pdf;
  pdf.PDFSetDrawColor(std::string("#00FF00"));
  pdf.PDFSetLineColor(std::string("#FF0000"));
  pdf.PDFDrawLine(1, 1, 2, 2);
  EXPECT_EQ(qoxPDFTest::DrawColorOp(pdf), "0.000 1.000 0.000 rg");

  qoxPDF grey;  // the initial "0 G" becomes "0 g"
  grey.PDFSetDrawColor(std::string("#00FF00"));
  grey.PDFDrawLineHor(1, 1, 1);
  EXPECT_EQ(qoxPDFTest::DrawColorOp(grey), "0 g");
}

// One draw mode: the colour operators it emits before the dash line, and the painting operator
// added to the re line.
struct RectangleCase {
  std::int32_t mode;
  Lines colour_lines;
  std::string painting;
};

TEST(Rectangles, DrawModeChoosesColoursAndPaintingAndTheWidthFollowsThePath) {
  // The integer colour 255 comes out as red.
  const RectangleCase cases[] = {
      {0, {"0 G"}, "s"},
      {1, {"1.000 0.000 0.000 rg"}, "f"},
      {2, {"1.000 0.000 0.000 rg", "0 G"}, "B"},
  };
  for (const auto& c : cases) {
    qoxPDF pdf;
    pdf.PDFSetUnit(0);
    pdf.PDFSetDrawMode(c.mode);
    pdf.PDFSetDrawColor(std::int32_t{255});
    pdf.PDFSetLineStyle(1);
    pdf.PDFSetLineWidth(1);
    pdf.PDFDrawRectangle(10, 20, 100, 50, "");
    // size − 3 lands on the empty placeholder because the dash, placeholder, width and end-marker
    // lines are always the last four. The height is written negated, and the position ends at (10,
    // 20 + 50).
    Lines expected{"%DEBUT_RECT/%"};
    expected.insert(expected.end(), c.colour_lines.begin(), c.colour_lines.end());
    for (const char* line : {"[16 8 ] 0 d", "", "1.00 w S", "%FIN_RECT/%"}) expected.push_back(line);
    expected[expected.size() - 3] = "10.00 821.89 100.00 -50.00 re " + c.painting;
    EXPECT_EQ(ContentLines(pdf), expected) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentX(pdf), 10);
    EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentY(pdf), 70);
  }
}

TEST(Rectangles, LeaveTheTextColourWhiteAndTheLinkFieldsReady) {
  // Each width is rounded half to even into 16 bits, with 40000 clamped to 32767. The raw number
  // is used, unscaled, although the writer is in centimetres.
  const std::pair<double, std::int16_t> widths[] = {{2.5, 2}, {3.5, 4}, {-7.5, -8}, {40000, 32767}};
  for (const auto& [width, link_width] : widths) {
    qoxPDF pdf;
    pdf.PDFSetTextColor(std::int32_t{255});
    pdf.PDFDrawRectangle(1, 1, width, 1, "");
    EXPECT_EQ(qoxPDFTest::TextColorOp(pdf), "1.000 1.000 1.000 rg");
    EXPECT_EQ(qoxPDFTest::LinkShapeWidth(pdf), link_width) << width;
    EXPECT_EQ(qoxPDFTest::LinkShape(pdf), "");
  }
}

TEST(Rectangles, CoordinatesAndNegativeSizesAreWrittenUnchecked) {
  qoxPDF pdf;
  pdf.PDFSetUnit(1);
  // In millimetres, −5 → −14.17, y 10 → 813.54 and width −20 → −56.69, while height −4.5 flips to
  // 12.76. Nothing is refused, and y moves to 10 − 4.5.
  pdf.PDFDrawRectangle(-5, 10, -20, -4.5, "");
  EXPECT_EQ(ContentLines(pdf).at(3), "-14.17 813.54 -56.69 12.76 re s");
  EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentY(pdf), 5.5);
}

TEST(Rectangles, ALinkIsAttachedBetweenTheRectanglesMarkers) {
  testing_support::TempFolder tmp;
  const std::string file = tmp.File("linked.pdf");
  qoxPDF pdf;
  BeginPointsDocument(pdf, testing_support::StandardFontsFolder(), file);
  pdf.PDFDrawRectangle(10, 20, 100, 50, "http://example.org/");
  const std::string content = qoxPDFTest::PageContent(pdf);
  const auto link = content.find("%DEBUT_LINK/%");
  EXPECT_LT(content.find("%DEBUT_RECT/%"), link);
  EXPECT_LT(content.find("0.57 w S\r\n"), link);
  EXPECT_LT(link, content.find("%FIN_RECT/%"));
  // From x + 5 and half the height down, as wide as the rectangle and a font size high.
  const auto& links = qoxPDFTest::LinkTable(pdf).at(1);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_NEAR(links[0].X, 15, 1e-9);
  // 841.89 − (20 + 50 / 2) = 796.89.
  EXPECT_NEAR(links[0].Y, 796.89, 1e-9);
  EXPECT_NEAR(links[0].Width, 100, 1e-9);
  EXPECT_NEAR(links[0].Height, 10, 1e-9);
  EXPECT_EQ(qoxPDFTest::LinkShape(pdf), "");
  pdf.PDFEndDoc();
  EXPECT_EQ(testing_support::QpdfProblems(file), "");
  EXPECT_EQ(testing_support::RenderProblems(file), "");
  EXPECT_NE(testing_support::ReadFile(file).find("/A <</S /URI /URI (http://example.org/)>>>>"), std::string::npos);
}

// Every line kind and every draw mode on pages of two units; the file must satisfy
// real readers.
TEST(LinesDocument, OpensAndRendersCleanly) {
  testing_support::TempFolder tmp;
  const std::string file = tmp.File("lines.pdf");
  qoxPDF pdf;
  BeginPointsDocument(pdf, testing_support::StandardFontsFolder(), file);
  for (std::int32_t style = 0; style < 4; ++style) {
    pdf.PDFSetLineStyle(style);
    pdf.PDFDrawLineHor(50, 50 + 20 * style, 300);
    pdf.PDFDrawLineVer(400 + 20 * style, 50, 200);
    pdf.PDFDrawLine(50, 300, 350, 300 + 40 * style);
  }
  pdf.PDFSetLineColor(std::string("#0000FF"));
  pdf.PDFSetDrawColor(std::string("#FFC0CB"));
  // Style 3 is still set from the loop above, so only the mode-2 rectangle, which has both
  // colours, matches the search below; #FFC0CB becomes 1.000 0.753 0.796.
  for (std::int32_t mode = 0; mode < 3; ++mode) {
    pdf.PDFSetDrawMode(mode);
    pdf.PDFDrawRectangle(50 + 150 * mode, 500, 120, 60, "");
  }
  pdf.PDFTextOut("after the rectangles", 50, 600);
  pdf.PDFEndPage();
  pdf.PDFNewPage();
  // The unit changes after the new page has begun, and the style is set again so that its dashes
  // are computed in centimetres.
  pdf.PDFSetUnit(2);
  pdf.PDFSetLineWidth(0.1);
  pdf.PDFSetLineStyle(3);
  pdf.PDFDrawRectangle(2, 2, 10, 5, "");
  pdf.PDFDrawLine(2, 2, 12, 7);
  pdf.PDFEndDoc();

  const std::string bytes = testing_support::ReadFile(file);
  EXPECT_EQ(testing_support::StructureProblems(bytes), "");
  EXPECT_EQ(testing_support::QpdfProblems(file), "");
  EXPECT_EQ(testing_support::RenderProblems(file), "");
  EXPECT_NE(bytes.find("%DEBUT_RECT/%\r\n1.000 0.753 0.796 rg\r\n0.000 0.000 1.000 RG\r\n[8 4 2 4 2 4 ] 0 d\r\n"),
            std::string::npos);
}

}  // namespace
