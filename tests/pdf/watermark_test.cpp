// The watermark: drawn once on the first page and twice on every later page, rotated 45
// degrees, bold and pink, at the same place on the page whatever the unit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf/writer.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using testing_support::TempFolder;

// The content streams of a written file, in page order.
std::vector<std::string> PageStreams(const std::string& bytes) {
  std::vector<std::string> streams;
  // Each stream begins after the stream keyword framed by CR LF and runs to the next endstream
  // with its CR LF; in these files the streams are the page contents, one per page.
  const std::string begin = "\r\nstream\r\n", end = "endstream\r\n";
  // Searching again from at + 1 finds each stream once; a missing endstream makes the length npos
  // - start, so substr takes the rest of the file.
  for (std::size_t at = bytes.find(begin); at != std::string::npos; at = bytes.find(begin, at + 1)) {
    const std::size_t start = at + begin.size();
    streams.push_back(bytes.substr(start, bytes.find(end, start) - start));
  }
  return streams;
}

int Occurrences(const std::string& text, const std::string& find) {
  int count = 0;
  // Moving on by one character counts overlapping matches; an empty find would count every
  // position plus one.
  for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + 1)) ++count;
  return count;
}

// Three pages in the given unit, each with a line of text, joined by page end and new page.
std::string ThreePages(const std::string& file, const std::string& watermark, std::int32_t unit = 0) {
  qoxPDF pdf;
  pdf.PDFLoadAfm(testing_support::StandardFontsFolder());
  // The unit is set before the file name and PDFBeginDoc; 0 is the default.
  pdf.PDFSetUnit(unit);
  pdf.PDFFileName(file);
  // An empty watermark means PDFWatermark is never called.
  if (!watermark.empty()) pdf.PDFWatermark(watermark);
  pdf.PDFBeginDoc();
  for (int page = 1; page <= 3; ++page) {
    // Each later page starts with PDFEndPage followed by PDFNewPage.
    if (page > 1) {
      pdf.PDFEndPage();
      pdf.PDFNewPage();
    }
    // Font and colour are set again on each page because the watermark leaves its own bold font,
    // size 50 and pink colour behind, as the last test shows.
    pdf.PDFSetFont(0, 10, 0);
    pdf.PDFSetTextColor(std::int32_t{0});
    pdf.PDFTextOut("Page " + std::to_string(page), 2, 2);
  }
  pdf.PDFEndDoc();
  return testing_support::ReadFile(file);
}

TEST(Watermark, IsDrawnOnceOnTheFirstPageAndTwiceOnEveryLaterPage) {
  TempFolder tmp;
  const std::string file = tmp.File("draft.pdf");
  const std::vector<std::string> streams = PageStreams(ThreePages(file, "DRAFT"));
  ASSERT_EQ(streams.size(), 3u);
  // The watermark's rotation matrix at 45 degrees, with the same place on every page.
  const std::string rotation = "0.70711 0.70711 -0.70711 0.70711 184.11 383.27 Tm\r\n";
  // Page 1 has one watermark, and pages 2 and 3 have two each.
  const int expected[] = {1, 2, 2};
  for (std::size_t page = 0; page < 3; ++page) {
    EXPECT_EQ(Occurrences(streams[page], "(DRAFT) Tj"), expected[page]) << "page " << page + 1;
    EXPECT_EQ(Occurrences(streams[page], rotation), expected[page]) << "page " << page + 1;
    // q and the pink colour operator open each watermark's text object.
    EXPECT_EQ(Occurrences(streams[page], "q 1.000 0.753 0.796 rg \r\n"), expected[page]) << "page " << page + 1;
  }
  // On page 1 the Tm comes right after the leading line, and the font follows it.
  EXPECT_NE(streams[0].find("BT\r\n12 TL\r\n" + rotation + "/F"), std::string::npos);
  // The watermark is set at size 50 and closed by ET, Q and the text end marker.
  EXPECT_NE(streams[0].find(" 50.00 Tf\r\n(DRAFT) Tj\r\nET\r\nQ\r\n%FIN_TEXT/%\r\n"), std::string::npos);

  EXPECT_EQ(testing_support::StructureProblems(testing_support::ReadFile(file)), "");
  EXPECT_EQ(testing_support::QpdfProblems(file), "");
  // The file must also pass the structure checker, qpdf and a render, and the text of page 3 must
  // still be extractable.
  EXPECT_EQ(testing_support::RenderProblems(file), "");
  EXPECT_NE(testing_support::PdfToText(file).find("Page 3"), std::string::npos);
}

