// Ellipses and polygons.

#include <gtest/gtest.h>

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

// Switches the writer to points and returns it, so calls can chain.
qoxPDF& InPoints(qoxPDF& pdf) {
  pdf.PDFSetUnit(0);
  return pdf;
}

TEST(Ellipses, AreFourQuarterArcsFromTheLeftEndOfTheAxis) {
  // The arguments are left x, top y, width and height, giving radii 100 and 50 around (200, 150).
  // Each quarter's control points sit 0.55 radius from its ends (0.55 × 50 = 27.5, 200 − 55 =
  // 145). No markers wrap the path. The position ends at the left x and the centre y.
  qoxPDF pdf;
  InPoints(pdf).PDFDrawEllipse(100, 100, 200, 100, "");
  EXPECT_EQ(ContentLines(pdf), (Lines{"0 G", "", "100.00 691.89 m", "100.00 719.39 145.00 741.89 200.00 741.89 c",
                                      "255.00 741.89 300.00 719.39 300.00 691.89 c",
                                      "300.00 664.39 255.00 641.89 200.00 641.89 c",
                                      "145.00 641.89 100.00 664.39 100.00 691.89 c", "0.57 w s"}));
  EXPECT_EQ(pdf.PDFGetX(), 100);
  EXPECT_EQ(pdf.PDFGetY(), 150);
  EXPECT_EQ(qoxPDFTest::LinkShape(pdf), "");
}

TEST(Ellipses, AHeightOfZeroDrawsACircleAndIsReturnedAsTheWidth) {
  qoxPDF pdf;
  // The height is taken by reference: zero is replaced by the width, 40, which draws a circle of
  // radius 20 centred at y 20.
  double ry = 0;
  InPoints(pdf).PDFDrawEllipse(0, 0, 40, ry, "");
  EXPECT_DOUBLE_EQ(ry, 40);
  const Lines lines = ContentLines(pdf);
  EXPECT_EQ(lines.at(2), "0.00 821.89 m");
  // 0.55 × 20 = 11, so 821.89 + 11 = 832.89 and 20 − 11 = 9.
  EXPECT_EQ(lines.at(3), "0.00 832.89 9.00 841.89 20.00 841.89 c");
  EXPECT_EQ(lines.at(5), "40.00 810.89 31.00 801.89 20.00 801.89 c");
  EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentY(pdf), 20);
}

TEST(Ellipses, CentimetresScaleEveryPoint) {
  qoxPDF pdf;  // centimetres
  // Style 1 in centimetres is 16 and 8 × 28.35, truncated to 453 and 226. A 1 cm radius gives a
  // control offset of 15.59 (785.20 + 15.59 = 800.79).
  pdf.PDFSetLineStyle(1);
  pdf.PDFDrawEllipse(1, 1, 2, 2, "");
  EXPECT_EQ(ContentLines(pdf), (Lines{"0 G", "[453 226 ] 0 d", "28.35 785.20 m",
                                      "28.35 800.79 41.10 813.54 56.69 813.54 c",
                                      "72.28 813.54 85.04 800.79 85.04 785.20 c",
                                      "85.04 769.61 72.28 756.85 56.69 756.85 c",
                                      "41.10 756.85 28.35 769.61 28.35 785.20 c", "16.07 w s"}));
}

// One draw mode: the colour operators that open the shape, and the painting operator written after
// the width.
struct PaintingCase {
  std::int32_t mode;
  Lines colour_lines;
  std::string painting;
};

// Filling closes the path with h first, unlike a rectangle's plain f. The draw colour gives rg and
// the line colour RG.
const PaintingCase kPaintings[] = {
    {0, {"0.000 0.000 1.000 RG"}, "s"},
    {1, {"1.000 0.000 0.000 rg"}, "h f"},
    {2, {"1.000 0.000 0.000 rg", "0.000 0.000 1.000 RG"}, "B"},
};

