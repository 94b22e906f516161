// The structural check is the fuzz targets' oracle: it must pass a sound document and name
// each kind of damage, and no bytes at all may make it throw.

#include <gtest/gtest.h>

#include <random>

#include "pdf/writer.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/test_files.h"

namespace {

using namespace testing_support;

// Writes a one-page document titled Hello, with Hello set in font 0 at size 10, and reads its
// bytes back while the temporary folder is still in scope.
std::string SoundDocument() {
  TempFolder folder;
  const std::string path = folder.File("sound.pdf");
  MessageRecorder quiet;
  qoxPDF pdf;
  pdf.PDFLoadAfm(StandardFontsFolder());
  pdf.PDFTitle("Hello");
  pdf.PDFFileName(path);
  pdf.PDFBeginDoc();
  pdf.PDFSetFont(0, 10, 0);
  pdf.PDFTextOut("Hello", 20, 20);
  pdf.PDFEndDoc();
  return ReadFile(path);
}

// Replaces the first `from` by `to`; the test's damage keeps the length unless it says so.
std::string Damaged(std::string bytes, const std::string& from, const std::string& to) {
  // A missing `from` fails the calling test, but the bytes come back unchanged, so the remaining
  // damages are still checked.
  const std::size_t at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

TEST(StructureCheck, PassesASoundDocument) { EXPECT_EQ(StructureProblems(SoundDocument()), ""); }

TEST(StructureCheck, NamesEachKindOfDamage) {
  const std::string sound = SoundDocument();
  const std::size_t xref = sound.find("xref\r\n");
  std::string wrong_length = sound;  // the first digit of the length object's number changed
  // The 11 skipped characters are the CR LF, '3 0 obj' and CR LF, so length_at is the first
  // character after that header.
  const std::size_t length_at = sound.find("\r\n3 0 obj\r\n") + 11;
  // A digit is raised by one and a 9 becomes 8, since '9' + 1 is ':'; a 4 turns into 5, so the
  // file keeps its length.
  wrong_length[length_at] = sound[length_at] == '9' ? '8' : static_cast<char>(sound[length_at] + 1);
  struct Damage {
    const char* what;
    std::string bytes;
    const char* reported;
  };
  // Most damages keep the length; the MediaBox, for example, is 20 characters before and after.
  // '/Size 9' puts a 9 before the count, and the cut-off file loses its last 20 bytes.
  const Damage damages[] = {
      {"a content string that never closes", Damaged(sound, "(Hello) Tj", "(Hel(o) Tj"), "never closes"},
      {"a content string closed early", Damaged(sound, "(Hello) Tj", "(He)lo) Tj"), "outside every literal string"},
      {"an information value that never closes", Damaged(sound, "/Title (Hello)", "/Title (He(lo)"), "never closes"},
      {"a name cut by a blank", Damaged(sound, "/BaseFont /Helvetica\r\n", "/BaseFont /Helv tica\r\n"),
       "no part of an object"},
      {"a reference to no object", Damaged(sound, "/Contents 2 0 R", "/Contents 0 0 R"), "does not hold"},
      {"a wrong stream length", wrong_length, "is wrong"},
      {"a wrong cross-reference offset", Damaged(sound, "0000000010 00000 n", "0000000011 00000 n"),
       "does not point at '1 0 obj'"},
      {"a wrong startxref", Damaged(sound, "startxref\r\n" + std::to_string(xref), "startxref\r\n" + std::to_string(xref - 1)),
       "does not point at xref"},
      {"an integer readers overflow on",
       Damaged(sound, "/MediaBox [ 0 0 595.28 841.89]", "/MediaBox [ 0 0 9999999999 84]"), "beyond what readers hold"},
      {"a wrong trailer size", Damaged(sound, "/Size ", "/Size 9"), "/Size"},
      {"a cut-off file", sound.substr(0, sound.size() - 20), "%%EOF"},
  };
  for (const Damage& damage : damages) {
    const std::string problems = StructureProblems(damage.bytes);
    // Only the expected phrase is looked for, so other problems the same damage causes do not fail
    // the check.
    EXPECT_NE(problems.find(damage.reported), std::string::npos) << damage.what << ":\n" << problems;
  }
}

TEST(StructureCheck, NeverThrowsWhateverTheBytes) {
  const std::string sound = SoundDocument();
  // The fixed seed makes the 2000 damaged documents the same on every run.
  std::mt19937 random(6);
  EXPECT_NO_THROW(StructureProblems(""));
  // A startxref number too large for a 64-bit integer, then a table that announces 3 entries but
  // lists one.
  EXPECT_NO_THROW(StructureProblems("startxref\r\n99999999999999999999\r\n%%EOF\r\n"));
  EXPECT_NO_THROW(StructureProblems("xref\r\n0 3\r\n0000000000 65535 f\r\nstartxref\r\n0\r\n"));
  for (int i = 0; i < 2000; ++i) {
    std::string bytes = sound;
    // One to eight bytes at random places get random values, and a quarter of the documents are
    // also cut to a shorter length, possibly empty.
    for (int changes = 1 + static_cast<int>(random() % 8); changes > 0; --changes)
      bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
    if (random() % 4 == 0) bytes.resize(random() % bytes.size());
    EXPECT_NO_THROW(StructureProblems(bytes));
  }
}

}  // namespace
