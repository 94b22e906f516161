/*
 * Checks how the writer sets a single line of text: the content lines it appends to the page, how
 * the current position moves, and the rotation, underline and colour settings that shape it. The
 * TextPage fixture writes a metric file of chosen widths into a temporary folder and loads it
 * before the document begins, so each expected width and Td position can be worked out by hand.
 * The last test instead uses the shipped metrics and reads the finished file back with outside
 * tools.
 */
#include <gtest/gtest.h>

#include "pdf/writer.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using namespace testing_support;

// A begun document in points with a metric file of known widths: "A" 600, "(" and ")" 300,
// blank 250, "u" 500, "p" 500.
class TextPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Widths are per 1000 units of font size, so at size 10 "A" is 6 points wide; "1", used in the
    // first test, is 500 wide as well.
    WriteAfm(folder_.path().string(), "Helvetica",
             {"C 32 ; WX 250 ; N space ;", "C 40 ; WX 300 ; N parenleft ;", "C 41 ; WX 300 ; N parenright ;",
              "C 49 ; WX 500 ; N one ;", "C 65 ; WX 600 ; N A ;", "C 112 ; WX 500 ; N p ;", "C 117 ; WX 500 ; N u ;"});
    // Reads metrics from the folder as a whole, which here holds only the file just written.
    pdf_.PDFLoadAfm(folder_.path().string());
    pdf_.PDFFileName(folder_.File("text.pdf"));
    pdf_.PDFBeginDoc();
    pdf_.PDFSetUnit(0);
    // Left and top margins of 10; in the first test the left margin shows up in Td as x 20
    // becoming 30.00.
    pdf_.PDFSetMargins(10, 10, -1, -1);
    pdf_.PDFSetFont(0, 10, 0);
    pdf_.PDFSetTextColor(0);
  }
  // Returns the page content held by the writer, which CrLfLines matches line by line with CR LF
  // endings.
  std::string Content() { return qoxPDFTest::PageContent(pdf_); }

  TempFolder folder_;
  qoxPDF pdf_;
};

TEST_F(TextPage, WritesOneTextObjectAndMovesThePosition) {
  // Setting the colour operator by hand makes the writer wrap the text object in q and Q with that
  // operator, as the expected lines show.
  qoxPDFTest::TextColorOp(pdf_) = "0 g";
  double x = 20, y = 100;
  pdf_.PDFTextOut("A(1)", x, y);
  // Parentheses in the text come out escaped with a backslash; y 100 becomes 741.89 here and y 66
  // becomes 775.89 in the next test, so the PDF y falls by exactly as much as the given y rises.
  EXPECT_EQ(Content(), CrLfLines({"q 0 g ", "%DEBUT_TEXT/%", "BT", "12 TL", "30.00 741.89 Td", "/F1 10.00 Tf",
                              "(A\\(1\\)) Tj", "ET", "Q", "%FIN_TEXT/%"}));
  EXPECT_EQ(qoxPDFTest::CurrentX(pdf_), 20 + 17);  // 600 + 300 + 500 + 300 at 10 points
  // Y advances by 10 from the given 100, which is the font size here.
  EXPECT_EQ(qoxPDFTest::CurrentY(pdf_), 110);
}

TEST_F(TextPage, ZeroCoordinatesMeanTheCurrentPosition) {
  // The position is set directly through the probe to values that a zero coordinate should pick
  // up.
  qoxPDFTest::CurrentX(pdf_) = 55;
  qoxPDFTest::CurrentY(pdf_) = 66;
  double x = 0, y = 0;
  // x and y are passed by reference and are overwritten with the position actually used, 55 and
  // 66; an empty text still writes an empty string object.
  pdf_.PDFTextOut("", x, y);
  EXPECT_EQ(x, 55);
  EXPECT_EQ(y, 66);
  // 65.00 is 55 plus the left margin of 10.
  EXPECT_NE(Content().find("65.00 775.89 Td\r\n/F1 10.00 Tf\r\n() Tj\r\n"), std::string::npos);
  EXPECT_EQ(qoxPDFTest::CurrentY(pdf_), 76);
}

TEST_F(TextPage, NoColourMeansNoSaveAndRestore) {
  // An empty colour operator drops the q and Q lines around the text object.
  qoxPDFTest::TextColorOp(pdf_).clear();
  // With the size field zeroed, the Tf line still reads 10.00, and the field holds 10 again
  // afterwards.
  qoxPDFTest::FontSize(pdf_) = 0;
  pdf_.PDFTextOut("A", 5, 5);
  EXPECT_EQ(Content(), CrLfLines({"%DEBUT_TEXT/%", "BT", "12 TL", "15.00 836.89 Td", "/F1 10.00 Tf", "(A) Tj", "ET",
                              "%FIN_TEXT/%"}));
  EXPECT_EQ(qoxPDFTest::FontSize(pdf_), 10);
}

