/*
 * Checks the writer's page and layout settings: the defaults of a new writer, page formats and
 * orientation, layout, zoom and unit modes, margins, and the current position. A MessageRecorder
 * observes each refused value, which must raise exactly one error message. The refused value must
 * also leave either a fallback or the previous value in place.
 */
#include <functional>

#include <gtest/gtest.h>

#include "pdf/writer.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using testing_support::MessageRecorder;

// A new writer is in centimetres on an A4 page measured in points, with 1-unit margins and the
// position at (1, 1). The page count is −1 and the page number 0 before any document begins.
TEST(Settings, NewWriterDefaults) {
  qoxPDF pdf;
  EXPECT_EQ(pdf.PDFGetUnit(), "cm");
  EXPECT_EQ(pdf.PDFGetLeftMargin(), 1);
  EXPECT_EQ(pdf.PDFGetTopMargin(), 1);
  EXPECT_EQ(pdf.PDFGetRightMargin(), 1);
  EXPECT_EQ(pdf.PDFGetBottomMargin(), 1);
  EXPECT_EQ(pdf.PDFGetCellMargin(), 3);
  EXPECT_EQ(pdf.PDFGetPageWidth(), 595.28);
  EXPECT_EQ(pdf.PDFGetPageHeight(), 841.89);
  EXPECT_EQ(pdf.PDFGetZoomMode(), 0);
  EXPECT_EQ(pdf.PDFGetLayoutMode(), 0);
  EXPECT_EQ(pdf.PDFNbPage(), -1);
  EXPECT_EQ(pdf.PDFPageNumber(), 0);
  EXPECT_EQ(pdf.PDFGetX(), 1);
  EXPECT_EQ(pdf.PDFGetY(), 1);
  EXPECT_EQ(pdf.PDFGetTextColor(), "0 g");
  EXPECT_EQ(pdf.PDFGetLineColor(), "0 G");
  EXPECT_EQ(pdf.PDFGetDrawColor(), "0 g");
}

// Portrait only rounds the A4 sizes (595.28 → 595, 841.89 → 842). Landscape rounds and swaps, and
// a second landscape call swaps them back.
TEST(Settings, OrientationRoundsThenSwaps) {
  struct Case {
    std::vector<int> calls;
    double width, height;
  } cases[] = {{{1}, 595, 842}, {{0}, 842, 595}, {{0, 0}, 595, 842}};
  for (const auto& c : cases) {
    qoxPDF pdf;
    for (int call : c.calls) pdf.PDFOrientation(call);
    EXPECT_EQ(pdf.PDFGetPageWidth(), c.width);
    EXPECT_EQ(pdf.PDFGetPageHeight(), c.height);
  }
  // Format 3, 612 × 792, turns into 792 × 612.
  qoxPDF letter;
  letter.PDFFormatPage(3);
  letter.PDFOrientation(0);
  EXPECT_EQ(letter.PDFGetPageWidth(), 792);
  EXPECT_EQ(letter.PDFGetPageHeight(), 612);
}

TEST(Settings, PageFormats) {
  struct Case {
    qoxVariant format;
    double width, height;
  } cases[] = {{0, 595.28, 841.89},   {1, 841.89, 1190.55},
               {2, 420.94, 595.28},   {3, 612, 792},
               {4, 612, 1008},        {std::vector<double>{300.5, 400}, 300.5, 400}};
  for (const auto& c : cases) {
    MessageRecorder messages;
    qoxPDF pdf;
    // The width is set to 1 first, so each format must overwrite it; the final case gives a custom
    // width and height.
    pdf.PDFPageWidth(1);
    pdf.PDFFormatPage(c.format);
    EXPECT_EQ(pdf.PDFGetPageWidth(), c.width);
    EXPECT_EQ(pdf.PDFGetPageHeight(), c.height);
    EXPECT_TRUE(messages.messages().empty());
  }
}

