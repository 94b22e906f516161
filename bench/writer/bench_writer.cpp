// Writes the shared benchmark document with qoxPDF, so it can be timed beside other PDF
// writers: N lines of Helvetica 10 pt, 15 pt apart from a first baseline 90 pt from the top,
// x = 40 pt, 48 lines a page, then a last page with the logo drawn at 240 x 80 pt and a
// link over it.
//
//   bench_writer N OUT.pdf LOGO.jpg

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "pdf/writer.h"
#include "platform/app_folder.h"
#include "platform/file_system.h"

namespace {

constexpr double kX = 40, kTop = 90, kStep = 15;
constexpr int kLinesPerPage = 48;
constexpr double kLogoX = 40, kLogoTop = 90, kLogoWidth = 240, kLogoHeight = 80;
constexpr const char* kLinkUri = "https://example.com/price-list";

std::string LineText(long i) {
  char buffer[160];
  int length = std::snprintf(buffer, sizeof buffer,
                             "Brachypelma smithi | Female | Adult | %ld Available | Captive Bred | "
                             "Body size: 5.0cm | 40EUR",
                             i + 1);
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s N OUT.pdf LOGO.jpg\n", argv[0]);
    return 2;
  }
  const long lines = std::atol(argv[1]);
  try {
    qoxPDF pdf;
    pdf.PDFSetUnit(0);
    pdf.PDFSetMargins(0, 0, -1, -1);  // text lands exactly at x = 40 pt
    pdf.PDFFileName(argv[2]);
    pdf.PDFLoadAfm(platform::BuildPath(platform::ApplicationFolder(), "Fonts"));
    pdf.PDFBeginDoc();
    pdf.PDFSetFont(0, 10, 0);
    pdf.PDFSetTextColor(0);
    for (long i = 0; i < lines; ++i) {
      if (i > 0 && i % kLinesPerPage == 0) {
        pdf.PDFEndPage();
        pdf.PDFNewPage();
      }
      pdf.PDFTextOut(LineText(i), kX, kTop + kStep * static_cast<double>(i % kLinesPerPage));
    }
    if (lines > 0) {
      pdf.PDFEndPage();
      pdf.PDFNewPage();
    }
    double width = kLogoWidth, height = kLogoHeight;
    pdf.PDFImage(argv[3], kLogoX, kLogoTop, width, height, kLinkUri);
    pdf.PDFEndDoc();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_writer: %s\n", error.what());
    return 1;
  }
  return 0;
}