TEST_F(TextPage, RotationAppliesToTheNextTextOnly) {
  // At 45 degrees the matrix is cos, sin, -sin, cos, each 0.70711 to five places.
  pdf_.PDFSetRotation(45);
  // A rotated text is placed with Tm, which carries x 100 as given, while the unrotated text below
  // gets 110.00 with the margin added.
  pdf_.PDFTextOut("A", 100, 200);
  EXPECT_NE(Content().find("12 TL\r\n0.70711 0.70711 -0.70711 0.70711 100.00 641.89 Tm\r\n"), std::string::npos)
      << Content();
  // Clearing the page content lets each find see only the next text's lines.
  qoxPDFTest::PageContent(pdf_).clear();
  pdf_.PDFSetRotation(90);
  pdf_.PDFTextOut("A", 100, 200);
  EXPECT_NE(Content().find("0.00000 1.00000 -1.00000 0.00000 100.00 641.89 Tm"), std::string::npos) << Content();
  qoxPDFTest::PageContent(pdf_).clear();
  // No rotation is set again, so this text goes back to a plain Td and no Tm appears.
  pdf_.PDFTextOut("A", 100, 200);
  EXPECT_NE(Content().find("110.00 641.89 Td"), std::string::npos);
  EXPECT_EQ(Content().find("Tm"), std::string::npos);
}

TEST_F(TextPage, UnderlineMarksTheNextTextOnly) {
  // Style 3 is the one whose output includes the filled rectangle checked below; font and size
  // stay as in SetUp.
  pdf_.PDFSetFont(0, 10, 3);
  pdf_.PDFTextOut("A A", 20, 100);
  // u = width of "up" = 10; one blank: 2.5 + 14.5 = 17; thickness 17 x -2/1000.
  EXPECT_NE(Content().find("ET\r\n30.00 739.99 17.00 -0.03 re f\r\nQ\r\n"), std::string::npos) << Content();
  qoxPDFTest::PageContent(pdf_).clear();
  // The same call again draws no rectangle, so the style lasts for one text only.
  pdf_.PDFTextOut("A A", 20, 100);
  EXPECT_EQ(Content().find("re f"), std::string::npos);
}

TEST_F(TextPage, ATextWithoutMetricsStillWritesItsLinesThenReportsTheFailure) {
  pdf_.PDFSetFont(1, 10, 0);  // Courier has no metric file here
  double x = 20, y = 30;
  // Although the call throws, the content already holds the Tf line for this font, so the text's
  // lines are written before the failure surfaces.
  EXPECT_THROW(pdf_.PDFTextOut("A", x, y), std::runtime_error);
  EXPECT_NE(Content().find("/F0 10.00 Tf"), std::string::npos);
}

TEST(TextDocument, ReadersGetTheTextBackUnchanged) {
  TempFolder folder;
  std::string path = folder.File("nasty.pdf");
  // Each text tests PDF string escaping with unbalanced parentheses and backslashes; the last one
  // is in single bytes and is looked for below in its UTF-8 form.
  const std::vector<std::string> texts = {"Plain text", "Paren (open", "close) paren", "Back\\slash",
                                          "All ( \\ ) mixed ((", "Caf\xE9 \x80 5"};
  {
    // The inner block ends the writer before the file is checked.
    qoxPDF pdf;
    pdf.PDFLoadAfm(StandardFontsFolder());
    pdf.PDFFileName(path);
    pdf.PDFBeginDoc();
    pdf.PDFSetUnit(0);
    pdf.PDFSetFont(0, 10, 0);
    double y = 50;
    for (const auto& text : texts) {
      pdf.PDFTextOut(text, 40, y);
      // Each text goes 20 units further down so that the lines don't overlap.
      y += 20;
    }
    pdf.PDFEndDoc();
  }
  // Each checker returns an empty string when it finds nothing wrong.
  EXPECT_EQ(QpdfProblems(path), "");
  EXPECT_EQ(StructureProblems(ReadFile(path)), "");
  std::string text = PdfToText(path);
  for (const auto& expected : {"Plain text", "Paren (open", "close) paren", "Back\\slash", "All ( \\ ) mixed ((",
                               "Caf\xC3\xA9 \xE2\x82\xAC 5"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
}

}  // namespace