TEST(Settings, RefusedValuesShowTheirMessageAndFallBack) {
  // The variant's type decides acceptance: an int 3 selects 612 × 792, but a 16-bit 3, a string
  // and a three-number list are refused. Only the prompt for the int value ends with a full stop.
  struct Case {
    std::function<void(qoxPDF&)> call;
    const char* prompt;
    const char* title;
    std::function<bool(qoxPDF&)> fallback_holds;
  } cases[] = {
      {[](qoxPDF& p) { p.PDFSetLayoutMode(-1); }, "Layout incorrect : -1.\r\nLayout will be set to simple single page.",
       "Layout Mode - qoxPDF 1.0", [](qoxPDF& p) { return p.PDFGetLayoutMode() == 0; }},
      {[](qoxPDF& p) { p.PDFSetUnit(7); }, "Incorrect Unit of Measure : 7.\r\nUsing centimeter ",
       "Error in measurement unit - qoxPDF 1.0", [](qoxPDF& p) { return p.PDFGetUnit() == "cm"; }},
      {[](qoxPDF& p) { p.PDFOrientation(5); }, "Orientation set incorrectly: 5.\r\nOrientation set to portrait.",
       "Error in orientation - qoxPDF 1.0",
       [](qoxPDF& p) { return p.PDFGetPageWidth() == 100 && p.PDFGetPageHeight() == 842; }},
      {[](qoxPDF& p) { p.PDFFormatPage(9); }, "Format page set incorrectly : 9.\r\nFormat page set to A4.",
       "Format Page - qoxPDF 1.0", [](qoxPDF& p) { return p.PDFGetPageWidth() == 595.28; }},
      {[](qoxPDF& p) { p.PDFFormatPage(std::int16_t{3}); }, "Format page set incorrectly : 3.\r\nFormat page set to A4",
       "Format Page - qoxPDF 1.0", [](qoxPDF& p) { return p.PDFGetPageHeight() == 841.89; }},
      {[](qoxPDF& p) { p.PDFFormatPage(std::string("Letter")); },
       "Format page set incorrectly : Letter.\r\nFormat page set to A4", "Format Page - qoxPDF 1.0",
       [](qoxPDF& p) { return p.PDFGetPageWidth() == 595.28; }},
      {[](qoxPDF& p) { p.PDFFormatPage(std::vector<double>{1, 2, 3}); },
       "Format page set incorrectly : (1, 2, 3).\r\nFormat page set to A4", "Format Page - qoxPDF 1.0",
       [](qoxPDF& p) { return p.PDFGetPageWidth() == 595.28; }},
  };
  for (const auto& c : cases) {
    MessageRecorder messages;
    qoxPDF pdf;
    // A width of 100 records the state before the call. A refused orientation keeps that width and
    // only rounds the height to 842, while a refused format resets the page to A4.
    pdf.PDFPageWidth(100);
    c.call(pdf);
    ASSERT_EQ(messages.messages().size(), 1u) << c.prompt;
    EXPECT_EQ(messages.messages()[0].prompt, c.prompt);
    EXPECT_EQ(messages.messages()[0].title, c.title);
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
    EXPECT_TRUE(c.fallback_holds(pdf)) << c.prompt;
  }
}

TEST(Settings, AcceptedValuesAreSilent) {
  MessageRecorder messages;
  qoxPDF pdf;
  // Layout 3 and zoom 75 are kept as given, and unit 0 is points.
  pdf.PDFSetLayoutMode(3);
  EXPECT_EQ(pdf.PDFGetLayoutMode(), 3);
  pdf.PDFSetZoomMode(75);
  EXPECT_EQ(pdf.PDFGetZoomMode(), 75);
  pdf.PDFSetUnit(0);
  EXPECT_EQ(pdf.PDFGetUnit(), "pt");
  EXPECT_TRUE(messages.messages().empty());
}

TEST(Settings, MarginsRoundHalfToEvenAndKeepTheirNumbersAcrossUnits) {
  qoxPDF pdf;
  // Margins round half to even: 2.5 → 2 and 3.5 → 4.
  pdf.PDFSetLeftMargin(2.5);
  EXPECT_EQ(pdf.PDFGetLeftMargin(), 2);
  pdf.PDFSetLeftMargin(3.5);
  EXPECT_EQ(pdf.PDFGetLeftMargin(), 4);
  // −1 for right or bottom copies the left or top value, so (2, 3) gives right 2 and bottom 3.
  pdf.PDFSetMargins(2, 3, -1, -1);
  EXPECT_EQ(pdf.PDFGetLeftMargin(), 2);
  EXPECT_EQ(pdf.PDFGetTopMargin(), 3);
  EXPECT_EQ(pdf.PDFGetRightMargin(), 2);
  EXPECT_EQ(pdf.PDFGetBottomMargin(), 3);
  pdf.PDFSetMargins(10, 10, -1, -1);
  // Changing the unit keeps the margin numbers: 10 cm becomes 10 mm, not 100 mm.
  pdf.PDFSetUnit(1);
  EXPECT_EQ(pdf.PDFGetUnit(), "mm");
  EXPECT_EQ(pdf.PDFGetLeftMargin(), 10);
  EXPECT_EQ(pdf.PDFGetBottomMargin(), 10);
}

TEST(Settings, AMarginOutsideSixteenBitsIsRefusedAndTheOldOneKept) {
  MessageRecorder messages;
  qoxPDF pdf;
  // 40000 does not fit in 16 bits, so the old top margin of 1 stays.
  pdf.PDFSetTopMargin(40000);
  EXPECT_EQ(pdf.PDFGetTopMargin(), 1);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].title, "Margin - qoxPDF 1.0");
}

TEST(Settings, PositionsOutsideSixteenBitsAreAClearError) {
  qoxPDF pdf;
  // Reading X goes through the 16-bit check and throws for 40000, while Y 2.5 rounds half to even
  // to 2.
  qoxPDFTest::CurrentX(pdf) = 40000;
  EXPECT_THROW(pdf.PDFGetX(), std::overflow_error);
  qoxPDFTest::CurrentY(pdf) = 2.5;
  EXPECT_EQ(pdf.PDFGetY(), 2);
}

TEST(Settings, InitKeepsTheTitleAndClearsTheOtherInformation) {
  qoxPDF pdf;
  pdf.PDFTitle("List");
  pdf.PDFAuthor("Me");
  // PDFInit clears the document information but keeps the title.
  pdf.PDFInit();
  EXPECT_EQ(qoxPDFTest::Title(pdf), "List");
  EXPECT_EQ(qoxPDFTest::Author(pdf), "");
}

}  // namespace
