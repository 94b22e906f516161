#pragma once

// The writer's look at a JPEG file: a few values from its marker segments, never a decode.
// Works on the file's bytes alone, so it can be driven by any input without a file.

#include <cstdint>
#include <span>
#include <string>

namespace qox {

enum class JpegScanFailure {
  None,
  TooShort,       // fewer than 250 bytes: not taken for a JPEG at all
  BadMarkers,     // no FF D8 at the start or no FF D9 at the end
  BadResolution,  // an APP0 density unit other than 0, 1 or 2
  NoFrame,        // no frame header of the accepted kinds before the scan data
  ZeroSize,       // a frame header with a width or height of 0
};

struct JpegScanResult {
  JpegScanFailure Failure = JpegScanFailure::None;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::string ColorSpace;  // "DeviceGray", "DeviceRGB", "DeviceCMYK" or empty
  std::int32_t BitsPerComponent = 8;
  std::int32_t DensityUnit = 0;  // the refused unit, for BadResolution

  bool ok() const { return Failure == JpegScanFailure::None; }
};

// Reads the segments from the start of the file up to the start of the scan data (FF DA).
// Never reads outside `bytes`: the scan ends where a value it needs would lie past the end.
JpegScanResult ScanJpeg(std::span<const std::uint8_t> bytes);

}  // namespace qox
