/*
 * Tests the platform layer: starting programs from an argument list, finding programs on the
 * search path, listing files and subfolders, joining paths, and writing and reading CR LF text
 * files. Each check runs against a temporary folder or a program found on the system.
 */
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/launcher.h"
#include "tests/support/test_files.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

TEST(Launcher, StartsFromAnArgumentListWithoutAShell) {
  TempFolder folder;
  std::string marker = folder.File("started");
  // The argument reaches the program as one word: no shell splits or expands it.
  std::string odd_name = folder.File("a b;$(touch x)");
  // The test does not count on the program having finished when the call returns, so it polls
  // below.
  ASSERT_TRUE(platform::StartProgram({"/usr/bin/touch", odd_name}, platform::WindowStyle::NormalFocus));
  // Waits up to 200 times 10 ms, two seconds in all, for the file to appear.
  for (int i = 0; i < 200 && !fs::exists(odd_name); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(odd_name));
  // No file named x means the $(touch x) part was never run.
  EXPECT_FALSE(fs::exists(folder.File("x")));
  EXPECT_FALSE(platform::StartProgram({folder.File("no-such-program")}, platform::WindowStyle::NormalFocus));
  // A missing program and an empty argument list both give false.
  EXPECT_FALSE(platform::StartProgram({}, platform::WindowStyle::NormalFocus));
}

TEST(Launcher, FindsProgramsOnThePath) {
  EXPECT_EQ(platform::FindProgramOnPath("sh").empty(), false);
  EXPECT_EQ(platform::FindProgramOnPath("no-such-program-velkaro"), "");
  // An empty name finds nothing.
  EXPECT_EQ(platform::FindProgramOnPath(""), "");
}

TEST(Files, ListingsAreSortedAndMarkHiddenFolders) {
  TempFolder folder;
  for (const char* name : {"b.afm", "a.afm", "C.txt"}) WriteFile(folder.File(name), "x");
  fs::create_directories(folder.path() / "sub");
  fs::create_directories(folder.path() / ".hidden");
  // A link back to the folder itself, to see that listing doesn't loop.
  fs::create_directory_symlink(folder.path(), folder.path() / "loop");
  auto files = platform::ListFiles(folder.path().string());
  ASSERT_EQ(files.size(), 3u);
  // Names sort by byte value, so uppercase C comes before a; folders and the link are not listed
  // as files.
  EXPECT_EQ(files[0].Name, "C.txt");
  EXPECT_EQ(files[1].Path, folder.File("a.afm"));
  auto folders = platform::ListSubFolders(folder.path().string());
  ASSERT_EQ(folders.size(), 2u);  // the link back up is not followed
  EXPECT_EQ(folders[0].Name, ".hidden");
  // The hidden folder's attributes differ from the plain one's: 18 against 16.
  EXPECT_EQ(folders[0].Attributes, 18);
  EXPECT_EQ(folders[1].Attributes, 16);
  // Unlike the reader search, listing a missing folder throws.
  EXPECT_THROW(platform::ListFiles(folder.File("missing")), platform::FileError);
}

TEST(Files, PathsAndTextFiles) {
  EXPECT_EQ(platform::BuildPath("/a/", "b.pdf"), "/a/b.pdf");
  EXPECT_EQ(platform::BuildPath("/a", "b.pdf"), "/a/b.pdf");
  // A separator is added only when it is missing, and an empty folder gives the bare name.
  EXPECT_EQ(platform::BuildPath("", "b.pdf"), "b.pdf");

  TempFolder folder;
  std::string path = folder.File("t.txt");
  auto writer = platform::CreateTextFile(path);
  writer->WriteLine("one");
  writer->WriteLine("");
  writer->Close();
  // Each line, even an empty one, ends in CR LF.
  EXPECT_EQ(ReadFile(path), "one\r\n\r\n");
  platform::TextFileReader reader(path);
  EXPECT_EQ(reader.ReadLine(), "one");
  EXPECT_FALSE(reader.AtEndOfStream());
  EXPECT_EQ(reader.ReadLine(), "");
  // The end is reported right after the last line is read, not one read later.
  EXPECT_TRUE(reader.AtEndOfStream());
  EXPECT_THROW(platform::TextFileReader(folder.File("missing")), platform::FileError);
  // Creating a file in a missing folder throws instead of making the folder.
  EXPECT_THROW(platform::CreateTextFile(folder.File("missing/x.txt")), platform::FileError);
}

}  // namespace
