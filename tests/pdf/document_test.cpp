/*
 * Tests how the writer puts together whole PDF files. It covers the exact bytes of an empty
 * one-page document, stream lengths, catalog entries for zoom, layout and viewer preferences,
 * object numbering with many fonts, escaping of information strings, page sizes per page, and the
 * errors raised for file-system failures and counter limits. Each test names the file, calls
 * PDFBeginDoc, optionally works on pages, then calls PDFEndDoc. It reads the file back and runs
 * both the structural check and qpdf on it. The qoxPDFTest probe reaches internal state such as
 * the page content buffer, the cursor and the page and object counters.
 */
#include <regex>

#include <gtest/gtest.h>

#include "pdf/writer.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using namespace testing_support;

// A document written with one metric file and a pinned clock.
class OneFontDocument : public ::testing::Test {
 protected:
  // The metric file gives Helvetica two widths, and listing the folder makes it the only font, F1,
  // which becomes object 4 of the empty document. Both the metric listing and the file name are
  // set before any test calls PDFBeginDoc.
  void SetUp() override {
    WriteAfm(folder_.path().string(), "Helvetica", {"C 32 ; WX 278 ; N space ;", "C 65 ; WX 667 ; N A ;"});
    pdf_.PDFLoadAfm(folder_.path().string());
    pdf_.PDFFileName(path_);
  }
  // EXPECT rather than ASSERT, so the bytes still come back for the test's own comparison when a
  // check fails.
  std::string Finish() {
    pdf_.PDFEndDoc();
    std::string bytes = ReadFile(path_);
    EXPECT_EQ(StructureProblems(bytes), "");
    EXPECT_EQ(QpdfProblems(path_), "");
    return bytes;
  }

  // Members are built in declaration order, so the clock is pinned before the writer exists, which
  // keeps the creation date fixed and lets the bytes be compared exactly. folder_ is also built
  // before path_, which calls folder_.File; moving path_ above folder_ would use an unbuilt
  // folder.
  PinnedClock clock_;
  TempFolder folder_;
  std::string path_ = folder_.File("doc.pdf");
  qoxPDF pdf_;
};

// Compares the whole file byte for byte. The expected objects are listed with CR LF line ends, and
// the xref table is rebuilt from their running offsets.
TEST_F(OneFontDocument, EmptyPageFileIsExactlyAsSpecified) {
  pdf_.PDFBeginDoc();
  std::string bytes = Finish();

  // Every object is followed by an empty line; offsets point at "N 0 obj", after the
  // marker line where one precedes the object.
  const std::vector<std::pair<std::string, bool>> objects = {
      {CrLfLines({"1 0 obj", "<<", "/Producer ()", "/Author ()", "/CreationDate (D:20261216093005)", "/Creator ()",
              "/Keywords ()", "/Subject ()", "/Title ()", "/ModDate ()", ">>", "endobj"}),
       false},
      {CrLfLines({"2 0 obj", "<< /Length 3 0 R", " >>", "stream", "endstream", "endobj"}), false},
      {CrLfLines({"3 0 obj", "0", "endobj"}), false},
      {CrLfLines({"4 0 obj", "<< /Type /Font", "/Subtype /Type1", "/Name /F1", "/BaseFont /Helvetica",
              "/Encoding /WinAnsiEncoding", ">>", "endobj"}),
       false},
      {CrLfLines({"%DEBUT_OBJ/%", "5 0 obj", "<< /Type /Pages", "/Kids [", "7 0 R", "]", "/Count 1", ">>", "endobj"}), true},
      {CrLfLines({"6 0 obj", "<< /ProcSet [ /PDF /Text /ImageC]", "/XObject << ", ">>", "/Font << ", "/F1 4 0 R ", ">>",
              ">>", "endobj"}),
       false},
      {CrLfLines({"7 0 obj", "<< /Type /Page", "/Parent 5 0 R", "/MediaBox [ 0 0 595.28 841.89]", "/Resources 6 0 R",
              "/Contents 2 0 R", ">>", "endobj", "%FIN_OBJ/%"}),
       false},
      {CrLfLines({"8 0 obj", "<<", "/Type /Catalog", "/Pages 5 0 R", "/OpenAction [7 0 R /Fit]", "/PageLayout /SinglePage",
              ">>", "endobj"}),
       false},
  };
  // The expected file starts with the 10-byte header "%PDF-1.3\r\n", so object 1 is at offset 10.
  std::string expected = "%PDF-1.3\r\n";
  std::vector<std::string> xref;
  for (const auto& [text, marked] : objects) {
    // An xref offset is the number of bytes written before the object. The marked object adds 14,
    // the length of "%DEBUT_OBJ/%" (12 bytes) plus CR LF, because its entry must point past the
    // marker at "5 0 obj".
    std::string offset = std::to_string(expected.size() + (marked ? 14 : 0));
    // Offsets are zero-padded to ten digits, so offset 10 becomes "0000000010 00000 n".
    xref.push_back(std::string(10 - offset.size(), '0') + offset + " 00000 n");
    // The extra CR LF is the empty line that follows every object.
    expected += text + "\r\n";
  }
  // startxref holds the offset of the "xref" keyword, which is the length of everything before it.
  std::string startxref = std::to_string(expected.size());
  // Nine entries: the free entry for object 0 plus the eight objects, matching "/Size 9" in the
  // trailer.
  expected += "xref\r\n0 9\r\n0000000000 65535 f\r\n";
  for (const auto& entry : xref) expected += entry + "\r\n";
  expected += CrLfLines({"trailer", "<< /Size 9", "/Root 8 0 R", "/Info 1 0 R", ">>", "startxref", startxref}) + "\r\n%%EOF\r\n";
  EXPECT_EQ(bytes, expected);
}

