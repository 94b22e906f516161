// What fuzzing the writer found, each fault pinned by the smallest call sequence that shows
// it. The inputs that found them are in tests/fuzz/regression/.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "pdf/writer.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using namespace testing_support;

class Findings : public ::testing::Test {
 protected:
  // A writer with the standard fonts, its file named, not yet begun.
  void Name(qoxPDF& pdf, const std::string& path) {
    pdf.PDFLoadAfm(StandardFontsFolder());
    pdf.PDFFileName(path);
  }

  std::string Problems(const std::string& path) { return StructureProblems(ReadFile(path)) + QpdfProblems(path); }

  MessageRecorder messages;
  TempFolder folder;
};

// Font objects are named after the metric files, and a file may be called anything: a
// blank, a delimiter or a byte above 127 in the name broke the /BaseFont name and with it
// the font dictionary.
TEST_F(Findings, MetricFileNamesOfAnyKindGiveSoundFontNames) {
  const std::string fonts = folder.File("fonts");
  std::filesystem::create_directories(fonts);
  const std::string helvetica = ReadFile(StandardFontsFolder() + "/Helvetica.afm");
  const std::pair<const char*, const char*> names[] = {{"Helvetica", "/Helvetica"},
                                                       {"Odd Name (1)", "/Odd#20Name#20#281#29"},
                                                       {"Semi;colon%", "/Semi;colon#25"},
                                                       {"Hash#[x]{y}<z>", "/Hash#23#5Bx#5D#7By#7D#3Cz#3E"},
                                                       {"\xe9t\xe9", "/#E9t#E9"},
                                                       {"tab\t", "/tab#09"},
                                                       {"", "/"}};
  for (const auto& [name, token] : names) WriteFile(fonts + "/" + name + ".afm", helvetica);

  const std::string path = folder.File("names.pdf");
  qoxPDF pdf;
  pdf.PDFLoadAfm(fonts);
  pdf.PDFFileName(path);
  pdf.PDFBeginDoc();
  pdf.PDFSetFont(0, 10, 0);
  pdf.PDFTextOut("Helvetica", 20, 20);
  pdf.PDFEndDoc();

  const std::string bytes = ReadFile(path);
  for (const auto& [name, token] : names)
    EXPECT_NE(bytes.find("/BaseFont " + std::string(token) + "\r\n"), std::string::npos) << token;
  EXPECT_EQ(Problems(path), "");
}

// Page sizes and link areas are written in the general number form, which wrote a whole
// number of any size as an integer: past the 32-bit integers readers hold, qpdf could not
// read the page object and the page was lost.
TEST_F(Findings, NumbersBeyondTheIntegersReadersHoldAreWrittenAsReals) {
  const std::string path = folder.File("huge.pdf");
  qoxPDF pdf;
  Name(pdf, path);
  pdf.PDFBeginDoc();
  pdf.PDFSetUnit(0);
  pdf.PDFSetFont(0, 10, 0);
  pdf.PDFPageWidth(1e20);
  pdf.PDFPageHeight(-3e9);
  pdf.PDFLink(5e9, 20, "far", "https://x.y/");  // "far" is 11 points wide
  pdf.PDFEndDoc();
  const std::string bytes = ReadFile(path);
  EXPECT_NE(bytes.find("/MediaBox [ 0 0 100000000000000000000. -3000000000.]"), std::string::npos);
  EXPECT_NE(bytes.find("/Rect [5000000000. -3000000020. 5000000011. -3000000030.]"), std::string::npos);
  EXPECT_EQ(Problems(path), "");
}

