// The whole writer: the input is a program of public calls, settings, pages, text, cells,
// shapes, pictures, links, bookmarks and the watermark, in any order and with any values.
// A failure the writer documents is caught and the program goes on, as a caller could.
// Every document the writer reports as written must pass the structural check.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "pdf/writer.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/targets.h"
#include "tests/support/pdf_structure.h"

namespace velkaro_fuzz {
namespace {

// Longer programs repeat what shorter ones do; the limit keeps every run short.
constexpr int kMostCalls = 400;

// One input byte modulo kCallCount picks a call, so each value from 0 to kCallCount minus 1 names
// the enumerator at that place; kCallCount, being last, equals the number of calls.
enum Call : std::uint8_t {
  kBeginDoc,
  kEndDoc,
  kFileName,
  kTextOut,
  kLink,
  kCell,
  kImage,
  kRectangle,
  kEllipse,
  kPolygon,
  kLine,
  kBookmark,
  kEndPage,
  kNewPage,
  kPages,
  kFont,
  kColour,
  kCellSettings,
  kLineSettings,
  kRotation,
  kUnit,
  kFormatPage,
  kOrientation,
  kPageSize,
  kMargin,
  kMargins,
  kViewing,
  kInformation,
  kWatermark,
  kMetrics,
  kInit,
  kQuestions,
  kCallCount
};

// The names are in the enum's order, and Trace looks them up with the call as index; the
// static_assert below stops a build in which an added call has no name.
constexpr const char* kCallNames[] = {
    "BeginDoc", "EndDoc", "FileName", "TextOut", "Link", "Cell", "Image", "Rectangle", "Ellipse", "Polygon", "Line",
    "Bookmark", "EndPage", "NewPage", "Pages", "Font", "Colour", "CellSettings", "LineSettings", "Rotation", "Unit",
    "FormatPage", "Orientation", "PageSize", "Margin", "Margins", "Viewing", "Information", "Watermark", "Metrics",
    "Init", "Questions"};
static_assert(sizeof kCallNames / sizeof kCallNames[0] == kCallCount);

// With VELKARO_FUZZ_TRACE set, every call is listed on standard error with the messages it
// showed and the failure it ended in, which is how a finding's input is read.
void Trace(Call call, long messages, long failures) {
  // The environment is read once, on the first call, and kept for the rest of the process.
  static const bool tracing = std::getenv("VELKARO_FUZZ_TRACE") != nullptr;
  if (!tracing) return;
  std::fprintf(stderr, "%s", kCallNames[call]);
  if (messages > 0) std::fprintf(stderr, " [%ld message(s)]", messages);
  // messages and failures are the counts this one call added, measured before and after it in
  // RunWriter.
  if (failures > 0) std::fprintf(stderr, " [failed: %s]", LastFailure().c_str());
  std::fprintf(stderr, "\n");
}

// One input byte modulo 4 picks the standard fonts, the odd ones, an empty folder or a missing
// one.
std::string FontFolder(FuzzInput& in) {
  Workspace& workspace = Workspace::Get();
  switch (in.Byte() % 4) {
    case 0: return workspace.StandardFonts();
    case 1: return workspace.OddFonts();
    case 2: return workspace.EmptyFolder();
    default: return workspace.MissingFolder();
  }
}

std::string PictureName(FuzzInput& in) {
  Workspace& workspace = Workspace::Get();
  // Of the ten values, 0 to 3 take a prepared picture, 4 to 6 a file made of input bytes, 7 and 8
  // one of three fixed names, and 9 a path through the empty folder.
  const std::uint8_t pick = in.Byte() % 10;
  if (pick < 4) return workspace.Pictures()[pick];
  if (pick < 7) {
    // A picture made of the input's next bytes.
    const std::string path = workspace.File("input.jpg");
    // A 16-bit value modulo 4096 gives 0 to 4095 bytes; 5000, for example, gives 904.
    std::size_t length = in.Raw<std::uint16_t>() % 4096;
    // The same file is written over each time, so a later pick replaces the bytes an earlier
    // picture had.
    WriteBytes(path, in.Bytes(length));
    return path;
  }
  static const char* const kNames[] = {"no extension", "picture.JPG", "missing.jpeg"};
  if (pick < 9) return workspace.File(kNames[in.Byte() % 3]);
  return workspace.EmptyFolder() + "/../empty.jpg";  // a folder, not a file
}

// One byte modulo 6 picks the kind of value: none, a short, a code, a number, a text, or a list of
// 0 to 4 numbers.
qoxVariant AnyValue(FuzzInput& in) {
  switch (in.Byte() % 6) {
    case 0: return std::monostate{};
    case 1: return in.Short();
    case 2: return in.Code();
    case 3: return in.Number();
    case 4: return in.Text();
    default: {
      std::vector<double> list;
      for (int i = in.Byte() % 5; i > 0; --i) list.push_back(in.Number());
      return list;
    }
  }
}

}  // namespace

// Plays the input as calls on one writer until 400 calls are made or the input runs out. Each call
// goes through Guarded, whose result tells whether it returned. Only a returned BeginDoc sets
// open, and only a returned EndDoc counts the document as written. Every written file is read
// back, checked and kept in run.documents, and its problems gather in run.problems.
WriterRun RunWriter(const std::uint8_t* data, std::size_t size) {
  Workspace& workspace = Workspace::Get();
  FuzzInput in(data, size);
  WriterRun run;
  const std::string output = workspace.File("writer.pdf");
  // The workspace is shared by every run, so a file left by an earlier input is removed before
  // this one starts.
  std::filesystem::remove(output);

  qoxPDF pdf;
  // Metrics and a file name are set first, so a program whose first call is BeginDoc already has
  // both.
  pdf.PDFLoadAfm(workspace.StandardFonts());
  pdf.PDFFileName(output);
  bool open = false;  // a document was begun and not yet ended
  std::string named = output;  // the file the last name given opens (an empty name opens none)
  std::string written_to;  // the file the document being written was begun in

  // The file read is the one the document was begun in, not the last name given, since FileName
  // calls can change the name while a document is open.
  const auto end_document = [&] {
    if (!Guarded([&] { pdf.PDFEndDoc(); })) return;
    open = false;
    std::string bytes = ReadBytes(written_to);
    std::string problems = testing_support::StructureProblems(bytes);
    // Each failing document adds its own block, so one run can report several.
    if (!problems.empty()) run.problems += "a document reported as written fails the structural check:\n" + problems;
    run.documents.push_back(std::move(bytes));
  };

  for (int calls = 0; calls < kMostCalls && !in.empty(); ++calls) {
    const auto call = static_cast<Call>(in.Byte() % kCallCount);
    // Counted before the call, so Trace gets what this call alone added.
    const long messages = Workspace::MessageCount(), failures = FailureCount();
    switch (call) {
      case kBeginDoc:
        if (Guarded([&] { pdf.PDFBeginDoc(); })) {
          open = true;
          written_to = named;
        }
        break;
      case kEndDoc:
        end_document();
        break;
      case kFileName: {
        const std::uint8_t pick = in.Byte() % 4;
        // 0 is the usual output, 1 a file inside a missing folder, 2 an empty name and 3 a second
        // file in the workspace.
        const std::string name = pick == 0   ? output
                                 : pick == 1 ? workspace.MissingFolder() + "/writer.pdf"
                                 : pick == 2 ? std::string{}
                                             : workspace.File("second.pdf");
        Guarded([&] { pdf.PDFFileName(name); });
        // named follows every non-empty name, whether or not PDFFileName accepted it; an empty
        // name leaves it as it was.
        if (!name.empty()) named = name;
        break;
      }
      case kTextOut: {
        // Every value is read into a local first: the order in which function arguments are
        // evaluated is unspecified, and separate declarators fix which input bytes go to which
        // argument.
        const std::string text = in.Text();
        const double x = in.Number(), y = in.Number();
        Guarded([&] { pdf.PDFTextOut(text, x, y); });
        break;
      }
      case kLink: {
        const double x = in.Number(), y = in.Number();
        const std::string text = in.Text(), target = in.Text();
        Guarded([&] { pdf.PDFLink(x, y, text, target); });
        break;
      }
      case kCell: {
        const std::string text = in.Text();
        const double x = in.Number(), y = in.Number(), w = in.Number(), h = in.Number();
        const std::string link = in.Bool() ? in.Text() : std::string{};
        Guarded([&] { pdf.PDFCell(text, x, y, w, h, link); });
        break;
      }
      case kImage: {
        const std::string name = PictureName(in);
        const double x = in.Number(), y = in.Number();
        // Each side is 0 when its Bool is true, otherwise an input number.
        double w = in.Bool() ? 0 : in.Number(), h = in.Bool() ? 0 : in.Number();
        const std::string link = in.Bool() ? in.Text() : std::string{};
        Guarded([&] { pdf.PDFImage(name, x, y, w, h, link); });
        break;
      }
      case kRectangle: {
        const double x = in.Number(), y = in.Number(), w = in.Number(), h = in.Number();
        const std::string link = in.Bool() ? in.Text() : std::string{};
        Guarded([&] { pdf.PDFDrawRectangle(x, y, w, h, link); });
        break;
      }
      case kEllipse: {
        const double x = in.Number(), y = in.Number(), rx = in.Number();
        double ry = in.Number();
        const std::string link = in.Bool() ? in.Text() : std::string{};
        Guarded([&] { pdf.PDFDrawEllipse(x, y, rx, ry, link); });
        break;
      }
      case kPolygon: {
        std::vector<double> values;
        for (int i = in.Byte() % 12; i > 0; --i) values.push_back(in.Number());
        Guarded([&] { pdf.PDFDrawPolygon(values); });
        break;
      }
      case kLine: {
        const std::uint8_t kind = in.Byte() % 3;
        const double a = in.Number(), b = in.Number(), c = in.Number(), d = in.Number();
        Guarded([&] {
          if (kind == 0) pdf.PDFDrawLineHor(a, b, c);
          if (kind == 1) pdf.PDFDrawLineVer(a, b, c);
          if (kind == 2) pdf.PDFDrawLine(a, b, c, d);
        });
        break;
      }
      case kBookmark: {
        const std::string title = in.Text();
        // A level from 0 to 3 when the Bool is true, otherwise any 16-bit value.
        const std::int16_t level = in.Bool() ? static_cast<std::int16_t>(in.Byte() % 4) : in.Short();
        // When the Bool is true the bookmark gets y = -1, otherwise an input number.
        double y = in.Bool() ? -1 : in.Number();
        Guarded([&] { pdf.PDFSetBookmark(title, level, y); });
        break;
      }
      case kEndPage:
        Guarded([&] { pdf.PDFEndPage(); });
        break;
      case kNewPage:
        Guarded([&] { pdf.PDFNewPage(); });
        break;
      case kPages: {
        // Many pages at once, as a long list makes them.
        const int count = 1 + in.Byte() * (in.Bool() ? 64 : 1);
        for (int i = 0; i < count; ++i)
          if (!Guarded([&] {
                pdf.PDFEndPage();
                pdf.PDFNewPage();
              }))
            break;
        break;
      }
      case kFont: {
        const std::int32_t family = in.Code();
        const std::int16_t font_size = in.Short();
        const std::int32_t style = in.Code();
        Guarded([&] { pdf.PDFSetFont(family, font_size, style); });
        break;
      }
      case kColour: {
        const std::uint8_t which = in.Byte() % 3;
        const qoxVariant value = AnyValue(in);
        Guarded([&] {
          if (which == 0) pdf.PDFSetTextColor(value);
          if (which == 1) pdf.PDFSetLineColor(value);
          if (which == 2) pdf.PDFSetDrawColor(value);
        });
        break;
      }
      case kCellSettings: {
        const std::int32_t alignment = in.Code(), border = in.Code();
        const bool fill = in.Bool();
        Guarded([&] {
          pdf.PDFSetAlignement(alignment);
          pdf.PDFSetBorder(border);
          pdf.PDFSetFill(fill);
        });
        break;
      }
      case kLineSettings: {
        const std::int32_t style = in.Code(), mode = in.Code();
        const double width = in.Number();
        Guarded([&] {
          pdf.PDFSetLineStyle(style);
          pdf.PDFSetLineWidth(width);
          pdf.PDFSetDrawMode(mode);
        });
        break;
      }
      case kRotation: {
        const double angle = in.Number();
        Guarded([&] { pdf.PDFSetRotation(angle); });
        break;
      }
      case kUnit: {
        const std::int32_t unit = in.Code();
        Guarded([&] { pdf.PDFSetUnit(unit); });
        break;
      }
      case kFormatPage: {
        const qoxVariant format = AnyValue(in);
        Guarded([&] { pdf.PDFFormatPage(format); });
        break;
      }
      case kOrientation: {
        const std::int32_t orientation = in.Code();
        Guarded([&] { pdf.PDFOrientation(orientation); });
        break;
      }
      case kPageSize: {
        const bool width = in.Bool();
        const double value = in.Number();
        Guarded([&] { width ? pdf.PDFPageWidth(value) : pdf.PDFPageHeight(value); });
        break;
      }
      case kMargin: {
        const std::uint8_t which = in.Byte() % 5;
        const double value = in.Number();
        Guarded([&] {
          if (which == 0) pdf.PDFSetLeftMargin(value);
          if (which == 1) pdf.PDFSetTopMargin(value);
          if (which == 2) pdf.PDFSetRightMargin(value);
          if (which == 3) pdf.PDFSetBottomMargin(value);
          if (which == 4) pdf.PDFSetCellMargin(value);
        });
        break;
      }
      case kMargins: {
        const std::int16_t left = in.Short(), top = in.Short(), right = in.Short(), bottom = in.Short();
        Guarded([&] { pdf.PDFSetMargins(left, top, right, bottom); });
        break;
      }
      case kViewing: {
        const std::uint8_t which = in.Byte() % 6;
        const std::int32_t value = in.Code();
        Guarded([&] {
          if (which == 0) pdf.PDFSetZoomMode(value);
          if (which == 1) pdf.PDFSetLayoutMode(value);
          if (which == 2) pdf.PDFSetViewerPreferences(value);
          // Bit 0 of the code gives the flag here and for PDFConfirm, and bit 1 gives PDFView.
          if (which == 3) pdf.PDFUseThumbs(value & 1);
          if (which == 4) pdf.PDFUseOutlines(value & 1);
          if (which == 5) {
            pdf.PDFConfirm(value & 1);
            pdf.PDFView(value & 2);
          }
        });
        break;
      }
      case kInformation: {
        const std::uint8_t which = in.Byte() % 6;
        const std::string text = in.Text();
        Guarded([&] {
          if (which == 0) pdf.PDFProducer(text);
          if (which == 1) pdf.PDFSubject(text);
          if (which == 2) pdf.PDFKeywords(text);
          if (which == 3) pdf.PDFCreator(text);
          if (which == 4) pdf.PDFAuthor(text);
          if (which == 5) pdf.PDFTitle(text);
        });
        break;
      }
      case kWatermark: {
        const std::string text = in.Text();
        Guarded([&] { pdf.PDFWatermark(text); });
        break;
      }
      case kMetrics: {
        const bool load = in.Bool();
        const std::string folder = FontFolder(in);
        Guarded([&] { load ? pdf.PDFLoadAfm(folder) : pdf.PDFPathConfiguration(folder); });
        break;
      }
      case kInit:
        Guarded([&] { pdf.PDFInit(); });
        break;
      case kQuestions: {
        // The getters and measurements: they change nothing a document shows.
        const std::uint8_t which = in.Byte() % 6;
        const std::string text = in.Text();
        // An empty font name when the Bool is true, otherwise input text.
        const std::string font = in.Bool() ? std::string{} : in.Text(24);
        const std::int16_t font_size = in.Short();
        // A picture is read from the input only for the two image measurements, so the other
        // questions consume no picture bytes.
        const std::string picture = which >= 4 ? PictureName(in) : std::string{};
        Guarded([&] {
          // The results are added and then discarded; only the calls themselves matter.
          if (which == 0) (void)(pdf.PDFGetX() + pdf.PDFGetY());
          if (which == 1) (void)(pdf.PDFNbPage() + pdf.PDFPageNumber() + pdf.PDFTextHeight());
          if (which == 2) (void)pdf.PDFGetStringWidth(text, font, font_size);
          if (which == 3)
            (void)(pdf.PDFGetUnit() + pdf.PDFGetAlignement() + pdf.PDFGetTextColor() + pdf.PDFGetLineColor() +
                   pdf.PDFGetDrawColor() + pdf.PDFGetFileName());
          if (which == 4) (void)pdf.PDFImageWidth(picture);
          if (which == 5) (void)pdf.PDFImageHeight(picture);
        });
        break;
      }
      case kCallCount:
        break;
    }
    // Traced after every call, whether it returned or failed.
    Trace(call, Workspace::MessageCount() - messages, FailureCount() - failures);
  }
  // A document still open when the input ends is ended here, so its file is checked and kept like
  // the others.
  if (open) end_document();
  return run;
}

// The documents are dropped here; only the problems reach libFuzzer or the replay test.
std::string WriterTarget(const std::uint8_t* data, std::size_t size) { return RunWriter(data, size).problems; }

}  // namespace velkaro_fuzz
