// User text can hold anything: parentheses, backslashes, CR, LF, NUL, bytes 128 to 255,
// unbalanced parentheses, text that looks like operators or file structure. Every literal
// string the writer emits (text, cells, link texts and targets, information values,
// bookmark titles, the watermark) must keep such text inside its string: each document
// passes our structural check and qpdf --check, and the readers give the text back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdf/writer.h"
#include "platform/text_encoding.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"

namespace {

using namespace testing_support;

struct Nasty {
  const char* name;
  std::string text;
  // What a reader shows of it, in UTF-8, with white space and control characters left
  // out; empty where the text has nothing a reader can be expected to show alike.
  std::string visible;
};

void PrintTo(const Nasty& nasty, std::ostream* out) { *out << nasty.name; }

std::string EveryByte() {
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes;
}

std::string HighBytes() {
  std::string bytes;
  for (int c = 128; c < 256; ++c) bytes += static_cast<char>(c);
  return bytes;
}

const std::vector<Nasty>& NastyStrings() {
  static const std::vector<Nasty> table = {
      {"open parenthesis", "(", "("},
      {"close parenthesis", ")", ")"},
      {"unbalanced opening", "a(b((c", "a(b((c"},
      {"unbalanced closing", "a)b))c", "a)b))c"},
      {"closing before opening", ")x(", ")x("},
      {"balanced", "(a(b)c)", "(a(b)c)"},
      {"backslash", "\\", "\\"},
      {"backslash before parentheses", "\\(x\\)", "\\(x\\)"},
      {"backslash at the end", "end\\", "end\\"},
      {"backslash run", "\\\\\\\\\\", "\\\\\\\\\\"},
      {"escape look-alikes", "\\101\\n\\r\\t\\b\\f\\\r\n", "\\101\\n\\r\\t\\b\\f\\"},
      {"operator injection", ") Tj ET BT /F1 99 Tf 1 0 0 1 0 0 Tm (evil", ")TjETBT/F199Tf100100Tm(evil"},
      {"structure look-alikes", "endstream endobj %%EOF trailer startxref 1 0 obj", "endstreamendobj%%EOFtrailerstartxref10obj"},
      {"comment sign", "% not a comment (", "%notacomment("},
      {"carriage return", "CR\rCR", "CRCR"},
      {"line feed", "LF\nLF", "LFLF"},
      {"CR LF", "a\r\nb", "ab"},
      {"NUL", std::string("N\0L", 3), "NL"},
      {"Latin letters", "Gr\xfc\xdf \xe9t\xe9 \xc4\xd6\xdc \x80 \xa9", "Gr\xc3\xbc\xc3\x9f\xc3\xa9t\xc3\xa9\xc3\x84\xc3\x96\xc3\x9c\xe2\x82\xac\xc2\xa9"},
      {"bytes 128 to 255", HighBytes(), ""},
      {"every byte", EveryByte(), ""},
      {"all at once", std::string("(\\)\r\n\0\xe9((", 9), "(\\)\xc3\xa9(("},
  };
  return table;
}

// White space and control characters out, as text extraction places them its own way.
std::string Visible(const std::string& utf8) {
  std::string kept;
  for (unsigned char c : utf8)
    if (c > 0x20) kept += static_cast<char>(c);
  return kept;
}

bool OnlyPrintableAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// The nasty text in every literal string of one document, each use framed by markers of
// its own so a reader's output shows which use it comes from.
void WriteDocument(const std::string& path, const std::string& text) {
  MessageRecorder quiet;
  qoxPDF pdf;
  pdf.PDFLoadAfm(StandardFontsFolder());
  pdf.PDFProducer("P<" + text + ">P");
  pdf.PDFSubject("S<" + text + ">S");
  pdf.PDFKeywords("K<" + text + ">K");
  pdf.PDFCreator("R<" + text + ">R");
  pdf.PDFAuthor("A<" + text + ">A");
  pdf.PDFTitle("I<" + text + ">I");
  pdf.PDFUseOutlines(true);
  pdf.PDFWatermark("W<" + text + ">W");
  pdf.PDFFileName(path);
  pdf.PDFBeginDoc();
  pdf.PDFSetUnit(0);
  pdf.PDFSetFont(0, 10, 0);
  pdf.PDFSetTextColor(std::int32_t{0});
  pdf.PDFSetBookmark("B<" + text + ">B", 0, -1);
  pdf.PDFTextOut("T<" + text + ">T", 20, 100);
  pdf.PDFCell("C<" + text + ">C", 20, 200, 560, 14, "");
  pdf.PDFLink(20, 400, "L<" + text + ">L", "https://example.com/" + text);
  pdf.PDFEndDoc();
}

class HostileStrings : public ::testing::TestWithParam<Nasty> {
 protected:
  void SetUp() override { WriteDocument(path, GetParam().text); }