// PDFFileName while a document was being written opened a new file: the document's end went
// into it without its beginning, and PDFEndDoc reported the file written.
TEST_F(Findings, NamingAFileWhileWritingIsRefusedAndTheDocumentStaysWhole) {
  const std::string path = folder.File("whole.pdf");
  const std::string other = folder.File("other.pdf");
  qoxPDF pdf;
  Name(pdf, path);
  pdf.PDFBeginDoc();
  pdf.PDFSetFont(0, 10, 0);
  pdf.PDFTextOut("first page", 20, 20);
  for (const std::string& name : {other, path, std::string{}})
    EXPECT_THROW(pdf.PDFFileName(name), std::logic_error) << name;
  EXPECT_EQ(pdf.PDFGetFileName(), path);
  pdf.PDFEndPage();
  pdf.PDFNewPage();
  pdf.PDFEndDoc();
  EXPECT_FALSE(std::filesystem::exists(other));
  EXPECT_EQ(Problems(path), "");
  EXPECT_EQ(PdfInfoField(path, "Pages"), "2");
}

// After PDFEndDoc a new PDFFileName opened a file again, and a second PDFEndDoc wrote the end
// of a document into it and returned as if the file were written.
TEST_F(Findings, AFinishedDocumentCannotBeEndedOrContinuedInANewFile) {
  const std::string path = folder.File("first.pdf");
  const std::string again = folder.File("again.pdf");
  qoxPDF pdf;
  Name(pdf, path);
  pdf.PDFBeginDoc();
  pdf.PDFEndDoc();
  pdf.PDFFileName(again);
  EXPECT_THROW(pdf.PDFNewPage(), std::logic_error);
  EXPECT_THROW(pdf.PDFEndDoc(), std::logic_error);
  EXPECT_THROW(pdf.PDFBeginDoc(), std::logic_error);
  EXPECT_EQ(ReadFile(again), "");
  EXPECT_EQ(Problems(path), "");
}

// A second PDFBeginDoc wrote a second header into the same file and counted offsets from 0
// again; on one object after PDFEndDoc it gave a document whose fonts and page contents
// pointed at object 0.
TEST_F(Findings, OneWriterBeginsOneDocument) {
  const std::string path = folder.File("once.pdf");
  qoxPDF pdf;
  Name(pdf, path);
  pdf.PDFBeginDoc();
  EXPECT_THROW(pdf.PDFBeginDoc(), std::logic_error);
  pdf.PDFEndDoc();
  EXPECT_EQ(Problems(path), "");
}

// PDFInit during a document emptied the object offsets and page lists that the end of the
// document writes from.
TEST_F(Findings, InitialisingDuringADocumentIsRefused) {
  const std::string path = folder.File("init.pdf");
  qoxPDF pdf;
  Name(pdf, path);
  pdf.PDFInit();  // before the document: allowed, as always
  pdf.PDFLoadAfm(StandardFontsFolder());
  pdf.PDFBeginDoc();
  pdf.PDFEndPage();
  pdf.PDFNewPage();
  EXPECT_THROW(pdf.PDFInit(), std::logic_error);
  pdf.PDFEndDoc();
  EXPECT_EQ(Problems(path), "");
  EXPECT_EQ(PdfInfoField(path, "Pages"), "2");
}

// A PDFEndDoc that failed part way had written part of the document's end; a second call
// appended a second end to it. One that failed before writing anything may still be retried.
TEST_F(Findings, AnEndThatFailedPartWayCannotBeRetried) {
  const std::string path = folder.File("retried.pdf");
  qoxPDF pdf;
  Name(pdf, path);
  pdf.PDFBeginDoc();
  pdf.PDFPathConfiguration(folder.File("no fonts here"));
  pdf.PDFWatermark("DRAFT");
  EXPECT_THROW(pdf.PDFEndDoc(), std::runtime_error);  // the watermark cannot be measured
  pdf.PDFPathConfiguration(StandardFontsFolder());
  pdf.PDFEndDoc();
  EXPECT_EQ(Problems(path), "");

  const std::string broken = folder.File("part way.pdf");
  qoxPDF full;
  Name(full, broken);
  full.PDFBeginDoc();
  qoxPDFTest::ObjectNumber(full) = 32760;  // the font objects run out of numbers
  EXPECT_THROW(full.PDFEndDoc(), std::overflow_error);
  EXPECT_THROW(full.PDFEndDoc(), std::logic_error);
}

}  // namespace
