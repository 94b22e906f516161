/*
 * Checks the document outline that qoxPDF builds from PDFSetBookmark. The checks cover where the
 * item and root objects fall in the numbering, how levels link items into a tree, which levels are
 * refused with an error message, how titles are escaped, and which page and height each
 * destination names. The fixture opens a points document with outlines shown; tests add bookmarks
 * through it, and Finish ends the document and returns its bytes. qoxPDFTest, aliased T, reads the
 * writer's recorded bookmarks and counters, and DescribeLinks turns each record's links into text
 * so a whole tree compares in one expectation.
 */
#include <gtest/gtest.h>

#include "pdf/routines.h"
#include "pdf/writer.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using namespace testing_support;
using T = qoxPDFTest;

// The links of every recorded bookmark, as "parent root, next 3, first 1, last 2".
std::vector<std::string> DescribeLinks(const std::vector<BookmarkRecord>& records) {
  std::vector<std::string> described;
  for (const BookmarkRecord& r : records) {
    std::string text = "parent ";
    // Parents are indices into records, and an index equal to the record count stands for the
    // outline root, which no record holds; with four records, Parent 4 prints "root".
    text += r.Parent == static_cast<std::int16_t>(records.size()) ? "root" : std::to_string(r.Parent);
    // Each link is added only when its Has flag is set, always in the order prev, next, first,
    // last, so a missing link leaves no text and the strings of the cases compare exactly.
    if (r.HasPrev) text += ", prev " + std::to_string(r.Prev);
    if (r.HasNext) text += ", next " + std::to_string(r.Next);
    if (r.HasFirst) text += ", first " + std::to_string(r.First);
    if (r.HasLast) text += ", last " + std::to_string(r.Last);
    described.push_back(text);
  }
  return described;
}

// A document in points with the 14 standard fonts and the outline shown on opening: one page
// gives contents 2 and 3, fonts 4 to 17, pages tree 18, resources 19 and page object 20.
class BookmarkTest : public ::testing::Test {
 protected:
  // Unit 0 is points, so the y given to a bookmark is measured in points down from the top of its
  // page.
  void SetUp() override {
    pdf.PDFLoadAfm(StandardFontsFolder());
    pdf.PDFSetUnit(0);
    pdf.PDFUseOutlines(true);
    pdf.PDFFileName(path);
    pdf.PDFBeginDoc();
    pdf.PDFSetFont(0, 10, 0);
  }

  // y defaults to 100 user units for every bookmark that is not given its own.
  void Bookmark(const std::string& title, std::int16_t level, double y = 100) { pdf.PDFSetBookmark(title, level, y); }

  // Ends the document, so a test calls it once, after all its bookmarks, and then reads the file
  // the writer produced.
  std::string Finish() {
    pdf.PDFEndDoc();
    return ReadFile(path);
  }

  // Members are built in declaration order, so folder must stay above path, whose initializer asks
  // it for a file name.
  TempFolder folder;
  std::string path = folder.File("bookmarks.pdf");
  qoxPDF pdf;
};