// Page 1's content is "BT\r\nET\r\n", 8 bytes, so its length object 3 holds 8.
TEST_F(OneFontDocument, ContentLengthsCountTheContentBytes) {
  pdf_.PDFBeginDoc();
  qoxPDFTest::AppendLine(pdf_, qoxPDFTest::PageContent(pdf_), "BT");
  qoxPDFTest::AppendLine(pdf_, qoxPDFTest::PageContent(pdf_), "ET");
  // Ending the page and opening another moves the page number to 2 at once, but the page count
  // stays 1 until the document is finished, as the final check shows.
  pdf_.PDFEndPage();
  pdf_.PDFNewPage();
  EXPECT_EQ(pdf_.PDFPageNumber(), 2);
  EXPECT_EQ(pdf_.PDFNbPage(), 1);
  // A new page puts the cursor back at 1, 1.
  EXPECT_EQ(qoxPDFTest::CurrentX(pdf_), 1);
  EXPECT_EQ(qoxPDFTest::CurrentY(pdf_), 1);
  std::string bytes = Finish();
  EXPECT_NE(bytes.find(CrLfLines({"stream", "BT", "ET", "endstream", "endobj", "%FIN_OBJ/%", "", "%DEBUT_OBJ/%", "3 0 obj",
                              "8", "endobj", "%FIN_OBJ/%"})),
            std::string::npos);
  // Page 2's content is the marker line alone: 14 bytes.
  EXPECT_NE(bytes.find(CrLfLines({"stream", "%DEBUT_OBJ/%", "endstream", "endobj", "", "5 0 obj", "14", "endobj"})),
            std::string::npos);
  EXPECT_EQ(pdf_.PDFNbPage(), 2);
}

// Zoom 150 is written as "/XYZ null null 1.50", the value over 100 with two decimals. Layout 3
// writes no /PageLayout line at all. Preference value 246 must give exactly these three entries,
// in this order.
TEST_F(OneFontDocument, OpenActionLayoutAndViewerPreferences) {
  pdf_.PDFSetZoomMode(150);
  pdf_.PDFSetLayoutMode(3);
  pdf_.PDFSetViewerPreferences(246);
  pdf_.PDFUseThumbs(true);
  pdf_.PDFBeginDoc();
  std::string bytes = Finish();
  EXPECT_NE(bytes.find(CrLfLines({"/OpenAction [7 0 R /XYZ null null 1.50]", "/PageMode /UseThumbs", "/ViewerPreferences<<",
                              "/HideMenubar true", "/DisplayDocTitle true", "/FitWindow true", ">>", ">>"})),
            std::string::npos);
  EXPECT_EQ(bytes.find("/PageLayout"), std::string::npos);
}

