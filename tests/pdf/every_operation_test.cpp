// One document that uses every operation of the writer, on three pages of different sizes,
// units and orientations, read back by real PDF readers.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "pdf/writer.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using namespace testing_support;
using T = qoxPDFTest;

// VELKARO_SOURCE_DIR comes from the build, so the JPEG test data is found from the source tree
// wherever the test runs.
std::string DataFile(const std::string& name) {
  return std::string(VELKARO_SOURCE_DIR) + "/tests/data/jpeg/" + name;
}

constexpr const char* kHome = "https://www.velkaro.com/Velkaro.html";
// This text is long enough to wrap over several lines of a 120 mm cell, which lets the test check
// that the cell's link still lands only on page 1.
const std::string kLongText =
    "Captive bred spiderlings are shipped in insulated boxes with heat packs from October to April. "
    "Dead on arrival must be reported within two hours with a photograph.";

// Writes the document; returns the messages the writer showed.
std::vector<MessageRecorder::Message> WriteEveryOperation(const std::string& path) {
  // Created before the writer, so it records every message the writer shows until this function
  // returns them.
  MessageRecorder messages;
  qoxPDF pdf;

  // Settings.
  pdf.PDFPathConfiguration(StandardFontsFolder());
  pdf.PDFInit();
  pdf.PDFLoadAfm(StandardFontsFolder());
  pdf.PDFSetViewerPreferences(246);
  pdf.PDFWatermark("SPECIMEN");
  pdf.PDFSetZoomMode(150);
  EXPECT_EQ(pdf.PDFGetZoomMode(), 150);
  pdf.PDFUseThumbs(false);
  pdf.PDFUseOutlines(true);
  pdf.PDFSetLayoutMode(1);
  EXPECT_EQ(pdf.PDFGetLayoutMode(), 1);
  pdf.PDFProducer("Velkaro");
  pdf.PDFSubject("Sales list");
  pdf.PDFKeywords("tarantulas");
  pdf.PDFCreator("Velkaro 1.0");
  pdf.PDFAuthor("A breeder");
  pdf.PDFTitle("Every operation");
  pdf.PDFConfirm(true);
  pdf.PDFView(false);
  // The right and bottom margins are passed as -1 here. Each margin is then set to 12 one by one,
  // which the sum of 48 checks.
  pdf.PDFSetMargins(10, 10, -1, -1);
  pdf.PDFSetLeftMargin(12);
  pdf.PDFSetTopMargin(12);
  pdf.PDFSetRightMargin(12);
  pdf.PDFSetBottomMargin(12);
  pdf.PDFSetCellMargin(2);
  EXPECT_EQ(pdf.PDFGetLeftMargin() + pdf.PDFGetTopMargin() + pdf.PDFGetRightMargin() + pdf.PDFGetBottomMargin(), 48);
  EXPECT_EQ(pdf.PDFGetCellMargin(), 2);

  // Page 1: A4 portrait, millimetres.
  pdf.PDFSetUnit(1);
  EXPECT_EQ(pdf.PDFGetUnit(), "mm");
  pdf.PDFFormatPage(qoxVariant(std::int32_t{0}));
  pdf.PDFOrientation(1);
  // The file name has to be set before PDFBeginDoc, which also opens page 1.
  pdf.PDFFileName(path);
  EXPECT_EQ(pdf.PDFGetFileName(), path);
  pdf.PDFBeginDoc();
  EXPECT_EQ(pdf.PDFPageNumber(), 1);
  EXPECT_EQ(pdf.PDFNbPage(), 1);

  double mark = -1;
  pdf.PDFSetBookmark("Chapter 1", 0, mark);
  // Family 0, style 2 is Helvetica-Bold, as the fonts table shows.
  pdf.PDFSetFont(0, 14, 2);
  // Each hex pair is divided by 255: 0x33 = 51 gives 0.200, 0x66 = 102 gives 0.400 and 0x99 = 153
  // gives 0.600, written as a fill colour "rg".
  pdf.PDFSetTextColor(qoxVariant(std::string("#336699")));
  EXPECT_EQ(pdf.PDFGetTextColor(), "0.200 0.400 0.600 rg");
  pdf.PDFTextOut("Velkaro sales list", 20, 20);
  // Y moves to 34, the start of 20 plus the font size of 14, while X ends past the start.
  EXPECT_GT(pdf.PDFGetX(), 20);
  EXPECT_EQ(pdf.PDFGetY(), 34);
  pdf.PDFSetFont(2, 11, 13);  // Times italic, underlined
  EXPECT_GT(pdf.PDFTextHeight(), 0);
  // An empty font name measures with the current font.
  EXPECT_GT(pdf.PDFGetStringWidth("Rotated", "", 11), 0);
  // The rotation applies to the text written after it.
  pdf.PDFSetRotation(30);
  pdf.PDFTextOut("Rotated and underlined", 120, 60);
  pdf.PDFSetFont(0, 10, 0);
  pdf.PDFSetTextColor(qoxVariant(std::int32_t{0}));
  pdf.PDFLink(20, 45, "Velkaro home page", kHome);

  pdf.PDFSetBookmark("Section 1.1", 1, 70);
  // Components are 0 to 255 and become stroke "RG" values: 200 / 255 = 0.784.
  pdf.PDFSetLineColor(qoxVariant(std::vector<double>{200, 0, 0}));
  EXPECT_EQ(pdf.PDFGetLineColor(), "0.784 0.000 0.000 RG");
  pdf.PDFSetLineWidth(0.5);
  pdf.PDFSetLineStyle(1);
  pdf.PDFDrawLineHor(20, 70, 100);
  pdf.PDFSetLineStyle(0);
  pdf.PDFDrawLineVer(20, 72, 20);
  pdf.PDFDrawLine(25, 72, 60, 92);
  pdf.PDFSetDrawMode(2);
  // The integer's low byte is red: 0xC8 = 200 gives 0.784, 0xE6 = 230 gives 0.902 and 0xFF gives
  // 1.000.
  pdf.PDFSetDrawColor(qoxVariant(std::int32_t{0xFFE6C8}));
  EXPECT_EQ(pdf.PDFGetDrawColor(), "0.784 0.902 1.000 rg");
  pdf.PDFDrawRectangle(70, 75, 40, 15, "https://example.org/rectangle");
  pdf.PDFSetBookmark("Detail 1.1.1", 2, 100);
  // The radius is passed as a named double; page 3 passes 0 the same way.
  double ry = 12;
  pdf.PDFDrawEllipse(120, 75, 40, ry, "https://example.org/ellipse");
  pdf.PDFSetDrawMode(1);
  // A flat x, y list: three points, a triangle.
  pdf.PDFDrawPolygon({20, 100, 60, 100, 40, 125});

  pdf.PDFSetFont(1, 9, 0);
  pdf.PDFSetTextColor(qoxVariant(std::int32_t{0}));
  pdf.PDFSetBorder(1);
  pdf.PDFSetFill(true);
  pdf.PDFSetDrawColor(qoxVariant(std::string("#EEEEEE")));
  // Alignment 3 reads back as "Left".
  pdf.PDFSetAlignement(3);
  EXPECT_EQ(pdf.PDFGetAlignement(), "Left");
  // The wrapped cell carries one link target, and the test later requires that target to appear on
  // page 1 only.
  pdf.PDFCell(kLongText, 20, 135, 120, 6, "https://example.org/cell");

  // The image size comes from the JPEG file itself, 200 × 100.
  EXPECT_EQ(pdf.PDFImageWidth(DataFile("photo_rgb_baseline.jpg")), 200);
  EXPECT_EQ(pdf.PDFImageHeight(DataFile("photo_rgb_baseline.jpg")), 100);
  pdf.PDFImage(DataFile("photo_rgb_baseline.jpg"), 20, 200, 50, 0, "https://example.org/photo");
  pdf.PDFImage(DataFile("photo_gray.jpg"), 80, 200, 0, 25, "");
  pdf.PDFEndPage();

  // Page 2: US letter, landscape, points.
  pdf.PDFFormatPage(qoxVariant(std::int32_t{3}));
  pdf.PDFOrientation(0);
  pdf.PDFSetUnit(0);
  pdf.PDFNewPage();
  EXPECT_EQ(pdf.PDFPageNumber(), 2);
  EXPECT_EQ(pdf.PDFGetPageWidth(), 792);
  EXPECT_EQ(pdf.PDFGetPageHeight(), 612);
  pdf.PDFSetBookmark("Chapter 2", 0, 40);
  pdf.PDFSetBookmark("Section 2.1", 1, 200);
  pdf.PDFSetBookmark("Detail 2.1.1", 2, 300);
  pdf.PDFSetFont(2, 12, 1);
  pdf.PDFSetAlignement(0);
  pdf.PDFSetBorder(45);
  pdf.PDFSetFill(false);
  pdf.PDFCell("Centred cell with a link", 40, 40, 300, 16, "https://example.org/price-list");
  pdf.PDFImage(DataFile("photo_rgb_progressive.jpg"), 400, 40, 0, 0, "https://example.org/progressive");
  pdf.PDFImage(DataFile("cmyk_bands.jpg"), 400, 200, 240, 0, "");
  // With an empty target, the link annotation that pdfinfo lists on page 2 shows the link text
  // itself.
  pdf.PDFLink(40, 300, "Second page link", "");
  pdf.PDFEndPage();

  // Page 3: a size of its own, centimetres.
  pdf.PDFPageWidth(520);
  pdf.PDFPageHeight(720);
  pdf.PDFSetUnit(2);
  pdf.PDFNewPage();
  pdf.PDFSetBookmark("Appendix", 0, 2);
  pdf.PDFSetBookmark("Terms", 1, 5);
  pdf.PDFSetFont(0, 10, 0);
  pdf.PDFSetAlignement(2);
  pdf.PDFSetBorder(1);
  pdf.PDFCell("Terms of sale", 2, 2, 10, 0.7, "https://example.org/terms");
  pdf.PDFSetDrawMode(0);
  pdf.PDFDrawRectangle(2, 4, 6, 2, "https://example.org/rectangle-3");
  double circle = 0;
  pdf.PDFDrawEllipse(10, 4, 3, circle, "https://example.org/circle");
  pdf.PDFImage(DataFile("photo_rgb_baseline.jpg"), 2, 10, 8, 0, "https://example.org/photo-3");
  // Finishing writes the file. The whole run must show exactly one message, the confirmation of
  // the generated file.
  pdf.PDFEndDoc();

  EXPECT_EQ(pdf.PDFNbPage(), 3);
  return messages.messages();
}

