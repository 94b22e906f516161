// The JPEG segment scan: any bytes, with what a scan result promises checked.

#include <span>

#include "pdf/jpeg_scan.h"
#include "tests/fuzz/targets.h"

namespace velkaro_fuzz {

// Scans the bytes once and checks the result against what the bytes alone decide; each broken
// promise adds its text and a line break to the returned string, which stays empty when every
// check holds.
std::string JpegScanTarget(const std::uint8_t* data, std::size_t size) {
  using qox::JpegScanFailure;
  const qox::JpegScanResult scan = qox::ScanJpeg(std::span<const std::uint8_t>(data, size));
  std::string problems;
  const auto expect = [&problems](bool holds, const char* what) {
    if (!holds) problems += std::string(what) + "\n";
  };

  // The size test comes first, so the four marker reads only happen with at least 250 bytes; a
  // 250-byte input is framed only when it starts FF D8 and ends FF D9.
  const bool framed = size >= 250 && data[0] == 0xFF && data[1] == 0xD8 && data[size - 2] == 0xFF && data[size - 1] == 0xD9;
  // Comparing two bools makes the check run both ways: a 249-byte input must give TooShort, and
  // TooShort on 250 bytes is reported too.
  expect((scan.Failure == JpegScanFailure::TooShort) == (size < 250), "TooShort exactly for files under 250 bytes");
  expect((scan.Failure == JpegScanFailure::BadMarkers) == (size >= 250 && !framed),
         "BadMarkers exactly for files without FF D8 ... FF D9");
  if (scan.Failure == JpegScanFailure::BadResolution) expect(scan.DensityUnit > 2, "a refused density unit above 2");
  if (scan.Failure == JpegScanFailure::ZeroSize) expect(scan.Width == 0 || scan.Height == 0, "ZeroSize has a 0 side");
  if (scan.ok()) {
    expect(scan.Width >= 1 && scan.Width <= 65535 && scan.Height >= 1 && scan.Height <= 65535,
           "an accepted image is 1 to 65535 pixels each way");
    expect(scan.ColorSpace.empty() || scan.ColorSpace == "DeviceGray" || scan.ColorSpace == "DeviceRGB" ||
               scan.ColorSpace == "DeviceCMYK",
           "the colour space is one of the three or empty");
    // A multiple of 8 from 0 up to 255 times 8, so 3 components give 24.
    expect(scan.BitsPerComponent >= 0 && scan.BitsPerComponent <= 255 * 8 && scan.BitsPerComponent % 8 == 0,
           "bits per component are eight times a component count");
  }
  // The scan reads nothing but the bytes: a second scan gives the same result.
  const qox::JpegScanResult again = qox::ScanJpeg(std::span<const std::uint8_t>(data, size));
  expect(again.Failure == scan.Failure && again.Width == scan.Width && again.Height == scan.Height &&
             again.ColorSpace == scan.ColorSpace && again.BitsPerComponent == scan.BitsPerComponent,
         "the scan gives the same result twice");
  return problems;
}

}  // namespace velkaro_fuzz