TEST(ClosedShapes, DrawModeChoosesColourLinesAndThePaintingOperator) {
  for (const auto& c : kPaintings) {
    qoxPDF ellipse;
    InPoints(ellipse).PDFSetDrawMode(c.mode);
    ellipse.PDFSetDrawColor(std::string("#FF0000"));
    ellipse.PDFSetLineColor(std::string("#0000FF"));
    ellipse.PDFSetLineWidth(2);
    ellipse.PDFDrawEllipse(10, 10, 20, 10, "");
    Lines lines = ContentLines(ellipse);
    // For the ellipse, only the leading colour lines and the final width-and-paint line are
    // compared.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + c.colour_lines.size()), c.colour_lines) << c.mode;
    EXPECT_EQ(lines.back(), "2.00 w " + c.painting) << c.mode;

    qoxPDF polygon;
    InPoints(polygon).PDFSetDrawMode(c.mode);
    polygon.PDFSetDrawColor(std::string("#FF0000"));
    polygon.PDFSetLineColor(std::string("#0000FF"));
    // The points (1, 2) and (3, 4) flip to 839.89 and 837.89. The colour lines precede the
    // polygon's begin marker instead of sitting inside it.
    polygon.PDFDrawPolygon({1, 2, 3, 4});
    Lines expected = c.colour_lines;
    for (std::string line : {"%DEBUT_POLY/%", "", "1.00 839.89 m", "3.00 837.89 l", "1.00 839.89 l"}) {
      expected.push_back(line);
    }
    expected.push_back("0.57 w " + c.painting);
    expected.push_back("%FIN_POLY/%");
    EXPECT_EQ(ContentLines(polygon), expected) << c.mode;
  }
}

TEST(ClosedShapes, EllipseLeavesTheTextColourWhitePolygonLeavesItAndThePositionAlone) {
  qoxPDF pdf;
  InPoints(pdf).PDFSetTextColor(std::int32_t{255});
  // The polygon leaves the red text colour and the margin position untouched; the ellipse
  // afterwards forces white.
  pdf.PDFDrawPolygon({10, 10, 110, 10, 60, 60});
  EXPECT_EQ(qoxPDFTest::TextColorOp(pdf), "1.000 0.000 0.000 rg");
  EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentX(pdf), qoxPDFTest::LeftMargin(pdf));
  EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentY(pdf), qoxPDFTest::TopMargin(pdf));
  pdf.PDFDrawEllipse(10, 10, 20, 20, "");
  EXPECT_EQ(qoxPDFTest::TextColorOp(pdf), "1.000 1.000 1.000 rg");
}

TEST(Polygons, AreClosedByALineBackToTheFirstPoint) {
  struct Case {
    std::vector<double> values;
    Lines path;
  };
  // Values are x, y pairs, and the path always returns to its first point, even a lone one. 7.125
  // rounds to 7.13, and −3 lands above the page top at 844.89 without being refused.
  const Case cases[] = {
      {{10, 10, 110, 10, 60, 60}, {"10.00 831.89 m", "110.00 831.89 l", "60.00 781.89 l", "10.00 831.89 l"}},
      {{5, 5}, {"5.00 836.89 m", "5.00 836.89 l"}},
      {{5, 5, 7.125, -3}, {"5.00 836.89 m", "7.13 844.89 l", "5.00 836.89 l"}},
  };
  for (const auto& c : cases) {
    qoxPDF pdf;
    InPoints(pdf).PDFSetDrawMode(1);
    pdf.PDFDrawPolygon(c.values);
    // Mode 1 fills with the default draw colour, which is emitted before the marker.
    Lines expected{"0 g", "%DEBUT_POLY/%", ""};
    expected.insert(expected.end(), c.path.begin(), c.path.end());
    expected.push_back("0.57 w h f");
    expected.push_back("%FIN_POLY/%");
    EXPECT_EQ(ContentLines(pdf), expected) << c.values.size() << " values";
  }
}

