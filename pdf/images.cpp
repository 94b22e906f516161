// JPEG pictures: checked and measured from their marker segments, embedded unchanged.

#include <filesystem>
#include <fstream>
#include <span>

#include "pdf/jpeg_scan.h"
#include "pdf/routines.h"
#include "pdf/writer.h"

namespace {

const std::string kNameTitle = "Image File - ";
const std::string kContentTitle = "File Image - ";
const std::string kCannotAdd = "Cannot add image to PDF file.";

// The whole file as bytes; nothing when it is not a readable regular file.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  // The error_code overload reports a missing or unreachable path as false instead of throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The size comes from seeking to the end; a failed tell gives -1, which is refused.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  in.seekg(0, std::ios::beg);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), size);
  // A short read is refused, so the returned bytes are always the whole file.
  if (in.gcount() != size) return std::nullopt;
  return bytes;
}

// Maps each scan failure to its message box; None shows nothing.
void ShowScanFailure(const qox::JpegScanResult& scan) {
  using qox::JpegScanFailure;
  const std::string crlf = qox::kLineBreak;
  switch (scan.Failure) {
    case JpegScanFailure::None:
      return;
    case JpegScanFailure::TooShort:
      qox::ShowWriterError("File Image is non JPEG" + crlf + kCannotAdd, kContentTitle);
      return;
    case JpegScanFailure::BadMarkers:
      // The misspelling is the message's established wording.
      qox::ShowWriterError("Invalid JPEG marker" + crlf + "Cannot add iamge to PDF file.", kContentTitle);
      return;
    case JpegScanFailure::BadResolution:
      qox::ShowWriterError("Invalid image resolution" + qox::Decimal(scan.DensityUnit) +
                               "Valid resolution is: 0, 1, 2." + crlf + kCannotAdd,
                           kContentTitle);
      return;
    case JpegScanFailure::NoFrame:
      qox::ShowWriterError("JPEG frame header not found." + crlf + kCannotAdd, kContentTitle);
      return;
    case JpegScanFailure::ZeroSize:
      qox::ShowWriterError("Invalid image size : " + qox::Decimal(scan.Width) + " x " + qox::Decimal(scan.Height) +
                               "." + crlf + kCannotAdd,
                           kContentTitle);
      return;
  }
}

}  // namespace

// Reads the whole file once and scans it. On success it copies the scan's size, colour space and
// bits per component into a record that also owns the bytes.
std::optional<ImageRecord> qoxPDF::ReadJpeg(const std::string& file_name) {
  std::optional<std::string> bytes = ReadWholeFile(file_name);
  if (!bytes) {
    qox::JpegScanResult unreadable;
    unreadable.Failure = qox::JpegScanFailure::TooShort;  // a file that cannot be read counts as empty
    ShowScanFailure(unreadable);
    return std::nullopt;
  }
  const auto* first = reinterpret_cast<const std::uint8_t*>(bytes->data());
  const qox::JpegScanResult scan = qox::ScanJpeg(std::span(first, bytes->size()));
  if (!scan.ok()) {
    ShowScanFailure(scan);
    return std::nullopt;
  }
  ImageRecord record;
  record.Width = scan.Width;
  record.Height = scan.Height;
  record.ColorSpace = scan.ColorSpace;
  record.BitsPerComponent = scan.BitsPerComponent;
  record.Data = std::move(*bytes);  // read once: the scanned bytes are the embedded bytes
  return record;
}

std::optional<ImageRecord> qoxPDF::CheckedJpeg(const std::string& pFileName) {
  const std::string crlf = qox::kLineBreak;
  // Only requires a dot anywhere in the name, so a dot in a folder name also passes.
  if (pFileName.find('.') == std::string::npos) {
    qox::ShowWriterError("File " + pFileName + " does not have an extension" + crlf + "Invalid filename specified.",
                         kNameTitle);
    return std::nullopt;
  }
  // Case-sensitive, and only the ending counts: "photo.JPG" is refused, "photoxjpg" passes.
  if (!pFileName.ends_with("jpg") && !pFileName.ends_with("jpeg")) {
    qox::ShowWriterError("Image format not supported." + crlf + "Only JPEG images are supported." + crlf +
                             "Impossible to include image in PDF file.",
                         kNameTitle);
    return std::nullopt;
  }
  return ReadJpeg(pFileName);
}