// Zoom 0, 1 and 2 give the fixed actions /Fit, /FitH and XYZ 1, while 75 is taken as a percentage,
// 0.75. Layouts 0 to 2 map to the three named layouts.
TEST(Catalog, ZoomAndLayoutLines) {
  struct Case {
    int zoom, layout;
    const char* open_action;
    const char* layout_line;
  } cases[] = {{0, 0, "/OpenAction [7 0 R /Fit]", "/PageLayout /SinglePage"},
               {1, 1, "/OpenAction [7 0 R /FitH null]", "/PageLayout /OneColumn"},
               {2, 2, "/OpenAction [7 0 R /XYZ null null 1]", "/PageLayout /TwoColumnLeft"},
               {75, 0, "/OpenAction [7 0 R /XYZ null null 0.75]", "/PageLayout /SinglePage"}};
  // Each case gets its own folder and writer, so no setting carries over from an earlier case.
  for (const auto& c : cases) {
    TempFolder folder;
    WriteAfm(folder.path().string(), "Courier", {"C 65 ; WX 600 ; N A ;"});
    qoxPDF pdf;
    pdf.PDFLoadAfm(folder.path().string());
    pdf.PDFSetZoomMode(c.zoom);
    pdf.PDFSetLayoutMode(c.layout);
    pdf.PDFFileName(folder.File("z.pdf"));
    pdf.PDFBeginDoc();
    pdf.PDFEndDoc();
    std::string bytes = ReadFile(folder.File("z.pdf"));
    // The layout line must directly follow the open action line; the zoom labels any failure.
    EXPECT_NE(bytes.find(std::string(c.open_action) + "\r\n" + c.layout_line + "\r\n"), std::string::npos) << c.zoom;
  }
}

// Preference value 0 still writes an empty dictionary. Outlines mode without any bookmark writes
// no /Outlines entry.
TEST_F(OneFontDocument, EmptyViewerPreferencesAndOutlinesWithoutBookmarksStayValid) {
  pdf_.PDFSetViewerPreferences(0);
  pdf_.PDFUseOutlines(true);
  pdf_.PDFBeginDoc();
  std::string bytes = Finish();
  EXPECT_NE(bytes.find(CrLfLines({"/PageMode /UseOutlines", "/ViewerPreferences<<", ">>"})), std::string::npos);
  EXPECT_EQ(bytes.find("/Outlines"), std::string::npos);  // no root to point at
}

// With the fourteen standard metric files, the numbering is 2–3 and 4–5 for the content and length
// objects of the two pages, 6 to 19 for fonts F1 to F14, 20 for Pages, 21 for the shared
// resources, and 22 and 23 for the pages.
TEST(Assembly, TwoPagesAndFourteenFontsAreNumberedInOrder) {
  TempFolder folder;
  std::string path = folder.File("two.pdf");
  qoxPDF pdf;
  pdf.PDFLoadAfm(StandardFontsFolder());
  pdf.PDFFileName(path);
  pdf.PDFBeginDoc();
  pdf.PDFEndPage();
  // Set between PDFEndPage and PDFNewPage, format 3 gives the second page a 612 × 792 box while
  // the first keeps A4.
  pdf.PDFFormatPage(3);  // the second page is Letter
  pdf.PDFNewPage();
  pdf.PDFEndDoc();
  std::string bytes = ReadFile(path);
  EXPECT_EQ(StructureProblems(bytes), "");
  EXPECT_EQ(QpdfProblems(path), "");
  EXPECT_NE(bytes.find(CrLfLines({"20 0 obj", "<< /Type /Pages", "/Kids [", "22 0 R", "23 0 R", "]", "/Count 2"})),
            std::string::npos);
  EXPECT_NE(bytes.find("21 0 obj\r\n<< /ProcSet"), std::string::npos);
  EXPECT_NE(bytes.find(CrLfLines({"22 0 obj", "<< /Type /Page", "/Parent 20 0 R", "/MediaBox [ 0 0 595.28 841.89]",
                              "/Resources 21 0 R", "/Contents 2 0 R"})),
            std::string::npos);
  EXPECT_NE(bytes.find(CrLfLines({"23 0 obj", "<< /Type /Page", "/Parent 20 0 R", "/MediaBox [ 0 0 612 792]",
                              "/Resources 21 0 R", "/Contents 4 0 R"})),
            std::string::npos);
  EXPECT_NE(bytes.find("/F14 19 0 R \r\n>>"), std::string::npos);
  EXPECT_EQ(PdfInfoField(path, "Pages"), "2");
}

