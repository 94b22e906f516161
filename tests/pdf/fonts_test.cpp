/*
 * Tests how fonts are chosen and how AFM metric files are read. It checks how family and style
 * numbers map to base font names and underline, and the fallback with a message for an unknown
 * family. It also covers how string widths are summed from a metric file's character section, the
 * reading rules and errors, widths kept in memory until fonts are listed again, real standard-font
 * widths, and how listing a folder orders and numbers fonts in the written file. Metric files are
 * written into temporary folders, and the probe reads the current font name, size, bold and
 * underline.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "pdf/writer.h"
#include "platform/file_system.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using namespace testing_support;

// Styles 3 and 13 turn underline on, and style -2 gives the same font as style 2.
TEST(Fonts, FamilyAndStyleGiveTheBaseFontName) {
  struct Case {
    int family, style;
    const char* name;
    bool underline;
  } cases[] = {{0, 0, "Helvetica", false},        {0, 2, "Helvetica-Bold", false},
               {0, 12, "Helvetica-BoldOblique", false}, {2, 21, "Times-BoldItalic", false},
               {2, 1, "Times-Italic", false},     {2, 0, "Times-Roman", false},
               {2, 2, "Times-Bold", false},       {1, 3, "Courier", true},
               {1, 10, "Courier-Oblique", false}, {3, 2, "Symbol-Bold", false},
               {4, 13, "ZapfDingbats-Oblique", true}, {0, -2, "Helvetica-Bold", false}};
  for (const auto& c : cases) {
    qoxPDF pdf;
    pdf.PDFSetFont(c.family, 12, c.style);
    EXPECT_EQ(qoxPDFTest::CurrentFontName(pdf), c.name) << c.family << "/" << c.style;
    EXPECT_EQ(qoxPDFTest::FontSize(pdf), 12);
    EXPECT_EQ(qoxPDFTest::Underline(pdf), c.underline) << c.family << "/" << c.style;
  }
}

// Underline turned on by style 3 stays on after a later style 0 for the same family.
TEST(Fonts, UnderlineStaysUntilTextIsWritten) {
  qoxPDF pdf;
  pdf.PDFSetFont(1, 10, 3);
  pdf.PDFSetFont(1, 10, 0);
  EXPECT_TRUE(qoxPDFTest::Underline(pdf));
}

// Family 7 is unknown, so the font falls back to Times-Roman. The size is still taken and bold is
// off, but the underline from the earlier call stays, and one message is shown with this exact
// prompt and title.
TEST(Fonts, AnUnknownFamilyFallsBackToTimesRoman) {
  MessageRecorder messages;
  qoxPDF pdf;
  pdf.PDFSetFont(0, 10, 3);
  pdf.PDFSetFont(7, 14, 2);
  EXPECT_EQ(qoxPDFTest::CurrentFontName(pdf), "Times-Roman");
  EXPECT_EQ(qoxPDFTest::FontSize(pdf), 14);
  EXPECT_FALSE(qoxPDFTest::Bold(pdf));
  EXPECT_TRUE(qoxPDFTest::Underline(pdf));  // the style is not looked at
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].prompt, "Font name set incorrectly : 7.\r\nFont set to Times New Roman.");
  EXPECT_EQ(messages.messages()[0].title, "Font name - qoxPDF 1.0");
}

class MetricFile : public ::testing::Test {
 protected:
  // The writer looks up "Test.afm" in this folder when a width is measured by that name.
  void SetUp() override { pdf_.PDFPathConfiguration(folder_.path().string()); }
  void Write(const std::string& text) { WriteFile(folder_.File("Test.afm"), text); }
  double Width(const std::string& text, int size = 10) { return pdf_.PDFGetStringWidth(text, "Test", size); }

  TempFolder folder_;
  qoxPDF pdf_;
};

// Widths are per 1000 units of the size: "A A" is (700 + 250 + 700) × 10 / 1000 = 16.5 and "A" at
// size 7 is 700 × 7 / 1000 = 4.9. A character missing from the file, or an empty string, measures
// 0.
TEST_F(MetricFile, SumsTheWidthsOfTheMetricSection) {
  Write("StartFontMetrics 4.1\r\nStartCharMetrics 2\r\nC 32 ; WX 250 ; N space ; B 0 0 0 0 ;\r\n"
        "C 65 ; WX 700 ; N A ; B 0 0 700 700 ;\r\nEndCharMetrics\r\n");
  EXPECT_EQ(Width("A A"), 16.5);
  EXPECT_EQ(Width("B"), 0);
  EXPECT_EQ(Width(""), 0);
  EXPECT_EQ(Width("A", 7), 4.9);
}

TEST_F(MetricFile, ReadingRules) {
  // Widths round down; the first "-1 ;" line ends the reading, even before the section's end;
  // codes below the first and above the last code read measure 0; codes outside 1 to 255
  // are passed over; lines before StartCharMetrics are not metric lines.
  Write("StartFontMetrics 4.1\nC 90 ; WX 999 ; N Z ;\nStartCharMetrics 5\nC 66 ; WX 277.5 ; N B ;\n"
        "C 300 ; WX 5 ; N big ;\nC 70 ; WX 500 ; N F ;\nC -1 ; WX 900 ; N G ;\nC 71 ; WX 800 ; N H ;\nEndCharMetrics\n");
  // WX 277.5 rounds down to 277, which gives 2.77 at size 10. G comes after the "-1" line and Z
  // before StartCharMetrics, so both measure 0.
  EXPECT_EQ(Width("B"), 2.77);
  EXPECT_EQ(Width("F"), 5);
  EXPECT_EQ(Width("G"), 0);
  EXPECT_EQ(Width("Z"), 0);
}

// A missing file and a file whose only metric line is "-1" both throw runtime_error.
TEST_F(MetricFile, MissingOrEmptyMetricsAreAnErrorNamingTheFile) {
  try {
    Width("A");
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("Test.afm"), std::string::npos) << error.what();
  }
  Write("StartFontMetrics 4.1\nStartCharMetrics 1\nC -1 ; WX 250 ; N space ;\nEndCharMetrics\n");
  EXPECT_THROW(Width("A"), std::runtime_error);
}

// 600 × 2 × 10 / 1000 = 12, and rewriting the file changes nothing until PDFLoadAfm lists the
// fonts again, after which 100 × 2 × 10 / 1000 = 2.
TEST_F(MetricFile, WidthsAreKeptUntilTheFontsAreListedAgain) {
  Write("StartCharMetrics 1\nC 65 ; WX 600 ; N A ;\nEndCharMetrics\n");
  EXPECT_EQ(Width("AA"), 12);
  Write("StartCharMetrics 1\nC 65 ; WX 100 ; N A ;\nEndCharMetrics\n");
  EXPECT_EQ(Width("AA"), 12);  // from memory, not from the file
  pdf_.PDFLoadAfm(folder_.path().string());
  EXPECT_EQ(Width("AA"), 2);
}

TEST(Fonts, RealHelveticaWidths) {
  qoxPDF pdf;
  pdf.PDFLoadAfm(StandardFontsFolder());
  EXPECT_EQ(pdf.PDFGetStringWidth("Hello", "Helvetica", 10), 22.78);
  // Five Courier-Bold characters at 600 units each and size 10 give 30.
  EXPECT_EQ(pdf.PDFGetStringWidth("Hello", "Courier-Bold", 10), 30);
  pdf.PDFSetFont(0, 10, 2);
  EXPECT_EQ(pdf.PDFGetStringWidth("Hello", "", 10), 24.45);
  // At size 10 the text height is 10 × 72 / 2.54, about 283.46.
  EXPECT_DOUBLE_EQ(pdf.PDFTextHeight(), 10 * 72 / 2.54);
}

// Only .afm files are listed, sorted by name. FontNumber is 1-based: it returns 1 before any font
// is chosen and 0 for a name that is not listed. In the file, F1 to F3 follow that order from
// object 4, after the page's content and length objects.
TEST(Fonts, ListingTakesEveryMetricFileAndNumbersFonts) {
  TempFolder folder;
  for (const char* name : {"Beta", "Alpha", "Gamma"}) WriteAfm(folder.path().string(), name, {"C 65 ; WX 600 ; N A ;"});
  WriteFile(folder.File("notes.txt"), "not a font");
  qoxPDF pdf;
  pdf.PDFLoadAfm(folder.path().string());
  EXPECT_EQ(qoxPDFTest::FontNames(pdf), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(qoxPDFTest::FontNumber(pdf), 1);  // no font chosen yet
  qoxPDFTest::CurrentFontName(pdf) = "Gamma";
  EXPECT_EQ(qoxPDFTest::FontNumber(pdf), 3);
  qoxPDFTest::CurrentFontName(pdf) = "Helvetica";
  EXPECT_EQ(qoxPDFTest::FontNumber(pdf), 0);

  pdf.PDFFileName(folder.File("fonts.pdf"));
  pdf.PDFBeginDoc();
  pdf.PDFEndDoc();
  std::string bytes = ReadFile(folder.File("fonts.pdf"));
  EXPECT_NE(bytes.find("/Name /F1\r\n/BaseFont /Alpha\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("/Name /F3\r\n/BaseFont /Gamma\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("/Font << \r\n/F1 4 0 R \r\n/F2 5 0 R \r\n/F3 6 0 R \r\n>>"), std::string::npos);
}

// Listing a folder with no metric files keeps the earlier list and folder, while a folder that
// does not exist throws platform::FileError.
TEST(Fonts, AFolderWithoutMetricFilesChangesNothing) {
  TempFolder fonts, empty;
  WriteAfm(fonts.path().string(), "Alpha", {"C 65 ; WX 600 ; N A ;"});
  qoxPDF pdf;
  pdf.PDFLoadAfm(fonts.path().string());
  pdf.PDFLoadAfm(empty.path().string());
  EXPECT_EQ(qoxPDFTest::FontNames(pdf), std::vector<std::string>{"Alpha"});
  EXPECT_EQ(qoxPDFTest::MetricsFolder(pdf), fonts.path().string());
  EXPECT_THROW(pdf.PDFLoadAfm(empty.File("missing")), platform::FileError);
}

}  // namespace
