// The writer's counters are 16-bit (object numbers, page numbers, positions, links on a
// page, bookmarks, page-size entries) and its byte count 32-bit. Documents that reach a
// limit end in a clear std::overflow_error, and no file is reported as written; documents
// just within a limit are whole. Files of 2 GB are not written here: the byte count is
// brought near its end through the test access instead.

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "pdf/writer.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using namespace testing_support;
using T = qoxPDFTest;

class Limits : public ::testing::Test {
 protected:
  // A writer with the 14 standard fonts, its document begun.
  void Begin(qoxPDF& pdf, const std::string& path) {
    pdf.PDFLoadAfm(StandardFontsFolder());
    pdf.PDFFileName(path);
    pdf.PDFBeginDoc();
  }

  // The call's std::overflow_error text, or what went otherwise.
  template <class Call>
  std::string OverflowOf(Call call) {
    try {
      call();
    } catch (const std::overflow_error& error) {
      return error.what();
    } catch (const std::exception& error) {
      return std::string("another failure: ") + error.what();
    }
    return "no failure";
  }

  MessageRecorder messages;
  TempFolder folder;
};

// Pages take three objects each (content, length, page object); with the information
// object, 14 fonts, the pages tree, the resources and the catalog, 10916 pages give object
// number 32766 to the catalog and 32767 entries to the cross-reference table: the most a
// document can have. One page more runs out of object numbers.
TEST_F(Limits, TheLargestDocumentIsWholeAndOnePageMoreEndsInAClearError) {
  const auto pages_document = [this](int pages, const std::string& path) {
    qoxPDF pdf;
    Begin(pdf, path);
    for (int page = 1; page < pages; ++page) {
      pdf.PDFEndPage();
      pdf.PDFNewPage();
    }
    pdf.PDFEndDoc();
  };
  const std::string largest = folder.File("largest.pdf");
  pages_document(10916, largest);
  const std::string bytes = ReadFile(largest);
  EXPECT_NE(bytes.find("xref\r\n0 32767\r\n"), std::string::npos);
  EXPECT_EQ(StructureProblems(bytes), "");
  EXPECT_EQ(QpdfProblems(largest), "");

  const std::string message = OverflowOf([&] { pages_document(10917, folder.File("too large.pdf")); });
  EXPECT_NE(message.find("32767"), std::string::npos) << message;
}

TEST_F(Limits, PagesRunOutOfObjectNumbersBeforeThePageNumberEnds) {
  qoxPDF pdf;
  Begin(pdf, folder.File("pages.pdf"));
  const std::string message = OverflowOf([&] {
    for (;;) {
      pdf.PDFEndPage();
      pdf.PDFNewPage();
    }
  });
  EXPECT_NE(message.find("The document is too large: the number of objects would pass 32767"), std::string::npos)
      << message;
  EXPECT_LT(pdf.PDFPageNumber(), 32767);
  EXPECT_THROW(pdf.PDFEndDoc(), std::overflow_error);
}

TEST_F(Limits, ThePageNumberEndsAt32767) {
  qoxPDF pdf;
  Begin(pdf, folder.File("page number.pdf"));
  T::PageNumber(pdf) = 32767;
  const std::string message = OverflowOf([&] { pdf.PDFNewPage(); });
  EXPECT_NE(message.find("the page number would pass 32767"), std::string::npos) << message;
}

TEST_F(Limits, PageSizeEntriesEndAt32767) {
  qoxPDF pdf;
  const std::string message = OverflowOf([&] {
    for (;;) pdf.PDFEndPage();
  });
  EXPECT_NE(message.find("page-size index would pass 32767"), std::string::npos) << message;
  EXPECT_EQ(T::PageFormatIndex(pdf), 32767);
}

TEST_F(Limits, PositionsOutsideThe16BitRangeCannotBeReported) {
  qoxPDF pdf;
  Begin(pdf, folder.File("positions.pdf"));
  pdf.PDFSetFont(0, 10, 0);
  pdf.PDFSetUnit(0);
  pdf.PDFTextOut("far", 20, 32767.4);
  EXPECT_NE(OverflowOf([&] { pdf.PDFGetY(); }).find("32767"), std::string::npos);  // 32777.4 now
  pdf.PDFTextOut("back", 20, -32768.4);
  EXPECT_EQ(pdf.PDFGetY(), -32758);
  pdf.PDFTextOut("farther", -40000, 20);
  EXPECT_THROW(pdf.PDFGetX(), std::overflow_error);
}

TEST_F(Limits, APageHolds32767Links) {
  qoxPDF pdf;
  const std::string path = folder.File("links.pdf");
  Begin(pdf, path);
  pdf.PDFSetFont(0, 4, 0);
  for (int link = 1; link <= 32767; ++link) pdf.PDFLink(10, 10, "", "https://x.y/" + std::to_string(link));
  const std::string message = OverflowOf([&] { pdf.PDFLink(10, 10, "", "https://x.y/one-too-many"); });
  EXPECT_NE(message.find("links on one page would pass 32767"), std::string::npos) << message;
}

TEST_F(Limits, ADocumentHoldsAtMost32767BookmarksAndTheirObjectsMustFit) {
  qoxPDF pdf;
  Begin(pdf, folder.File("bookmarks.pdf"));
  for (int bookmark = 1; bookmark <= 32767; ++bookmark) pdf.PDFSetBookmark("B", 0, 10);
  EXPECT_NE(OverflowOf([&] { pdf.PDFSetBookmark("B", 0, 10); }).find("bookmark count would pass 32767"),
            std::string::npos);
  // 32767 outline items and their root cannot have object numbers of their own.
  const std::string message = OverflowOf([&] { pdf.PDFEndDoc(); });
  EXPECT_NE(message.find("The document is too large"), std::string::npos) << message;
}

// The byte count is 32-bit: an object that would take the file past 2147483647 bytes ends
// the document in a clear error before it is written, and the document cannot be ended.
TEST_F(Limits, TheFileEndsAt2147483647Bytes) {
  qoxPDF pdf;
  const std::string path = folder.File("two gigabytes.pdf");
  Begin(pdf, path);
  pdf.PDFSetFont(0, 10, 0);
  pdf.PDFTextOut("the last text that fits", 20, 20);
  T::FileOffset(pdf) = std::numeric_limits<std::int32_t>::max() - 200;
  const std::string message = OverflowOf([&] { pdf.PDFNewPage(); });
  EXPECT_NE(message.find("2147483647 bytes"), std::string::npos) << message;
  EXPECT_NE(OverflowOf([&] { pdf.PDFEndDoc(); }).find("2147483647 bytes"), std::string::npos);
  EXPECT_THROW(pdf.PDFEndDoc(), std::logic_error);
  EXPECT_EQ(ReadFile(path).find("%%EOF"), std::string::npos);
}

}  // namespace