// Each call reads and scans the file again and shows its messages again; a refused file gives 0.
double qoxPDF::PDFImageWidth(const std::string& pFileName) {
  const std::optional<ImageRecord> record = CheckedJpeg(pFileName);
  return record ? record->Width : 0;
}

double qoxPDF::PDFImageHeight(const std::string& pFileName) {
  const std::optional<ImageRecord> record = CheckedJpeg(pFileName);
  return record ? record->Height : 0;
}

// w and h are both inputs and outputs: a 0 is filled in from the picture, and the filled values
// are returned to the caller.
void qoxPDF::PDFImage(const std::string& pFileName, double x, double y, double& w, double& h,
                      const std::string& URLLink) {
  std::optional<ImageRecord> record = CheckedJpeg(pFileName);
  if (!record) return;

  const double k = ScaleFactor;
  const double pixel_width = record->Width;
  const double pixel_height = record->Height;
  if (w == 0 && h == 0) {
    // One pixel becomes one point.
    w = pixel_width / k;
    h = pixel_height / k;
  }
  // With one side given, the other keeps the pixel aspect ratio. A 640 x 480 picture with w = 320
  // and h = 0 gets h = 480 x 320 / 640 = 240.
  if (w == 0) w = pixel_width * h / pixel_height;
  if (h == 0) h = pixel_height * w / pixel_width;

  // ImageCount and ImageRecords grow together, so the name /ImgJPEGn drawn below matches record n.
  // WriteImageObject later writes that record under the same name.
  ImageRecords.push_back(std::move(*record));
  ++ImageCount;

  AppendLine(PageContent, "q");
  // The cm matrix scales the unit square to the picture's size in points and places its lower-left
  // corner. PDF y runs upwards, so the bottom edge is the page height minus k x (y + h); for
  // example, 842 - (100 + 50) = 692 with k = 1.
  AppendLine(PageContent, qox::FormatDecimal(k * w, 2) + " 0 0 " + qox::FormatDecimal(k * h, 2) + " " +
                              qox::FormatDecimal(k * x, 2) + " " + qox::FormatDecimal(CurrentPageHeight() - k * (y + h), 2) +
                              " cm /ImgJPEG" + qox::Decimal(ImageCount) + " Do Q");

  LinkImageWidth = w;
  LinkImageHeight = h;
  AttachLink(URLLink, "IMAGE", x, y);
  // The current position moves to the picture's lower right corner, in the writer's top-down
  // coordinates.
  CurrentX = x + w;
  CurrentY = y + h;
}

void qoxPDF::WriteImageObject(std::int32_t n) {
  // n is 1-based; a number with no record writes nothing and takes no object number.
  if (n < 1 || static_cast<std::size_t>(n) > ImageRecords.size()) return;
  const ImageRecord& record = ImageRecords[static_cast<std::size_t>(n) - 1];

  const std::int16_t number = NextObjectNumber();
  ObjectText.clear();
  AppendLine(ObjectText, qox::Decimal(number) + " 0 obj");

  XObjectText.clear();
  XObjectText.reserve(record.Data.size() + 256);
  AppendLine(XObjectText, "<</Type /XObject");
  AppendLine(XObjectText, "/Subtype /Image");
  AppendLine(XObjectText, "/Filter [/DCTDecode ]");
  AppendLine(XObjectText, "/Width " + qox::Decimal(record.Width));
  AppendLine(XObjectText, "/Height " + qox::Decimal(record.Height));
  AppendLine(XObjectText, "/ColorSpace /" + record.ColorSpace);
  AppendLine(XObjectText, "/BitsPerComponent " + qox::Decimal(record.BitsPerComponent));
  // /Length is the JPEG's own byte count; the line end that AppendLine adds after the data falls
  // outside it.
  AppendLine(XObjectText, "/Length " + qox::Decimal(static_cast<long long>(record.Data.size())));
  AppendLine(XObjectText, "/Name /ImgJPEG" + qox::Decimal(n) + ">>");
  AppendLine(XObjectText, "stream");
  // The file's bytes go in unchanged, and the DCTDecode filter marks them as JPEG data.
  AppendLine(XObjectText, record.Data);
  AppendLine(XObjectText, "endstream");
  AppendLine(XObjectText, "endobj");

  ObjectText += XObjectText;
  RegisterObject(ObjectText);
  WriteObject(ObjectText);
}
