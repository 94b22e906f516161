/*
 * Keeps the byte bookkeeping of the PDF being written and runs the life cycle of its page content
 * streams. RegisterObject stores each object's starting offset in ObjectOffsets and advances
 * FileOffset. Each object here is registered just before WriteObject sends it, so the offsets
 * follow the bytes written. PDFBeginDoc resets the counters and opens the first content stream.
 * PDFNewPage and ClosePageStream end the open stream and write it, then write a separate object
 * holding its length, which the stream's /Length entry already names. PDFBeginDoc must come first,
 * and only once per writer.
 */
#include <limits>
#include <stdexcept>

#include "pdf/routines.h"
#include "pdf/writer.h"
#include "platform/file_system.h"

namespace {

// When an object's text begins with this marker line, RegisterObject adds 14 bytes, the 12 marker
// characters and their line end, so the offset lands on the object's own "N 0 obj" line.
constexpr std::string_view kObjectBegin = "%DEBUT_OBJ/%";
constexpr std::string_view kObjectEnd = "%FIN_OBJ/%";
// "stream", "endstream" and "endobj" with their line ends.
constexpr std::int32_t kStreamKeywordBytes = 27;
// "%FIN_OBJ/%" with its line end.
constexpr std::int32_t kObjectEndBytes = 12;

// Makes slot a valid index by growing the list; it never shrinks one.
template <class List>
void GrowTo(List& list, std::size_t slot) {
  if (list.size() <= slot) list.resize(slot + 1);
}

}  // namespace

// Every line ends in CR LF, two bytes, and the byte constants above and the length arithmetic
// below count on that.
void qoxPDF::AppendLine(std::string& target, std::string_view line) {
  target.append(line);
  target.append("\r\n", 2);
}

// The offset is taken before FileOffset moves, so it is where this object begins. The slot is
// OffsetIndex, which PDFBeginDoc sets to 1, so slot 0 is left unused.
void qoxPDF::RegisterObject(const std::string& text) {
  std::int64_t position = FileOffset;
  if (text.compare(0, kObjectBegin.size(), kObjectBegin) == 0) position += 14;
  auto slot = static_cast<std::size_t>(OffsetIndex);
  GrowTo(ObjectOffsets, slot);
  ObjectOffsets[slot] = static_cast<std::int32_t>(position);
  qox::Increment16(OffsetIndex, "the number of objects");
  // The 64-bit sum makes an object that would carry the file past the 32-bit range throw, instead
  // of wrapping the offset.
  std::int64_t next = static_cast<std::int64_t>(FileOffset) + static_cast<std::int64_t>(text.size()) + 2;
  if (next > std::numeric_limits<std::int32_t>::max())
    throw std::overflow_error("The document is too large: the PDF file would pass 2147483647 bytes.");
  FileOffset = static_cast<std::int32_t>(next);
}

void qoxPDF::WriteObject(const std::string& text) {
  // Throws with the stored reason the file could not be opened, when there is one.
  if (!OutputStream)
    throw std::runtime_error(OutputFailure.empty() ? "No PDF file is open for writing: PDFFileName must name one "
                                                     "before PDFBeginDoc."
                                                   : OutputFailure);
  OutputStream->WriteLine(text);
}

// Increments before returning, so after PDFBeginDoc sets ObjectNumber to 0 the first number handed
// out is 1.
std::int16_t qoxPDF::NextObjectNumber() {
  qox::Increment16(ObjectNumber, "the object number");
  return ObjectNumber;
}

double qoxPDF::CurrentPageHeight() const { return PageHeights[static_cast<std::size_t>(PageFormatIndex)]; }

bool qoxPDF::DocumentOpen() const { return PageNumber >= 1 && !DocumentClosing && OutputStream != nullptr; }

void qoxPDF::PDFBeginDoc() {
  // The page-size, font and outline state runs on from PDFInit through one document only.
  if (PageNumber != 0)
    throw std::logic_error("PDFBeginDoc: this writer has already begun a document; one qoxPDF object writes one "
                           "document.");
  // With no stream, WriteObject always throws, so this call only reports the reason, before any
  // counter is reset.
  if (!OutputStream) WriteObject({});  // reports why there is no file, before anything changes

  PageNumber = 1;
  OffsetIndex = 1;
  ObjectNumber = 0;
  FileOffset = 0;
  ImageCount = 0;
  ImageRecords.clear();
  PageObjectCount = 0;
  FontCount = 0;

  // Each table starts with slots 0 and 1, ready for a first entry at index 1; the offset table
  // grows on demand through GrowTo.
  ObjectOffsets.assign(2, 0);
  ContentObjects.assign(2, 0);
  MediaHeights.assign(2, 0.0);
  MediaWidths.assign(2, 0.0);
  PageHasLinks.assign(2, false);
  PageLinkCounts.assign(2, 0);
  LinkTable.assign(2, {});
  FontObjectNumbers.assign(2, 0);

  ObjectText.clear();
  XObjectText.clear();

  WriteHeader();
  WriteInfo();
  OpenPageStream();
}

