/*
 * Runs the whole sales list report against a fake window and a temporary application folder, then
 * checks the PDF it leaves there. The AppFolder fixture copies the standard fonts and a JPEG logo
 * into the layout the report expects, and records launches and message boxes instead of showing
 * them. Each test sets window fields, calls ProduceSalesList and inspects the output through qpdf,
 * info fields, extracted text or raw bytes. Together they cover page breaks, the dead on arrival
 * line, the encoding of typed text, and failures that must leave earlier output alone.
 */
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/settings.h"
#include "report/sales_list_report.h"
#include "tests/report/fake_window.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// An application folder with the Fonts and Images the program ships with.
class AppFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fonts is a copy of the standard metrics, so a test can delete one file without touching the
    // shared folder.
    fs::copy(StandardFontsFolder(), folder_.path() / "Fonts");
    fs::create_directories(folder_.path() / "Images");
    // The JPEG becomes Images/logo.jpeg, the name the report loads.
    fs::copy_file(std::string(VELKARO_SOURCE_DIR) + "/tests/data/jpeg/photo_rgb_baseline.jpg",
                  folder_.path() / "Images" / "logo.jpeg");
  }
  // The report returns the path of the list it wrote.
  std::string Produce() { return report::ProduceSalesList(window_, folder_.path().string()); }
  std::string Output() const { return folder_.File("T-List.pdf"); }

  TempFolder folder_;
  FakeWindow window_;
  // An opener is present, so a finished list is launched and recorded.
  OpenerOnPath opener_{true};
  LaunchRecorder launches_;
  MessageRecorder messages_;
};