// "pdfinfo -url": the page of each link annotation with a URI.
std::multimap<int, std::string> LinksByPage(const std::string& path) {
  // pdfinfo prints one line per annotation, "page Annotation target". A multimap keeps every link
  // of a page, and the header and other lines fail the pattern and are skipped.
  std::multimap<int, std::string> links;
  std::istringstream lines(RunTool({"pdfinfo", "-url", path}).output);
  std::string line;
  const std::regex entry(R"(^\s*(\d+)\s+Annotation\s+(.+?)\s*$)");
  std::smatch match;
  while (std::getline(lines, line)) {
    if (std::regex_match(line, match, entry)) links.emplace(std::stoi(match[1]), match[2]);
  }
  return links;
}

// "mutool show outline": one line per item, a mark, then one tab per level and one more,
// the title in quotes and its page.
std::vector<std::string> OutlineItems(const std::string& path) {
  // Each item becomes "depth title pPage". For example, "+\t\t\"Section 1.1\"\t#page=1" captures
  // one extra tab and gives "1 Section 1.1 p1". A level-0 item has no tab after the first.
  std::vector<std::string> items;
  std::istringstream lines(RunTool({"mutool", "show", path, "outline"}).output);
  std::string line;
  const std::regex entry("^[|+-]\\t(\\t*)\"([^\"]*)\"\\t#page=(\\d+).*$");
  std::smatch match;
  while (std::getline(lines, line)) {
    if (std::regex_match(line, match, entry))
      items.push_back(std::to_string(match[1].length()) + " " + std::string(match[2]) + " p" + std::string(match[3]));
  }
  return items;
}

