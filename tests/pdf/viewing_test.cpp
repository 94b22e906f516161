/*
 * Tests how the writer searches folders for a reader program, opens the finished file in the
 * desktop's viewer, asks for confirmation, and creates or refuses its output file. LaunchRecorder
 * and MessageRecorder catch launches and message boxes, and OpenerOnPath decides whether an opener
 * program can be found, so no real window opens. The search is checked on folder trees built with
 * Touch. The file tests use a temporary folder, plus one made unwritable, to see that an earlier
 * file is emptied and that a refused one is reported after one retry.
 */
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "pdf/writer.h"
#include "platform/file_system.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// Makes any missing parent folders first, so a single call can plant a file deep in a tree.
void Touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  WriteFile(path.string(), "x");
}

TEST(FindReader, LooksThroughEachLevelsSubfoldersBeforeGoingDown) {
  TempFolder root;
  const fs::path base = root.path();
  Touch(base / "AcroRd32.exe");                        // files of the starting folder are never looked at
  Touch(base / "A" / "Deep" / "AcroRd32.exe");         // second level, under the first subfolder
  // Third level, never reached because the first level already has a match.
  Touch(base / "B" / "Reader" / "x" / "AcroRd32.exe");
  Touch(base / "C" / "AcroRd32.exe.bak");              // first level: found before going down
  qoxPDF pdf;
  // Only AcroRd32.exe.bak under C matches on the first level, so the search stops there; a name
  // with more after AcroRd32.exe still counts.
  qoxPDFTest::FindReader(pdf, base.string());
  EXPECT_TRUE(qoxPDFTest::ReaderFound(pdf));
  EXPECT_EQ(qoxPDFTest::ReaderPath(pdf), (base / "C" / "AcroRd32.exe.bak").string());
}

TEST(FindReader, DescendsIntoTheFirstSubfolderFirstAndIsCaseSensitive) {
  TempFolder root;
  const fs::path base = root.path();
  // The lowercase name on the first level does not count, so the search goes down a level.
  Touch(base / "A" / "acrord32.exe");
  Touch(base / "A" / "Deep" / "AcroRd32.exe");
  Touch(base / "B" / "Deep" / "AcroRd32.exe");
  qoxPDF pdf;
  qoxPDFTest::FindReader(pdf, base.string());
  // Both A/Deep and B/Deep hold the reader, and A's is found first.
  EXPECT_EQ(qoxPDFTest::ReaderPath(pdf), (base / "A" / "Deep" / "AcroRd32.exe").string());

  TempFolder empty;
  // Folders that hold no files at all.
  fs::create_directories(empty.path() / "nothing" / "here");
  qoxPDF none;
  qoxPDFTest::FindReader(none, empty.path().string());
  EXPECT_FALSE(qoxPDFTest::ReaderFound(none));
  qoxPDFTest::FindReader(none, empty.File("missing"));  // an unlistable folder is skipped
  EXPECT_FALSE(qoxPDFTest::ReaderFound(none));
}

void WriteViewedDocument(const std::string& path, bool confirm) {
  qoxPDF pdf;
  // View and confirm are set before the file name and PDFBeginDoc; ending an empty document is
  // enough to bring them into play.
  pdf.PDFView(true);
  pdf.PDFConfirm(confirm);
  pdf.PDFFileName(path);
  pdf.PDFBeginDoc();
  pdf.PDFEndDoc();
}

TEST(Viewing, OpensTheFinishedFileInTheDesktopsViewer) {
  TempFolder folder;
  OpenerOnPath path(true);
  LaunchRecorder launches;
  MessageRecorder messages;
  WriteViewedDocument(folder.File("T-List.pdf"), false);
  // Exactly one launch is recorded for the finished file.
  ASSERT_EQ(launches.launches().size(), 1u);
  // The opener gets the full file path as its only argument, passed as a list of words rather than
  // as a command line.
  EXPECT_EQ(launches.launches()[0].arguments, (std::vector<std::string>{path.Opener(), folder.File("T-List.pdf")}));
  EXPECT_EQ(launches.launches()[0].style, platform::WindowStyle::MaximizedFocus);
  EXPECT_TRUE(messages.messages().empty());
}