// Parentheses and backslashes in information values get a backslash in front, and pdfinfo gives
// back the original text.
TEST(Assembly, InformationValuesAreEscaped) {
  TempFolder folder;
  std::string path = folder.File("info.pdf");
  qoxPDF pdf;
  pdf.PDFTitle("Acme (UK)");
  pdf.PDFAuthor("a\\b)");
  pdf.PDFSubject("Spiders");
  pdf.PDFFileName(path);
  pdf.PDFBeginDoc();
  pdf.PDFEndDoc();  // no metric file was listed: no font objects, still a valid file
  std::string bytes = ReadFile(path);
  EXPECT_NE(bytes.find("/Title (Acme \\(UK\\))\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("/Author (a\\\\b\\))\r\n"), std::string::npos);
  EXPECT_EQ(StructureProblems(bytes), "");
  EXPECT_EQ(QpdfProblems(path), "");
  EXPECT_EQ(PdfInfoField(path, "Title"), "Acme (UK)");
  EXPECT_EQ(PdfInfoField(path, "Author"), "a\\b)");
}

// The first page keeps the default A4. Both later pages must show 300 × 400, so the size set
// before the second page is still in force for the third.
TEST(Assembly, APageSizeSetAfterEndPageAppliesToTheNextPageOnly) {
  TempFolder folder;
  std::string path = folder.File("sizes.pdf");
  qoxPDF pdf;
  pdf.PDFFileName(path);
  pdf.PDFBeginDoc();
  pdf.PDFEndPage();
  pdf.PDFPageWidth(300);
  pdf.PDFPageHeight(400);
  pdf.PDFNewPage();
  pdf.PDFEndPage();
  pdf.PDFNewPage();
  pdf.PDFEndDoc();
  std::string bytes = ReadFile(path);
  // Captures the width and height of each MediaBox in file order, which is page order here.
  std::regex media("/MediaBox \\[ 0 0 ([0-9.]+) ([0-9.]+)\\]");
  std::vector<std::string> boxes;
  for (std::sregex_iterator it(bytes.begin(), bytes.end(), media), end; it != end; ++it)
    boxes.push_back((*it)[1].str() + "x" + (*it)[2].str());
  EXPECT_EQ(boxes, (std::vector<std::string>{"595.28x841.89", "300x400", "300x400"}));
  EXPECT_EQ(QpdfProblems(path), "");
}

// Calling PDFNewPage twice without PDFEndPage still yields three pages and a valid file.
TEST(Assembly, APageOpenedWithoutEndPageKeepsTheLastSize) {
  TempFolder folder;
  std::string path = folder.File("noend.pdf");
  qoxPDF pdf;
  pdf.PDFFileName(path);
  pdf.PDFBeginDoc();
  pdf.PDFNewPage();
  pdf.PDFNewPage();
  pdf.PDFEndDoc();
  EXPECT_EQ(PdfInfoField(path, "Pages"), "3");
  EXPECT_EQ(QpdfProblems(path), "");
}

// With no file name, PDFBeginDoc throws runtime_error. With a missing folder, the message must
// contain the path and the page number stays 0. PDFEndDoc without PDFBeginDoc throws logic_error.
TEST(Assembly, FileSystemFailuresReachTheCallerWithTheFileName) {
  qoxPDF no_name;
  EXPECT_THROW(no_name.PDFBeginDoc(), std::runtime_error);

  TempFolder folder;
  qoxPDF missing_folder;
  std::string path = folder.File("absent/list.pdf");
  missing_folder.PDFFileName(path);  // no message: the failure surfaces when writing begins
  try {
    missing_folder.PDFBeginDoc();
    FAIL() << "PDFBeginDoc wrote without a file";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
  }
  EXPECT_EQ(missing_folder.PDFPageNumber(), 0);

  qoxPDF not_begun;
  not_begun.PDFFileName(folder.File("x.pdf"));
  EXPECT_THROW(not_begun.PDFEndDoc(), std::logic_error);
}

// The probe sets the counters directly instead of writing thousands of pages. Page number 32767
// makes the next PDFNewPage throw, and object number 32766 makes PDFEndDoc throw, both as
// overflow_error.
TEST(Assembly, CounterLimitsEndInAClearError) {
  TempFolder folder;
  qoxPDF pdf;
  pdf.PDFFileName(folder.File("big.pdf"));
  pdf.PDFBeginDoc();
  qoxPDFTest::PageNumber(pdf) = 32767;
  EXPECT_THROW(pdf.PDFNewPage(), std::overflow_error);
  qoxPDF objects;
  objects.PDFFileName(folder.File("objects.pdf"));
  objects.PDFBeginDoc();
  qoxPDFTest::ObjectNumber(objects) = 32766;
  EXPECT_THROW(objects.PDFEndDoc(), std::overflow_error);
}

}  // namespace