TEST(EveryOperation, ADocumentUsingEveryOperationIsSound) {
  TempFolder folder;
  const std::string path = folder.File("every.pdf");
  const std::vector<MessageRecorder::Message> messages = WriteEveryOperation(path);
  for (const auto& message : messages) SCOPED_TRACE(message.title + ": " + message.prompt);
  // Exactly one message is allowed; on failure the last prompt is printed.
  ASSERT_EQ(messages.size(), 1u) << (messages.empty() ? "" : messages.back().prompt);
  EXPECT_EQ(messages[0].prompt, "PDF file generated.");
  EXPECT_EQ(messages[0].title, "Generated PDF file - qoxPDF 1.0");

  const std::string bytes = ReadFile(path);
  EXPECT_EQ(StructureProblems(bytes), "");
  EXPECT_EQ(QpdfProblems(path), "");
  EXPECT_EQ(testing_support::RenderProblems(path), "");

  EXPECT_EQ(PdfInfoField(path, "Pages"), "3");
  EXPECT_EQ(PdfInfoField(path, "Title"), "Every operation");
  // pdfinfo rounds the sizes, so page 1's 595.28 × 841.89 shows as 595 × 842. The spacing inside
  // each expected line must match pdfinfo's output exactly.
  const std::string sizes = RunTool({"pdfinfo", "-f", "1", "-l", "3", path}).output;
  for (const char* size : {"1 size:  595 x 842 pts", "2 size:  792 x 612 pts", "3 size:  520 x 720 pts"})
    EXPECT_NE(sizes.find(std::string("Page    ") + size), std::string::npos) << sizes;

  // Every link annotation on its own page: text, rectangle, ellipse, cell line and image.
  const std::multimap<int, std::string> links = LinksByPage(path);
  const std::multimap<int, std::string> expected_links{
      {1, kHome},
      {1, "https://example.org/rectangle"},
      {1, "https://example.org/ellipse"},
      {1, "https://example.org/cell"},
      {1, "https://example.org/photo"},
      {2, "https://example.org/price-list"},
      {2, "https://example.org/progressive"},
      {2, "Second page link"},
      {3, "https://example.org/terms"},
      {3, "https://example.org/rectangle-3"},
      {3, "https://example.org/circle"},
      {3, "https://example.org/photo-3"},
  };
  // Every expected link must be among its page's links; extra links on a page are not rejected.
  for (const auto& [page, url] : expected_links) {
    const auto [first, last] = links.equal_range(page);
    bool found = false;
    for (auto it = first; it != last; ++it) found = found || it->second == url;
    EXPECT_TRUE(found) << "page " << page << ": " << url;
  }
  // The wrapped cell writes its target on page 1 and on no other page.
  std::set<std::string> pages_of_cell_links;
  for (const auto& [page, url] : links) {
    if (url == "https://example.org/cell") pages_of_cell_links.insert(std::to_string(page));
  }
  EXPECT_EQ(pages_of_cell_links, std::set<std::string>{"1"});

  // The outline, three levels deep, each item on its page.
  const std::vector<std::string> expected_outline{
      "0 Chapter 1 p1",    "1 Section 1.1 p1", "2 Detail 1.1.1 p1", "0 Chapter 2 p2",
      "1 Section 2.1 p2",  "2 Detail 2.1.1 p2", "0 Appendix p3",     "1 Terms p3",
  };
  EXPECT_EQ(OutlineItems(path), expected_outline);
  // qpdf must also find the deepest item of chapter 2 in the outline tree.
  const std::string json = RunTool({"qpdf", "--json", "--json-key=outlines", path}).output;
  EXPECT_NE(json.find(R"("title": "Detail 2.1.1")"), std::string::npos) << json;

  // Images of every colour kind, and the watermark on every page.
  for (const char* space : {"/DeviceRGB", "/DeviceGray", "/DeviceCMYK"})
    EXPECT_NE(bytes.find(std::string("/ColorSpace ") + space + "\r\n"), std::string::npos) << space;
  // The watermark: once on the first page, twice on each later one (drawn at the end of a
  // page and again on the page that follows).
  std::size_t watermarks = 0;
  for (std::size_t at = bytes.find("(SPECIMEN) Tj"); at != std::string::npos; at = bytes.find("(SPECIMEN) Tj", at + 1))
    ++watermarks;
  // One on page 1 plus two on each of pages 2 and 3 gives 5.
  EXPECT_EQ(watermarks, 5u);
  const std::string text = PdfToText(path);
  EXPECT_NE(text.find("Velkaro sales list"), std::string::npos);
}

}  // namespace