TEST(Watermark, StandsAtTheSamePlaceWhateverTheUnit) {
  // Units 1 and 2 here, and unit 0 in the test above, all give the same Tm numbers.
  for (std::int32_t unit : {1, 2}) {
    TempFolder tmp;
    const std::vector<std::string> streams = PageStreams(ThreePages(tmp.File("unit.pdf"), "DRAFT", unit));
    ASSERT_EQ(streams.size(), 3u);
    // Page 3 is checked because the watermark appears twice there.
    EXPECT_EQ(Occurrences(streams[2], "0.70711 0.70711 -0.70711 0.70711 184.11 383.27 Tm\r\n"), 2) << "unit " << unit;
  }
}

TEST(Watermark, WithoutOneNothingIsDrawnAndNothingChanges) {
  TempFolder tmp;
  for (const std::string& stream : PageStreams(ThreePages(tmp.File("plain.pdf"), ""))) {
    // Without a watermark no text is rotated, so no Tm is written.
    EXPECT_EQ(stream.find("Tm"), std::string::npos);
  }

  qoxPDF pdf;
  pdf.PDFLoadAfm(testing_support::StandardFontsFolder());
  pdf.PDFSetUnit(0);
  pdf.PDFFileName(tmp.File("state.pdf"));
  pdf.PDFBeginDoc();
  pdf.PDFSetFont(2, 12, 0);
  // Hex #102030 becomes 16, 32 and 48 over 255, which is 0.063, 0.125 and 0.188.
  pdf.PDFSetTextColor(std::string("#102030"));
  pdf.PDFEndPage();
  // Ending and starting a page keeps font, size and colour, and the new page holds only its
  // opening marker.
  pdf.PDFNewPage();
  EXPECT_EQ(qoxPDFTest::CurrentFontName(pdf), "Times-Roman");
  EXPECT_EQ(qoxPDFTest::FontSize(pdf), 12);
  EXPECT_EQ(qoxPDFTest::TextColorOp(pdf), "0.063 0.125 0.188 rg");
  EXPECT_EQ(qoxPDFTest::PageContent(pdf), "%DEBUT_OBJ/%\r\n");
  pdf.PDFEndDoc();
}

TEST(Watermark, LeavesItsFontAndColourButNotThePosition) {
  TempFolder tmp;
  qoxPDF pdf;
  pdf.PDFLoadAfm(testing_support::StandardFontsFolder());
  pdf.PDFSetUnit(0);
  // Margins 20 and 30 are where the position goes back to on the new page.
  pdf.PDFSetMargins(20, 30, -1, -1);
  pdf.PDFFileName(tmp.File("state.pdf"));
  pdf.PDFWatermark("DRAFT");
  pdf.PDFBeginDoc();
  pdf.PDFSetFont(2, 12, 0);
  // Text at y 200 in size 12 leaves Y at 212.
  pdf.PDFTextOut("text", 100, 200);
  pdf.PDFEndPage();
  // After PDFEndPage the watermark's bold font, size 50 and pink colour are still current.
  EXPECT_EQ(qoxPDFTest::CurrentFontName(pdf), "Helvetica-Bold");
  EXPECT_EQ(qoxPDFTest::FontSize(pdf), 50);
  EXPECT_EQ(qoxPDFTest::TextColorOp(pdf), "1.000 0.753 0.796 rg");
  EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentY(pdf), 212);  // still below the page's own text
  pdf.PDFNewPage();
  // PDFNewPage puts the position back at the margins and clears the rotation.
  EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentX(pdf), 20);
  EXPECT_DOUBLE_EQ(qoxPDFTest::CurrentY(pdf), 30);
  EXPECT_DOUBLE_EQ(qoxPDFTest::Rotation(pdf), 0);
  pdf.PDFEndDoc();
}

}  // namespace