  TempFolder folder;
  std::string path = folder.File("hostile.pdf");
};

TEST_P(HostileStrings, StayInsideTheirStrings) {
  EXPECT_EQ(StructureProblems(ReadFile(path)), "");
  EXPECT_EQ(QpdfProblems(path), "");
}

TEST_P(HostileStrings, PageTextReadsBack) {
  const std::string& visible = GetParam().visible;
  const std::string text = Visible(PdfToText(path));
  if (visible.empty()) {
    // Nothing to compare (and the text runs off the page), but every use still begins.
    for (const char* marker : {"T<", "C<", "L<"})
      EXPECT_NE(text.find(marker), std::string::npos) << marker << " in " << text;
    return;
  }
  for (const char* use : {"T", "C", "L"}) {
    const std::string framed = std::string(use) + "<" + visible + ">" + use;
    EXPECT_NE(text.find(framed), std::string::npos) << framed << " in " << text;
  }
}

// The value of a string entry of the information object as qpdf reads it: qpdf shows the
// object again in PDF syntax, with the string as a literal or, for binary text, in hex.
std::string InformationValue(const std::string& path, const std::string& key) {
  const std::string shown = RunTool({"qpdf", "--show-object=1", path}).output;
  std::size_t at = shown.find(key + " ");
  if (at == std::string::npos) return "(no " + key + ")";
  at += key.size() + 1;
  std::string value;
  if (shown[at] == '<') {
    for (at += 1; at + 1 < shown.size() && shown[at] != '>'; at += 2)
      value += static_cast<char>(std::stoi(shown.substr(at, 2), nullptr, 16));
    return value;
  }
  int depth = 0;
  for (; at < shown.size(); ++at) {
    char c = shown[at];
    if (c == '(' && depth++ == 0) continue;
    if (c == ')' && --depth == 0) break;
    if (c == '\\') {
      c = shown[++at];
      if (c >= '0' && c <= '7') {
        int code = 0;
        for (int digits = 0; digits < 3 && shown[at] >= '0' && shown[at] <= '7'; ++digits)
          code = code * 8 + (shown[at++] - '0');
        --at;
        c = static_cast<char>(code);
      } else if (c == 'n') {
        c = '\n';
      } else if (c == 'r') {
        c = '\r';
      } else if (c == 't') {
        c = '\t';
      } else if (c == 'b') {
        c = '\b';
      } else if (c == 'f') {
        c = '\f';
      }
    }
    value += c;
  }
  return value;
}

// A reader takes a line end inside a literal string, CR LF or a lone CR included, as one LF.
std::string WithLineEndsAsReadersSeeThem(const std::string& text) {
  std::string read;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      read += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      read += text[i];
    }
  }
  return read;
}

TEST_P(HostileStrings, InformationValuesReadBackByteForByte) {
  const std::string nasty = WithLineEndsAsReadersSeeThem(GetParam().text);
  const std::pair<const char*, char> values[] = {{"/Producer", 'P'}, {"/Subject", 'S'}, {"/Keywords", 'K'},
                                                 {"/Creator", 'R'},  {"/Author", 'A'},  {"/Title", 'I'}};
  for (const auto& [key, marker] : values) {
    const std::string framed = std::string(1, marker) + "<" + nasty + ">" + std::string(1, marker);
    EXPECT_EQ(InformationValue(path, key), framed) << key;
  }
}

TEST_P(HostileStrings, LinkTargetReadsBack) {
  const std::string urls = RunTool({"pdfinfo", "-url", path}).output;
  if (!OnlyPrintableAscii(GetParam().text)) {
    EXPECT_NE(urls.find("https://example.com/"), std::string::npos) << urls;
    return;
  }
  EXPECT_NE(urls.find("https://example.com/" + GetParam().text + "\n"), std::string::npos) << urls;
}

// mutool lists an outline entry's title between double quotes, with backslashes and quotes
// escaped by a backslash.
std::string OutlineTitles(const std::string& listing) {
  std::string titles;
  bool quoted = false;
  for (std::size_t i = 0; i < listing.size(); ++i) {
    if (listing[i] == '"') {
      quoted = !quoted;
    } else if (quoted) {
      if (listing[i] == '\\' && i + 1 < listing.size()) ++i;
      titles += listing[i];
    }
  }
  return titles;
}

TEST_P(HostileStrings, BookmarkTitleReadsBack) {
  const std::string outline = OutlineTitles(RunTool({"mutool", "show", path, "outline"}).output);
  const std::string& visible = GetParam().visible;
  if (!OnlyPrintableAscii(GetParam().text)) {
    EXPECT_NE(outline.find("B<"), std::string::npos) << outline;
    return;
  }
  EXPECT_NE(Visible(outline).find("B<" + visible + ">B"), std::string::npos) << outline;
}

std::string NameOf(const ::testing::TestParamInfo<Nasty>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Table, HostileStrings, ::testing::ValuesIn(NastyStrings()), NameOf);

}  // namespace
