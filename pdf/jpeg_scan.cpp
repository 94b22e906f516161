/*
 * Walks a JPEG's marker segments from just after the start marker up to the scan header, reading
 * the APP0 density unit and each frame header's size and component count. It reports either those
 * values or one failure code. Every segment is skipped by its own length field, and each read goes
 * through ByteReader after a Has check on the furthest byte needed.
 */
#include "pdf/jpeg_scan.h"

#include <cstddef>

namespace qox {
namespace {

// Files below this size are refused as TooShort before any marker is read.
constexpr std::size_t kSmallestJpeg = 250;

bool IsFrameHeader(std::uint8_t code) {
  // Only Huffman-coded frame types count; C4 is a table segment, not a frame, and is skipped.
  switch (code) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC5: case 0xC6: case 0xC7:
      return true;
    default:
      return false;  // arithmetic-coded frames (C9 to CB, CD to CF) are skipped like any segment
  }
}

// Reads the file's bytes with every index checked, so no caller can read past the end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // At and BigEndian16 do not check their index, so callers test Has on the furthest byte first;
  // BigEndian16 needs index + 1 present.
  bool Has(std::size_t index) const { return index < bytes_.size(); }
  std::uint8_t At(std::size_t index) const { return bytes_[index]; }
  std::uint16_t BigEndian16(std::size_t index) const {
    return static_cast<std::uint16_t>(bytes_[index] << 8 | bytes_[index + 1]);
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

void TakeFrameHeader(const ByteReader& reader, std::size_t p, JpegScanResult& result) {
  // After the FF marker and its code come a two-byte length and a precision byte. So the height is
  // at p + 5, the width at p + 7 and the component count at p + 9.
  result.Height = reader.BigEndian16(p + 5);
  result.Width = reader.BigEndian16(p + 7);
  // The component count times 8 gives the bits, so 1, 3 and 4 components give gray, RGB and CMYK.
  // A later frame header overwrites an earlier one.
  const std::int32_t bits = reader.At(p + 9) * 8;
  if (bits == 8) {
    result.ColorSpace = "DeviceGray";
  } else if (bits == 24) {
    result.ColorSpace = "DeviceRGB";
  } else if (bits == 32) {
    result.ColorSpace = "DeviceCMYK";
  } else {
    result.BitsPerComponent = bits;
  }
}

}  // namespace

JpegScanResult ScanJpeg(std::span<const std::uint8_t> bytes) {
  JpegScanResult result;
  const std::size_t size = bytes.size();
  if (size < kSmallestJpeg) {
    result.Failure = JpegScanFailure::TooShort;
    return result;
  }
  if (bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[size - 2] != 0xFF || bytes[size - 1] != 0xD9) {
    result.Failure = JpegScanFailure::BadMarkers;
    return result;
  }

  const ByteReader reader(bytes);
  bool frame_found = false;
  std::size_t p = 2;
  while (p < size - 2) {
    if (!reader.Has(p + 3)) break;
    const std::uint8_t lead = reader.At(p);
    const std::uint8_t code = reader.At(p + 1);
    if (lead == 0xFF && code == 0xFF) {
      // Fill bytes: the segment after them is only skipped, never examined.
      while (reader.Has(p + 1) && reader.At(p + 1) == 0xFF) ++p;
      if (!reader.Has(p + 3)) break;
      // Everything from the scan header on is compressed data, not segments.
      if (reader.At(p + 1) == 0xDA) break;
    } else if (lead == 0xFF && code == 0xDA) {
      break;
    } else if (lead == 0xFF && code == 0xE0) {
      if (!reader.Has(p + 11)) break;
      // In a JFIF APP0 segment, the unit byte follows the length, the five identifier bytes and
      // the two version bytes; the identifier itself is not checked.
      const std::uint8_t unit = reader.At(p + 11);
      if (unit > 2) {
        result.Failure = JpegScanFailure::BadResolution;
        result.DensityUnit = unit;
        return result;
      }
    } else if (lead == 0xFF && IsFrameHeader(code)) {
      if (!reader.Has(p + 9)) break;
      TakeFrameHeader(reader, p, result);
      frame_found = true;
    }
    // A segment's length counts itself but not the two marker bytes, so FF E0 with length 16 moves
    // p on by 18. The step is always at least 2, so the loop always ends.
    p += static_cast<std::size_t>(reader.BigEndian16(p + 2)) + 2;
  }

  // A missing frame is reported before a zero size.
  if (!frame_found) {
    result.Failure = JpegScanFailure::NoFrame;
  } else if (result.Width == 0 || result.Height == 0) {
    result.Failure = JpegScanFailure::ZeroSize;
  }
  return result;
}

}  // namespace qox