TEST_F(BookmarkTest, OutlineItemsAndRootFollowThePageObjects) {
  Bookmark("A", 0, 100);
  Bookmark("A1", 1, 200);
  Bookmark("B", 0, 300);
  // Before the document ends, BookmarkCount is the number of items set.
  EXPECT_EQ(T::BookmarkCount(pdf), 3);
  const std::string bytes = Finish();

  // The search starts at the end of the object before the items, so it also proves the items take
  // 21 to 23 straight after it, the root 24 follows them and the catalog 25 follows the root. Only
  // A has a child, so only it has First and Last, both 22. Each Dest height is the page height
  // less y, as 841.89 - 100 = 741.89.
  EXPECT_NE(bytes.find("endobj\r\n%FIN_OBJ/%\r\n\r\n"
                       "21 0 obj\r\n<</Title (A)\r\n/Parent 24 0 R\r\n/Next 23 0 R\r\n/First 22 0 R\r\n/Last 22 0 R\r\n"
                       "/Dest [20 0 R /XYZ 0 741.89 null]\r\n/Count 0>>\r\nendobj\r\n\r\n"
                       "22 0 obj\r\n<</Title (A1)\r\n/Parent 21 0 R\r\n/Dest [20 0 R /XYZ 0 641.89 null]\r\n"
                       "/Count 0>>\r\nendobj\r\n\r\n"
                       "23 0 obj\r\n<</Title (B)\r\n/Parent 24 0 R\r\n/Prev 21 0 R\r\n"
                       "/Dest [20 0 R /XYZ 0 541.89 null]\r\n/Count 0>>\r\nendobj\r\n\r\n"
                       "24 0 obj\r\n<</Type /Outlines /First 21 0 R\r\n/Last 23 0 R>>\r\nendobj\r\n\r\n"
                       "25 0 obj\r\n<<\r\n/Type /Catalog\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("/Outlines 24 0 R\r\n/PageMode /UseOutlines\r\n"), std::string::npos);
  // The counter's meaning changes once the document ends; LevelsLinkIntoATree relies on this to
  // find the first item's number.
  EXPECT_EQ(T::BookmarkCount(pdf), 24) << "now the root's number";
  EXPECT_EQ(StructureProblems(bytes), "");
  EXPECT_EQ(QpdfProblems(path), "");
  // qpdf's JSON of the outlines must list the nested title A1, so a reader reaches the child from
  // A.
  const std::string outline = RunTool({"qpdf", "--json", "--json-key=outlines", path}).output;
  EXPECT_NE(outline.find(R"("title": "A1")"), std::string::npos) << outline;
}

TEST_F(BookmarkTest, LevelsLinkIntoATree) {
  struct Case {
    std::vector<std::int16_t> levels;
    std::vector<std::string> links;
    std::int16_t root_last;
  };
  const Case cases[] = {
      {{0}, {"parent root"}, 0},
      {{0, 0}, {"parent root, next 1", "parent root, prev 0"}, 1},
      {{0, 1, 1, 0},
       {"parent root, next 3, first 1, last 2", "parent 0, next 2", "parent 0, prev 1", "parent root, prev 0"},
       3},
      {{0, 1, 2, 0},
       {"parent root, next 3, first 1, last 1", "parent 0, first 2, last 2", "parent 1", "parent root, prev 0"},
       3},
      {{0, 1, 2, 2, 1, 0, 1},
       {"parent root, next 5, first 1, last 4", "parent 0, next 4, first 2, last 3", "parent 1, next 3",
        "parent 1, prev 2", "parent 0, prev 1", "parent root, prev 0, first 6, last 6", "parent 5"},
       5},
  };
  // Every case builds its own writer in its own folder, so object numbers and recorded bookmarks
  // start afresh.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.levels));
    TempFolder case_folder;
    const std::string file = case_folder.File("tree.pdf");
    qoxPDF writer;
    writer.PDFLoadAfm(StandardFontsFolder());
    writer.PDFUseOutlines(true);
    writer.PDFFileName(file);
    writer.PDFBeginDoc();
    // Only the levels matter here, so every bookmark uses y 1 and no unit or font is set.
    for (std::size_t i = 0; i < c.levels.size(); ++i) writer.PDFSetBookmark("Item " + std::to_string(i), c.levels[i], 1);
    writer.PDFEndDoc();

    // Records are still readable after PDFEndDoc. For {0, 1, 2, 0}, item 2 has no Next although
    // item 3 follows it, since siblings link only under the same parent.
    EXPECT_EQ(DescribeLinks(T::Bookmarks(writer)), c.links);
    // Items take the numbers right before the root, so the root number less the item count is the
    // first item's number; in the first test, 24 - 3 = 21.
    const std::int16_t first = T::BookmarkCount(writer) - static_cast<std::int16_t>(c.levels.size());
    // The root's Last must be the last top-level item: for {0, 1, 2, 2, 1, 0, 1} that is item 5,
    // not its child 6.
    EXPECT_NE(ReadFile(file).find("/Last " + qox::Decimal(first + c.root_last) + " 0 R>>\r\nendobj"),
              std::string::npos);
    EXPECT_EQ(QpdfProblems(file), "");
  }
}

// Levels that would break the tree are refused when they are set; the outline written from
// the rest is sound.
TEST_F(BookmarkTest, LevelsOutsideTheTreeAreRefused) {
  struct Case {
    std::vector<std::int16_t> levels;
    std::vector<std::int16_t> recorded;
  };
  // Refused levels are dropped and the rest keep their order: for {0, 2, 1, 3, 2}, 2 after 0 and 3
  // after 1 are too deep, so 0, 1, 2 remain.
  const Case cases[] = {
      {{1, 0}, {0}},                     // the first bookmark must be at the top
      {{0, -1, 1}, {0, 1}},              // no negative level
      {{0, 2, 1, 3, 2}, {0, 1, 2}},      // at most one level deeper than the one before
      {{0, 1, 2, 0, 2, 1}, {0, 1, 2, 0, 1}},
      {{-32768, 32767, 0}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.levels));
    TempFolder case_folder;
    const std::string file = case_folder.File("refused.pdf");
    qoxPDF writer;
    writer.PDFLoadAfm(StandardFontsFolder());
    writer.PDFUseOutlines(true);
    writer.PDFFileName(file);
    writer.PDFBeginDoc();
    MessageRecorder messages;
    for (std::int16_t level : c.levels) writer.PDFSetBookmark("Entry", level, 1);
    // One error message per refused level, e.g. 5 - 3 = 2 for {0, 2, 1, 3, 2}.
    EXPECT_EQ(messages.messages().size(), c.levels.size() - c.recorded.size());
    for (const auto& message : messages.messages()) {
      EXPECT_EQ(message.title, "Bookmark - qoxPDF 1.0");
      EXPECT_EQ(message.icon, platform::MessageIcon::Error);
    }
    std::vector<std::int16_t> recorded;
    for (const BookmarkRecord& r : T::Bookmarks(writer)) recorded.push_back(r.Level);
    EXPECT_EQ(recorded, c.recorded);
    // Before the document ends, the count matches only the accepted items.
    EXPECT_EQ(T::BookmarkCount(writer), static_cast<std::int16_t>(c.recorded.size()));
    writer.PDFEndDoc();
    EXPECT_EQ(StructureProblems(ReadFile(file)), "");
    EXPECT_EQ(QpdfProblems(file), "");
  }

  // The fixture's own document checks the full prompt, which names the refused level, the level
  // before it and the title.
  MessageRecorder messages;
  Bookmark("Chapter", 0);
  Bookmark("Section", 2);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].prompt,
            "Bookmark level incorrect : 2.\r\nA bookmark level can be at most one more than the level before it "
            "(0).\r\nBookmark Section not added.");
}