void qoxPDF::OpenStreamHeader() {
  // The header names the next object number as its /Length. That object is the length object,
  // written once the stream closes and its size is known. The 32767 check keeps that next number
  // inside std::int16_t.
  std::int16_t stream = ObjectNumber;
  if (stream >= 32767) throw std::overflow_error("The document is too large: the object number would pass 32767.");
  ObjectText.clear();
  AppendLine(ObjectText, qox::Decimal(stream) + " 0 obj");
  AppendLine(ObjectText, "<< /Length " + qox::Decimal(stream + 1) + " 0 R");
  AppendLine(ObjectText, " >>");
  // Marks the bytes before the "stream" line, so the closing code can subtract the header from the
  // object's total size.
  StreamHeaderLength = static_cast<std::int32_t>(ObjectText.size());
  AppendLine(ObjectText, "stream");
}

void qoxPDF::OpenPageStream() {
  // The number is taken before the header is built, so the header carries the new stream's number.
  NextObjectNumber();
  OpenStreamHeader();
  PageContent.clear();
}

void qoxPDF::PDFNewPage() {
  if (!DocumentOpen()) throw std::logic_error("PDFNewPage needs a document begun with PDFBeginDoc and not yet ended.");
  CurrentX = LeftMargin;
  CurrentY = TopMargin;
  LinksOnPage = 0;
  qox::Increment16(PageNumber, "the page number");

  ObjectText += PageContent;
  PageContent.clear();
  AppendLine(ObjectText, "endstream");
  AppendLine(ObjectText, "endobj");
  AppendLine(ObjectText, kObjectEnd);
  RegisterObject(ObjectText);
  WriteObject(ObjectText);
  // Counts content bytes only. For a header of H bytes and content of C bytes, the object is H + 8
  // + C + 11 + 8 + 12 bytes. Subtracting H, the 27 keyword bytes and the 12 end-marker bytes
  // leaves C.
  auto length = static_cast<std::int32_t>(ObjectText.size()) - StreamHeaderLength - kStreamKeywordBytes - kObjectEndBytes;

  std::int16_t length_object = NextObjectNumber();
  ObjectText.clear();
  AppendLine(ObjectText, kObjectBegin);
  AppendLine(ObjectText, qox::Decimal(length_object) + " 0 obj");
  AppendLine(ObjectText, qox::Decimal(length));
  AppendLine(ObjectText, "endobj");
  AppendLine(ObjectText, kObjectEnd);
  RegisterObject(ObjectText);
  WriteObject(ObjectText);

  // Reserves the number of the next page's stream; OpenStreamHeader reads ObjectNumber, so this
  // step must come first.
  NextObjectNumber();
  PageContent.clear();
  AppendLine(PageContent, kObjectBegin);
  OpenStreamHeader();

  DrawWatermark();
}

void qoxPDF::ClosePageStream() {
  ObjectText += PageContent;
  PageContent.clear();
  AppendLine(ObjectText, "endstream");
  AppendLine(ObjectText, "endobj");
  RegisterObject(ObjectText);
  WriteObject(ObjectText);
  // No end marker is appended here, so only the 27 keyword bytes are subtracted.
  auto length = static_cast<std::int32_t>(ObjectText.size()) - StreamHeaderLength - kStreamKeywordBytes;

  std::int16_t length_object = NextObjectNumber();
  ObjectText.clear();
  AppendLine(ObjectText, qox::Decimal(length_object) + " 0 obj");
  AppendLine(ObjectText, qox::Decimal(length));
  AppendLine(ObjectText, "endobj");
  RegisterObject(ObjectText);
  WriteObject(ObjectText);
}

void qoxPDF::PDFEndPage() {
  // Moves to the next page-size slot. A slot whose width is still 0 takes both sizes from the slot
  // before it, so index 2 with no size of its own copies index 1.
  qox::Increment16(PageFormatIndex, "the page-size index");
  auto index = static_cast<std::size_t>(PageFormatIndex);
  GrowTo(PageWidths, index);
  GrowTo(PageHeights, index);
  if (PageWidths[index] == 0) {
    PageWidths[index] = PageWidths[index - 1];
    PageHeights[index] = PageHeights[index - 1];
  }
  DrawWatermark();
}