TEST(Viewing, NoViewerMeansNothingStartedAndNothingSaid) {
  TempFolder folder;
  // With no opener found, viewing is dropped quietly instead of being reported.
  OpenerOnPath path(false);
  LaunchRecorder launches;
  MessageRecorder messages;
  WriteViewedDocument(folder.File("T-List.pdf"), false);
  EXPECT_TRUE(launches.launches().empty());
  EXPECT_TRUE(messages.messages().empty());
}

TEST(Viewing, ConfirmationComesBeforeViewing) {
  TempFolder folder;
  OpenerOnPath path(true);
  LaunchRecorder launches;
  MessageRecorder messages;
  WriteViewedDocument(folder.File("c.pdf"), true);
  ASSERT_EQ(messages.messages().size(), 1u);
  // One message box appears with this prompt and title and no icon, and the launch below still
  // happens.
  EXPECT_EQ(messages.messages()[0].prompt, "PDF file generated.");
  EXPECT_EQ(messages.messages()[0].title, "Generated PDF file - qoxPDF 1.0");
  EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::None);
  EXPECT_EQ(launches.launches().size(), 1u);
}

TEST(FileName, SplitsFolderAndBareNameAndReplacesAnEarlierFile) {
  TempFolder folder;
  // A 5000-byte file stands in for an earlier output.
  WriteFile(folder.File("old.pdf"), std::string(5000, 'x'));
  qoxPDF pdf;
  // Naming the file creates it at once, emptying the earlier one before anything is written.
  pdf.PDFFileName(folder.File("old.pdf"));
  EXPECT_EQ(pdf.PDFGetFileName(), folder.File("old.pdf"));
  EXPECT_EQ(qoxPDFTest::OutputPath(pdf), folder.File("old.pdf"));
  EXPECT_EQ(fs::file_size(folder.File("old.pdf")), 0u);

  qoxPDF empty;
  // An empty name is accepted and leaves no output path.
  empty.PDFFileName("");
  EXPECT_EQ(qoxPDFTest::OutputPath(empty), "");
}

// A path the process may not create: a file in a folder without write permission, or,
// for root, a kernel file that refuses writing.
std::string DeniedPath(const TempFolder& folder) {
  fs::path locked = folder.path() / "locked";
  fs::create_directories(locked);
  ::chmod(locked.c_str(), 0500);
  std::string candidate = (locked / "T-List.pdf").string();
  // Tries the locked folder first; if the process can still write there, the file it made is
  // removed and the kernel file is tried next.
  for (const std::string& path : {candidate, std::string("/sys/kernel/notes")}) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
      std::fclose(file);
      std::remove(path.c_str());
      continue;
    }
    // Only a refusal with EACCES counts, so a path that fails for another reason is not taken.
    if (errno == EACCES) return path;
  }
  // Empty when neither path refuses writing, which makes the test skip.
  return {};
}

TEST(FileName, PermissionDeniedIsRetriedOnceAfterAPauseThenReported) {
  TempFolder folder;
  std::string path = DeniedPath(folder);
  if (path.empty()) GTEST_SKIP() << "no path refuses writing here";
  qoxPDF pdf;
  // Timing starts before the call so that the pause inside it is measured.
  auto start = std::chrono::steady_clock::now();
  try {
    pdf.PDFFileName(path);
    // Reached only if no exception is thrown.
    FAIL() << "the file was created";
  } catch (const platform::FileError& error) {
    EXPECT_TRUE(error.PermissionDenied());
    // The message names the refused path.
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
  }
  // At least 17 ms must pass; this is the only trace the test has of the pause before the one
  // retry.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(17));
}

}  // namespace