// Titles are literal strings like every other text of the file.
TEST_F(BookmarkTest, TitlesAreEscaped) {
  Bookmark("Prices (2026) \\ terms", 0);
  Bookmark("Unbalanced (", 1);
  Bookmark("Unbalanced )", 1);
  const std::string bytes = Finish();
  EXPECT_NE(bytes.find("<</Title (Prices \\(2026\\) \\\\ terms)\r\n"), std::string::npos);
  // A lone parenthesis is escaped as well, balanced or not.
  EXPECT_NE(bytes.find("<</Title (Unbalanced \\()\r\n"), std::string::npos);
  EXPECT_EQ(StructureProblems(bytes), "");
  EXPECT_EQ(QpdfProblems(path), "");
  const std::string outline = RunTool({"qpdf", "--json", "--json-key=outlines", path}).output;
  EXPECT_NE(outline.find(R"json("title": "Prices (2026) \\ terms")json"), std::string::npos) << outline;
  EXPECT_NE(outline.find(R"json("title": "Unbalanced (")json"), std::string::npos) << outline;
  EXPECT_NE(outline.find(R"json("title": "Unbalanced )")json"), std::string::npos) << outline;
}

TEST_F(BookmarkTest, MinusOneMeansTheCurrentPositionUnrounded) {
  double x = 20, y = 100.6;
  pdf.PDFTextOut("Heading", x, y);  // leaves the position 10 points lower
  // A y of -1 asks for the current position, and the argument is overwritten with it, which the
  // next check reads.
  double mark = -1;
  pdf.PDFSetBookmark("Heading", 0, mark);
  // 100.6 + 10 is kept as 110.6, unrounded, and the destination becomes 841.89 - 110.6 = 731.29.
  EXPECT_DOUBLE_EQ(mark, 110.6);
  EXPECT_DOUBLE_EQ(T::Bookmarks(pdf).at(0).Y, 110.6);
  EXPECT_NE(Finish().find("/Dest [20 0 R /XYZ 0 731.29 null]"), std::string::npos);
}

TEST_F(BookmarkTest, DestinationUsesTheHeightAndObjectOfItsOwnPage) {
  pdf.PDFSetUnit(1);  // millimetres
  // 10 millimetres are 28.35 points, so on the first page the destination is 841.89 - 28.35 =
  // 813.54.
  Bookmark("First page", 0, 10);
  pdf.PDFEndPage();
  pdf.PDFPageHeight(500);
  pdf.PDFNewPage();
  // The second page is 500 points high: 100 millimetres are 283.46 points, and 500 - 283.46 =
  // 216.54.
  Bookmark("Second page", 0, 100);
  // Page numbers count from 1.
  EXPECT_EQ(T::Bookmarks(pdf).at(1).Page, 2);
  pdf.PDFSetUnit(0);  // a later change of unit does not move the bookmarks
  const std::string bytes = Finish();
  // Page objects 22 and 23 follow the two pages' contents, the fonts, the tree and resources.
  EXPECT_NE(bytes.find("/Dest [22 0 R /XYZ 0 813.54 null]"), std::string::npos);
  EXPECT_NE(bytes.find("/Dest [23 0 R /XYZ 0 216.54 null]"), std::string::npos);
  EXPECT_EQ(QpdfProblems(path), "");
}

TEST_F(BookmarkTest, WithoutBookmarksNoOutlineIsWritten) {
  const std::string bytes = Finish();
  // With no bookmark, the catalog names no outline and no item object is written.
  EXPECT_EQ(bytes.find("/Outlines"), std::string::npos);
  EXPECT_EQ(bytes.find("<</Title ("), std::string::npos);
  EXPECT_EQ(T::BookmarkCount(pdf), 0);
  // With no outline objects, the catalog takes 21, the number the first item would otherwise have.
  EXPECT_EQ(T::CatalogObject(pdf), 21) << "the catalog follows the page object";
  EXPECT_EQ(QpdfProblems(path), "");
}

}  // namespace
