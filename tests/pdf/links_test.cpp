/*
 * Exercises the writer's links. PDFLink writes its text as an underlined text object and records a
 * clickable area. AttachLink does the same for shapes and images, sizing the area from the fields
 * they leave behind. AnnotationLine turns each page's recorded areas into the /Annots array that
 * is written into the page object. Before each test, the LinkTest fixture opens a document in
 * points, and tests read or set internal state through qoxPDFTest. Areas are stored per page with
 * Y measured from the bottom, so each expected Y is the page height minus the y that was passed
 * in.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pdf/routines.h"
#include "pdf/writer.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using namespace testing_support;
using T = qoxPDFTest;

// A4 height in points; a link's Y is this value minus the top-down y passed in.
constexpr double kA4Height = 841.89;

// A document in points with Helvetica 10 chosen, open on page 1.
class LinkTest : public ::testing::Test {
 protected:
  // path is built from folder because members initialise in declaration order, so folder must stay
  // declared above path.
  void SetUp() override {
    BeginPointsDocument(pdf, StandardFontsFolder(), path);
  }

  // What a call appends to the page content.
  template <class Call>
  std::string Appended(Call call) {
    // This assumes the call only appends: the content length before it marks where the new text
    // starts.
    const std::size_t before = T::PageContent(pdf).size();
    call();
    return T::PageContent(pdf).substr(before);
  }

  // Link numbers are 1-based within a page; at() throws if the page or the number was never
  // recorded.
  const LinkEntry& Link(std::size_t page, std::size_t number) { return T::LinkTable(pdf).at(page).at(number - 1); }

  void ExpectLink(const LinkEntry& link, double x, double y, double width, double height, const std::string& target) {
    EXPECT_DOUBLE_EQ(link.X, x);
    EXPECT_DOUBLE_EQ(link.Y, y);
    EXPECT_DOUBLE_EQ(link.Width, width);
    EXPECT_DOUBLE_EQ(link.Height, height);
    EXPECT_EQ(link.Target, target);
  }

  TempFolder folder;
  std::string path = folder.File("links.pdf");
  qoxPDF pdf;
};

TEST_F(LinkTest, PlainLinkWritesItsTextUnderlinedAndRecordsTheAreaBelowTheBaseline) {
  const std::string underline = T::BuildUnderline(pdf, false, "Home", 50, 100);
  const std::string font = "/F" + qox::Decimal(T::FontNumber(pdf)) + " 10.00 Tf";
  double x = 50, y = 100;
  const std::string appended = Appended([&] { pdf.PDFLink(x, y, "Home", ""); });

  // The text is placed at x + 1 (51.00) and at the flipped y (841.89 − 100 = 741.89), with leading
  // 12 for size 10. It is wrapped in q 0 g … Q and then in the link markers.
  EXPECT_EQ(appended, "%DEBUT_LINK/%\r\nq 0 g \r\n%DEBUT_TEXT/%\r\nBT\r\n12 TL\r\n51.00 741.89 Td\r\n" + font +
                          "\r\n(Home) Tj\r\nET\r\n" + underline + "\r\nQ\r\n%FIN_TEXT/%\r\n%FIN_LINK/%\r\n");
  // "Home" is 26.67 points wide in Helvetica 10: the area is 26 wide, 10 high.
  ExpectLink(Link(1, 1), 50, kA4Height - 100, 26, 10, "Home");
  // Rect is [x, top, x + width, top − height]: 50 + 26 = 76 and 741.89 − 10 = 731.89. The zero
  // border means no frame is drawn.
  EXPECT_EQ(T::AnnotationLine(pdf, 1),
            "/Annots [<</Type /Annot /Subtype /Link /Rect [50 741.89 76 731.89] /Border [0 0 0] "
            "/A <</S /URI /URI (Home)>>>>\r\n]");
  // The underline flag is cleared again once the link is written.
  EXPECT_FALSE(T::Underline(pdf));
  EXPECT_EQ(T::LinksOnPage(pdf), 1);
}

TEST_F(LinkTest, ZeroCoordinatesTakeThePositionBeforeTheText) {
  double x = 30, y = 60;
  pdf.PDFTextOut("Before", x, y);
  const double current_x = T::CurrentX(pdf), current_y = T::CurrentY(pdf);
  // Zero for both coordinates means the current position: PDFLink writes it back through its
  // reference arguments and uses it for the area.
  double link_x = 0, link_y = 0;
  pdf.PDFLink(link_x, link_y, "Next", "https://example.org/next");
  EXPECT_DOUBLE_EQ(link_x, current_x);
  EXPECT_DOUBLE_EQ(link_y, current_y);
  ExpectLink(Link(1, 1), current_x, kA4Height - current_y, std::floor(pdf.PDFGetStringWidth("Next", "", 10)), 10,
             "https://example.org/next");
}

// Shapes and images ask for a link through AttachLink; the area's size comes from the shape.
TEST_F(LinkTest, AttachedLinksTakeTheirSizeFromTheShape) {
  struct Case {
    const char* kind;
    const char* shape;
    const char* label;
    double expected_width, expected_height;
  };
  const double ellipse_label = std::floor(pdf.PDFGetStringWidth("LINK", "", 10));  // 22.23
  const double cell_label = std::floor(pdf.PDFGetStringWidth("A cell line", "", 10));
  const Case cases[] = {
      {"IMAGE", "", "", 100, 50},  // the image size, rounded down
      {"RECTANGLE", "RECTANGLE", "LINK", 80, 10},
      {"ELLIPSE", "ELLIPSE", "LINK", ellipse_label, 10},
      {"CELL", "CELL", "A cell line", cell_label, 10},
  };
  // Links pile up on page 1 in call order, so the expected link number advances with each case.
  std::size_t number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // These are the fields a drawing call would leave. The IMAGE case truncates 100.7 × 50.9 to
    // 100 × 50. RECTANGLE takes the shape width 80. ELLIPSE and CELL take the truncated width of
    // their label. All non-image areas are 10 high, the font size.
    T::LinkShape(pdf) = c.shape;
    T::LinkLabel(pdf) = c.label;
    T::LinkShapeWidth(pdf) = 80;
    T::LinkImageWidth(pdf) = 100.7;
    T::LinkImageHeight(pdf) = 50.9;
    // White text before every case shows which kinds change the text colour: only the image link
    // switches it to blue.
    pdf.PDFSetTextColor(qoxVariant(std::int32_t{0xFFFFFF}));
    const std::string appended = Appended([&] { T::AttachLink(pdf, "https://example.org/", c.kind, 20, 200); });

    EXPECT_NE(appended.find("() Tj\r\n"), std::string::npos) << "an empty, underlined text object";
    ExpectLink(Link(1, ++number), 20, kA4Height - 200, c.expected_width, c.expected_height, "https://example.org/");
    // Each attach clears the shape, label, image flag and underline flag, so the next call starts
    // fresh.
    EXPECT_TRUE(T::LinkShape(pdf).empty());
    EXPECT_TRUE(T::LinkLabel(pdf).empty());
    EXPECT_FALSE(T::LinkIsImage(pdf));
    EXPECT_FALSE(T::Underline(pdf));
    if (std::string(c.kind) == "IMAGE") {
      EXPECT_NE(appended.find("q 0.000 0.000 1.000 rg \r\n"), std::string::npos);
      EXPECT_EQ(pdf.PDFGetTextColor(), "0.000 0.000 1.000 rg") << "the blue stays in force";
    } else {
      EXPECT_EQ(pdf.PDFGetTextColor(), "1.000 1.000 1.000 rg");
    }
  }
}

TEST_F(LinkTest, AttachingAnEmptyLinkWritesNothing) {
  T::LinkShape(pdf) = "RECTANGLE";
  T::LinkLabel(pdf) = "LINK";
  // An empty target appends nothing and records no area, yet still clears the label; the
  // annotation line is then an empty array.
  const std::string appended = Appended([&] { T::AttachLink(pdf, "", "RECTANGLE", 20, 200); });
  EXPECT_EQ(appended, "");
  EXPECT_TRUE(T::LinkLabel(pdf).empty());
  EXPECT_EQ(T::LinksOnPage(pdf), 0);
  EXPECT_EQ(T::AnnotationLine(pdf, 1), "/Annots []");
}

TEST_F(LinkTest, AnnotationLineEscapesTargetsAndEndsEveryLinkOnItsOwnLine) {
  // A backslash and parentheses in the target must come out escaped in the literal string.
  pdf.PDFLink(10, 20, "One", "a\\b(x)");
  pdf.PDFLink(10, 40, "", "");  // no text and no target: an area without an action
  pdf.PDFLink(10, 60, "Three", "https://example.org/?q=(1)");
  // After truncation, "One" and "Three" are 18 and 26 points wide. The empty link gives a
  // zero-width Rect and no /A entry. Each annotation ends with CR LF before the closing bracket.
  const std::string line = T::AnnotationLine(pdf, 1);
  EXPECT_EQ(line,
            "/Annots [<</Type /Annot /Subtype /Link /Rect [10 821.89 28 811.89] /Border [0 0 0] "
            "/A <</S /URI /URI (a\\\\b\\(x\\))>>>>\r\n"
            "<</Type /Annot /Subtype /Link /Rect [10 801.89 10 791.89] /Border [0 0 0] >>\r\n"
            "<</Type /Annot /Subtype /Link /Rect [10 781.89 36 771.89] /Border [0 0 0] "
            "/A <</S /URI /URI (https://example.org/?q=\\(1\\))>>>>\r\n"
            "]");
  pdf.PDFEndDoc();
  const std::string bytes = ReadFile(path);
  // The page object must hold /Resources n 0 R, the annotation line and /Contents 2 0 R, in that
  // order and each on its own CR LF line.
  const std::string resources = "/Resources " + qox::Decimal(T::ResourcesObject(pdf)) + " 0 R\r\n";
  EXPECT_NE(bytes.find(resources + line + "\r\n/Contents 2 0 R"), std::string::npos) << "the line stands between the page's resources and contents";
  EXPECT_EQ(StructureProblems(bytes), "");
  EXPECT_EQ(QpdfProblems(path), "");
  EXPECT_EQ(testing_support::RenderProblems(path), "");
  // The targets as a reader decodes them.
  const std::string json = RunTool({"qpdf", "--json", path}).output;
  EXPECT_NE(json.find(R"json("/URI": "u:a\\b(x)")json"), std::string::npos);
  EXPECT_NE(json.find(R"json("/URI": "u:https://example.org/?q=(1)")json"), std::string::npos);
}

TEST_F(LinkTest, RectangleNumbersUseTheGeneralForm) {
  pdf.PDFSetUnit(1);  // millimetres: every value is scaled to points
  T::LinkShape(pdf) = "RECTANGLE";
  T::LinkShapeWidth(pdf) = 30;
  // The rectangle area is attached at x 50, y 100 with a shape width of 30, all in millimetres.
  T::AttachLink(pdf, "x", "RECTANGLE", 50, 100);
  // x 50 mm, y 100 mm, 30 mm wide and 10 (the font size) high, each to 15 significant digits.
  EXPECT_EQ(T::AnnotationLine(pdf, 1),
            "/Annots [<</Type /Annot /Subtype /Link /Rect [141.732283464567 558.425433070866 226.771653543307 "
            "530.078976377953] /Border [0 0 0] /A <</S /URI /URI (x)>>>>\r\n]");
}

// Links are kept by page without a fixed table: far more than a thousand pages, and more
// than a thousand links on one page, all reach the file.
TEST(LinkTable, HoldsAnyNumberOfPagesAndLinks) {
  TempFolder folder;
  const std::string path = folder.File("many.pdf");
  qoxPDF pdf;
  pdf.PDFLoadAfm(StandardFontsFolder());
  pdf.PDFSetUnit(0);
  pdf.PDFFileName(path);
  pdf.PDFBeginDoc();
  pdf.PDFSetFont(1, 8, 0);
  constexpr int kPages = 1005;
  constexpr int kLinksOnLastPage = 1003;
  for (int page = 1; page <= kPages; ++page) {
    if (page > 1) {
      pdf.PDFEndPage();
      pdf.PDFNewPage();
    }
    // Page 2 gets no links, so its page object must carry no /Annots entry at all.
    if (page == 2) continue;  // a page without links
    const int links = page == kPages ? kLinksOnLastPage : 1;
    // Fifty links per row, 10 points apart, with rows 10 points lower each time; every target ends
    // with its page number.
    for (int i = 0; i < links; ++i)
      pdf.PDFLink(10 + (i % 50) * 10, 20 + (i / 50) * 10, "p", "https://example.org/" + std::to_string(page));
  }
  EXPECT_EQ(T::PageLinkCounts(pdf).at(kPages), kLinksOnLastPage);
  EXPECT_EQ(T::LinkTable(pdf).at(kPages).at(0).Target, "https://example.org/1005");
  pdf.PDFEndDoc();

  const std::string bytes = ReadFile(path);
  EXPECT_EQ(StructureProblems(bytes), "");
  EXPECT_EQ(QpdfProblems(path), "");
  std::size_t annotations = 0;
  for (std::size_t at = bytes.find("/Subtype /Link"); at != std::string::npos; at = bytes.find("/Subtype /Link", at + 1))
    ++annotations;
  // Pages 1 and 3 to 1004 hold one link each (1003 pages, kPages − 2), plus the 1003 links on the
  // last page.
  EXPECT_EQ(annotations, static_cast<std::size_t>(kPages - 2 + kLinksOnLastPage));
  // Page 2's object has no annotation line.
  const std::size_t page_two = bytes.find(qox::Decimal(T::PageObjects(pdf).at(2)) + " 0 obj\r\n");
  ASSERT_NE(page_two, std::string::npos);
  // Cuts page 2's object out, from "n 0 obj" up to its endobj, so the search stays inside it.
  const std::string page_two_object = bytes.substr(page_two, bytes.find("endobj", page_two) - page_two);
  EXPECT_EQ(page_two_object.find("/Annots"), std::string::npos);
}

}  // namespace