TEST_F(AppFolder, OneEntryMakesTheListAndTheTermsPage) {
  window_.entries = {"Avicularia avicularia (Pink toe) | Male | Adult | 2 Available | Captive Bred | 6cm | 55 USD"};
  window_.dead_on_arrival = 3;
  // Selection starts at -1 to show that the report moves it.
  window_.selected = -1;
  // The returned path is T-List.pdf in the application folder.
  EXPECT_EQ(Produce(), Output());

  EXPECT_EQ(QpdfProblems(Output()), "");
  EXPECT_EQ(StructureProblems(ReadFile(Output())), "");
  // One entry gives the list page plus a terms page.
  EXPECT_EQ(PdfInfoField(Output(), "Pages"), "2");
  EXPECT_EQ(PdfInfoField(Output(), "Title"), "Acme's Tarantulas list for sale");
  EXPECT_EQ(PdfInfoField(Output(), "Author"), "Acme");
  EXPECT_EQ(PdfInfoField(Output(), "Subject"), "Tarantulas available for sale");
  EXPECT_EQ(PdfInfoField(Output(), "Creator"), "Velkaro");
  std::string text = PdfToText(Output(), true);
  for (const char* expected :
       {"Acme", "www.acme-spiders.example", "sales@acme.example",
        "Tarantula name | Sex | Age | Quantity | Special | CB/WC | Body size | Price",
        "Avicularia avicularia (Pink toe) | Male | Adult | 2 Available | Captive Bred | 6cm | 55 USD", "Note:",
        "Please read and keep in mind the following before ordering:", "Shipping is available to Europe",
        "The shipping cost for warm weather is 20 EUR", "The shipping cost for cold weather is 35 EUR",
        "You take FULL responsibility uppon DOA. NO Refunds, NO 'GetOneFree' available.",
        "Thank you for viewing this list.", "For more feel free to contact me using the info below:"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // The report leaves the first entry selected.
  EXPECT_EQ(window_.selected, 0);
  ASSERT_EQ(launches_.launches().size(), 1u);
  EXPECT_EQ(launches_.launches()[0].arguments.back(), Output());
  EXPECT_TRUE(messages_.messages().empty());

  // The heading keeps its two double blanks; the logo on the last page links to the update page.
  std::string bytes = ReadFile(Output());
  EXPECT_NE(bytes.find("(Tarantula name | Sex | Age | Quantity |  Special |  CB/WC | Body size | Price) Tj"),
            std::string::npos);
  // Both the update page link and the drawn logo image appear in the file.
  EXPECT_NE(bytes.find(std::string("/URI (") + platform::kUpdatePageUrl + ")"), std::string::npos);
  EXPECT_NE(bytes.find("/ImgJPEG1 Do Q"), std::string::npos);
}

TEST_F(AppFolder, EntriesFillPagesOf48Then49) {
  struct Case {
    int entries;
    const char* pages;
  } cases[] = {{1, "2"}, {48, "3"}, {49, "3"}, {96, "3"}, {97, "4"}};
  for (const auto& c : cases) {
    window_.entries.clear();
    window_.AddEntries(c.entries);
    // Each run writes over the same output file.
    Produce();
    EXPECT_EQ(PdfInfoField(Output(), "Pages"), c.pages) << c.entries;
    EXPECT_EQ(QpdfProblems(Output()), "");
  }
  // With 49 entries the 49th stands alone on page 2, at the continuation position.
  window_.entries.clear();
  window_.AddEntries(49);
  Produce();
  // Only page 2 is extracted, so the check sees that page's text alone.
  std::string page2 = RunTool({"pdftotext", "-f", "2", "-l", "2", Output(), "-"}).output;
  EXPECT_NE(page2.find("| 49 Available |"), std::string::npos);
  EXPECT_EQ(page2.find("| 48 Available |"), std::string::npos);
  std::string page1 = RunTool({"pdftotext", "-f", "1", "-l", "1", Output(), "-"}).output;
  // Page 1 ends with entry 48.
  EXPECT_NE(page1.find("| 48 Available |"), std::string::npos);
}

TEST_F(AppFolder, DeadOnArrivalLineFollowsTheFirstChosenOption) {
  const char* kLines[] = {"The DOA -dead on arrival- policy is: REFUND",
                          "In case of DOA -dead on arrival-, a new tarantula can be sent to you if available.",
                          "You take FULL responsibility uppon DOA. NO Refunds, NO 'GetOneFree' available."};
  window_.AddEntries(1);
  // Option 0 chooses nothing, so no DOA line is expected for it.
  for (int option = 0; option <= 3; ++option) {
    window_.dead_on_arrival = option;
    Produce();
    std::string text = PdfToText(Output(), true);
    for (int line = 0; line < 3; ++line)
      EXPECT_EQ(text.find(kLines[line]) != std::string::npos, line + 1 == option) << option << ": " << kLines[line];
  }
}

TEST_F(AppFolder, TypedTextArrivesAsTyped) {
  // Typed text is UTF-8 and must come back as UTF-8 from extraction and from the Title field.
  window_.name = "M\xC3\xBCller & S\xC3\xB6hne (Zoo)";
  window_.currency = "\xE2\x82\xAC";
  window_.entries = {"Grammostola rosea | Female | Adult | 1 Available | Wild Caught | 7cm | 30 \xE2\x82\xAC",
                     "Weird \\ ) ( name \xE4\xB8\xAD"};
  Produce();
  EXPECT_EQ(QpdfProblems(Output()), "");
  std::string text = PdfToText(Output(), true);
  EXPECT_NE(text.find("M\xC3\xBCller & S\xC3\xB6hne (Zoo)"), std::string::npos) << text;
  EXPECT_NE(text.find("30 \xE2\x82\xAC"), std::string::npos);
  EXPECT_NE(text.find("Weird \\ ) ( name ?"), std::string::npos);
  EXPECT_EQ(PdfInfoField(Output(), "Title"), "M\xC3\xBCller & S\xC3\xB6hne (Zoo)'s Tarantulas list for sale");
}

TEST_F(AppFolder, AMissingLogoIsReportedByTheWriterAndTheListIsStillWritten) {
  // Without the logo the writer shows one message, and the file is still valid but has no image.
  fs::remove(folder_.path() / "Images" / "logo.jpeg");
  window_.AddEntries(2);
  Produce();
  ASSERT_EQ(messages_.messages().size(), 1u);
  EXPECT_EQ(messages_.messages()[0].title, "File Image - qoxPDF 1.0");
  EXPECT_EQ(QpdfProblems(Output()), "");
  EXPECT_EQ(ReadFile(Output()).find("/ImgJPEG1"), std::string::npos);
}

TEST_F(AppFolder, MissingFontsLeaveTheEarlierListAndSaySo) {
  // An earlier list sits at the output path to show that a failed run leaves it untouched.
  WriteFile(Output(), "an earlier list");
  // Only one font metric file is removed.
  fs::remove(folder_.path() / "Fonts" / "Helvetica-Bold.afm");
  window_.AddEntries(3);
  try {
    Produce();
    FAIL() << "a list without fonts was reported as written";
  } catch (const report::ReportError& error) {
    // The error names both the missing file and the Fonts folder.
    EXPECT_NE(std::string(error.what()).find("Helvetica-Bold.afm"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("Fonts folder"), std::string::npos) << error.what();
  }
  EXPECT_EQ(ReadFile(Output()), "an earlier list");
  EXPECT_TRUE(launches_.launches().empty());
  // The failed run does not change the window's entries.
  EXPECT_EQ(window_.entries.size(), 3u);
}

TEST_F(AppFolder, AnOutputThatCannotBeCreatedIsAFailureNotASuccess) {
  // A folder at the output path stops the file from being created.
  fs::create_directories(Output());  // a folder where the list should go
  window_.AddEntries(1);
  // Produce throws instead of returning a path.
  EXPECT_THROW(Produce(), report::ReportError);
  EXPECT_TRUE(fs::is_directory(Output()));
  // Nothing is launched for a list that was not written.
  EXPECT_TRUE(launches_.launches().empty());
}

}  // namespace