TEST(Polygons, AnIncompleteListIsReportedAndNothingIsDrawn) {
  // Empty lists and the odd counts 1, 3 and 5 each give one message and leave the page content
  // empty.
  for (const std::vector<double>& values : {std::vector<double>{}, {1}, {1, 2, 3}, {1, 2, 3, 4, 5}}) {
    MessageRecorder messages;
    qoxPDF pdf;
    pdf.PDFDrawPolygon(values);
    EXPECT_EQ(qoxPDFTest::PageContent(pdf), "");
    ASSERT_EQ(messages.messages().size(), 1u);
    const auto& m = messages.messages()[0];
    EXPECT_EQ(m.title, "Polygon - qoxPDF 1.0");
    EXPECT_EQ(m.prompt,
              "Number of polygon values incorrect : " + std::to_string(values.size()) + ".\r\nPolygon not drawn.");
    EXPECT_EQ(m.icon, platform::MessageIcon::Error);
  }
}

TEST(Ellipses, ALinkIsAttachedAfterThePath) {
  testing_support::TempFolder tmp;
  const std::string file = tmp.File("linked.pdf");
  qoxPDF pdf;
  BeginPointsDocument(pdf, testing_support::StandardFontsFolder(), file);
  // The link follows the ellipse's stroke, and attaching it leaves the position at (300, 150).
  pdf.PDFDrawEllipse(300, 100, 200, 100, "http://example.org/");
  const std::string content = qoxPDFTest::PageContent(pdf);
  EXPECT_LT(content.find("0.57 w s\r\n"), content.find("%DEBUT_LINK/%"));
  const auto& links = qoxPDFTest::LinkTable(pdf).at(1);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_NEAR(links[0].Y, 841.89 - 122, 1e-9);  // y + b - q, rounded down
  EXPECT_NEAR(links[0].Height, 10, 1e-9);
  EXPECT_EQ(links[0].Target, "http://example.org/");
  EXPECT_EQ(qoxPDFTest::LinkShape(pdf), "");
  EXPECT_EQ(pdf.PDFGetX(), 300);
  EXPECT_EQ(pdf.PDFGetY(), 150);
  pdf.PDFEndDoc();
  EXPECT_EQ(testing_support::QpdfProblems(file), "");
  EXPECT_EQ(testing_support::RenderProblems(file), "");
}

TEST(ShapesDocument, OpensAndRendersCleanly) {
  testing_support::TempFolder tmp;
  const std::string file = tmp.File("shapes.pdf");
  qoxPDF pdf;
  BeginPointsDocument(pdf, testing_support::StandardFontsFolder(), file);
  pdf.PDFSetLineColor(std::string("#004080"));
  pdf.PDFSetDrawColor(std::vector<double>{255, 192, 203});
  // Each mode uses the matching line style. Every mode also draws a zero-height ellipse, which
  // becomes a circle, and a single-point polygon.
  for (std::int32_t mode = 0; mode < 3; ++mode) {
    pdf.PDFSetDrawMode(mode);
    pdf.PDFSetLineStyle(mode);
    pdf.PDFDrawEllipse(50 + 170 * mode, 50, 150, 80, "");
    pdf.PDFDrawEllipse(50 + 170 * mode, 200, 100, 0, "");
    pdf.PDFDrawPolygon({50.0 + 170 * mode, 400, 150.0 + 170 * mode, 400, 100.0 + 170 * mode, 320});
    pdf.PDFDrawPolygon({50.0 + 170 * mode, 450});
  }
  pdf.PDFEndPage();
  pdf.PDFNewPage();
  // The second page is in millimetres, so every shape on it is scaled by about 2.835.
  pdf.PDFSetUnit(1);
  pdf.PDFDrawEllipse(20, 20, 100, 40, "");
  pdf.PDFDrawPolygon({20, 100, 120, 100, 120, 150, 70, 180, 20, 150});
  pdf.PDFEndDoc();

  EXPECT_EQ(testing_support::StructureProblems(testing_support::ReadFile(file)), "");
  EXPECT_EQ(testing_support::QpdfProblems(file), "");
  EXPECT_EQ(testing_support::RenderProblems(file), "");
}

}  // namespace
