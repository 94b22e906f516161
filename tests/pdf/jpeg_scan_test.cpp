#include "pdf/jpeg_scan.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/pdf/jpeg_builder.h"
#include "tests/support/test_files.h"

namespace {

using qox::JpegScanFailure;
using qox::JpegScanResult;
using testing_support::JpegBuilder;

std::string DataFile(const std::string& name) {
  return std::string(VELKARO_SOURCE_DIR) + "/tests/data/jpeg/" + name;
}

JpegScanResult Scan(const std::vector<std::uint8_t>& bytes) { return qox::ScanJpeg(bytes); }

// Scans `bytes` from a buffer whose following bytes hold `beyond`: if the scan read past the
// end of its span, what lies there would change the result.
JpegScanResult ScanWithBytesBeyond(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& beyond) {
  std::vector<std::uint8_t> buffer = bytes;
  buffer.insert(buffer.end(), beyond.begin(), beyond.end());
  return qox::ScanJpeg(std::span(buffer.data(), bytes.size()));
}

TEST(JpegScan, ReadsFilesMadeByAnEncoder) {
  struct Case {
    const char* file;
    std::int32_t width, height;
    const char* colour_space;
  };
  const Case cases[] = {
      {"photo_rgb_baseline.jpg", 200, 100, "DeviceRGB"},
      {"photo_rgb_progressive.jpg", 200, 100, "DeviceRGB"},
      {"photo_gray.jpg", 200, 100, "DeviceGray"},
      {"cmyk_bands.jpg", 120, 60, "DeviceCMYK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = testing_support::ReadFile(DataFile(c.file));
    const JpegScanResult result = Scan(std::vector<std::uint8_t>(text.begin(), text.end()));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.Width, c.width);
    EXPECT_EQ(result.Height, c.height);
    EXPECT_EQ(result.ColorSpace, c.colour_space);
    EXPECT_EQ(result.BitsPerComponent, 8);
  }
}

TEST(JpegScan, ComponentCountGivesColourSpaceOrBits) {
  struct Case {
    std::uint8_t components;
    const char* colour_space;
    std::int32_t bits;
  };
  const Case cases[] = {{1, "DeviceGray", 8}, {3, "DeviceRGB", 8}, {4, "DeviceCMYK", 8}, {2, "", 16}, {5, "", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.components});
    const JpegScanResult result = Scan(JpegBuilder().App0(1).Frame(0xC0, 100, 200, c.components).Scan({}).Finish());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.ColorSpace, c.colour_space);
    EXPECT_EQ(result.BitsPerComponent, c.bits);
  }
}

TEST(JpegScan, AcceptsOnlyTheListedFrameKinds) {
  for (int code = 0xC0; code <= 0xCF; ++code) {
    SCOPED_TRACE(code);
    const bool listed = code <= 0xC3 || (code >= 0xC5 && code <= 0xC7);
    const JpegScanResult result =
        Scan(JpegBuilder().Frame(static_cast<std::uint8_t>(code), 100, 200, 3).Scan({}).Finish());
    if (listed) {
      ASSERT_TRUE(result.ok());
      EXPECT_EQ(result.Width, 200);
      EXPECT_EQ(result.Height, 100);
    } else {
      EXPECT_EQ(result.Failure, JpegScanFailure::NoFrame);
    }
  }
}

TEST(JpegScan, LastFrameHeaderBeforeTheScanWins) {
  const JpegScanResult result =
      Scan(JpegBuilder().Frame(0xC0, 10, 20, 1).Frame(0xC2, 100, 200, 3).Scan({}).Finish());
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.Width, 200);
  EXPECT_EQ(result.Height, 100);
  EXPECT_EQ(result.ColorSpace, "DeviceRGB");
}

TEST(JpegScan, RefusesByTheFileAlone) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    JpegScanFailure failure;
  };
  std::vector<std::uint8_t> trailing = JpegBuilder().Frame(0xC0, 100, 200, 3).Finish();
  trailing.push_back(0);
  std::vector<std::uint8_t> no_start = JpegBuilder().Frame(0xC0, 100, 200, 3).Finish();
  no_start[1] = 0xD9;
  const Case cases[] = {
      {"249 bytes", JpegBuilder().Frame(0xC0, 100, 200, 3).Finish(249), JpegScanFailure::TooShort},
      {"249 bytes of anything", std::vector<std::uint8_t>(249, 0x41), JpegScanFailure::TooShort},
      {"empty", {}, JpegScanFailure::TooShort},
      {"bytes after the end marker", trailing, JpegScanFailure::BadMarkers},
      {"no start marker", no_start, JpegScanFailure::BadMarkers},
      {"no frame header", JpegBuilder().App0(1).Scan({}).Finish(), JpegScanFailure::NoFrame},
      {"width 0", JpegBuilder().Frame(0xC0, 100, 0, 3).Finish(), JpegScanFailure::ZeroSize},
      {"height 0", JpegBuilder().Frame(0xC0, 0, 200, 3).Finish(), JpegScanFailure::ZeroSize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Scan(c.bytes).Failure, c.failure);
  }
  // 250 bytes is long enough to be looked at.
  EXPECT_TRUE(Scan(JpegBuilder().Frame(0xC0, 100, 200, 3).Finish(250)).ok());
}

TEST(JpegScan, DensityUnitMustBeZeroOneOrTwo) {
  for (int unit = 0; unit <= 3; ++unit) {
    SCOPED_TRACE(unit);
    const JpegScanResult result =
        Scan(JpegBuilder().App0(static_cast<std::uint8_t>(unit)).Frame(0xC0, 100, 200, 3).Scan({}).Finish());
    EXPECT_EQ(result.ok(), unit <= 2);
  }
  // The identifier is not looked at; the unit alone decides.
  const JpegScanResult refused =
      Scan(JpegBuilder().App0(3, std::string("XXXX\0", 5)).Frame(0xC0, 100, 200, 3).Finish());
  EXPECT_EQ(refused.Failure, JpegScanFailure::BadResolution);
  EXPECT_EQ(refused.DensityUnit, 3);
}

TEST(JpegScan, FrameHeaderRightAfterFillBytesIsSkipped) {
  const JpegScanResult only_after_fill =
      Scan(JpegBuilder().Raw({0xFF, 0xFF, 0xFF}).Frame(0xC0, 100, 200, 3).Scan({}).Finish());
  EXPECT_EQ(only_after_fill.Failure, JpegScanFailure::NoFrame);

  const JpegScanResult earlier_kept =
      Scan(JpegBuilder().Frame(0xC0, 10, 20, 1).Raw({0xFF, 0xFF}).Frame(0xC0, 100, 200, 3).Scan({}).Finish());
  ASSERT_TRUE(earlier_kept.ok());
  EXPECT_EQ(earlier_kept.Width, 20);
  EXPECT_EQ(earlier_kept.ColorSpace, "DeviceGray");
}

// Compressed data may hold any bytes where a segment walk would expect a marker; the frame
// header before the scan is the picture's, whatever follows.
TEST(JpegScan, StopsAtTheStartOfScan) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> compressed;
  };
  const Case cases[] = {
      {"frame header look-alike", {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x07, 0x00, 0x09, 0x01}},
      {"frame header look-alike with size 0", {0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00, 0x00, 0x00, 0x00, 0x03}},
      {"APP0 look-alike with unit 7", {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 7, 0, 1, 0, 1}},
      {"length pointing past the end", {0xFF, 0xFE, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const JpegScanResult result = Scan(JpegBuilder().App0(1).Frame(0xC0, 100, 200, 3).Scan(c.compressed).Finish());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.Width, 200);
    EXPECT_EQ(result.Height, 100);
    EXPECT_EQ(result.ColorSpace, "DeviceRGB");
  }
  // Fill bytes before the scan header do not hide it either.
  const JpegScanResult after_fill = Scan(JpegBuilder()
                                              .Frame(0xC0, 100, 200, 3)
                                              .Raw({0xFF, 0xFF})
                                              .Scan({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x07, 0x00, 0x09, 0x01})
                                              .Finish());
  ASSERT_TRUE(after_fill.ok());
  EXPECT_EQ(after_fill.Width, 200);
}

TEST(JpegScan, NeverReadsPastTheEnd) {
  // Each case ends with a segment whose values lie partly beyond the last byte; what lies
  // beyond would be taken (a frame, a bad unit) if the scan read it.
  const std::vector<std::uint8_t> frame_tail{0x00, 0x07, 0x00, 0x09, 0x03, 1, 0x11, 0};
  const std::vector<std::uint8_t> bad_unit_tail{1, 1, 9, 0, 1, 0, 1};
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> beyond;
  };
  // A comment segment leads to the last segment; the end marker is part of the file, and the
  // last segment's fields run over it.
  auto ending_with = [](const std::vector<std::uint8_t>& last) {
    const std::size_t start = 250 - 2 - last.size();
    const std::size_t comment_length = start - 4;
    std::vector<std::uint8_t> bytes(start, 0);
    bytes[0] = 0xFF;
    bytes[1] = 0xD8;
    bytes[2] = 0xFF;
    bytes[3] = 0xFE;
    bytes[4] = static_cast<std::uint8_t>(comment_length >> 8);
    bytes[5] = static_cast<std::uint8_t>(comment_length & 0xFF);
    bytes.insert(bytes.end(), last.begin(), last.end());
    bytes.insert(bytes.end(), {0xFF, 0xD9});
    return bytes;
  };
  const std::vector<std::uint8_t> frame_head{0xFF, 0xC0, 0x00, 0x11, 0x08};
  const std::vector<std::uint8_t> app0_head{0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I'};
  const Case cases[] = {
      {"frame header at the end", ending_with(frame_head), frame_tail},
      {"APP0 at the end", ending_with(app0_head), bad_unit_tail},
      {"fill bytes to the last byte", ending_with({0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), {0x00, 0x11, 0x08, 0x00, 0x07}},
      {"length past the end", ending_with({0xFF, 0xFE, 0xFF, 0xF0}), frame_tail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const JpegScanResult result = ScanWithBytesBeyond(c.bytes, c.beyond);
    EXPECT_EQ(result.Failure, JpegScanFailure::NoFrame);
  }

  // The same segments, complete inside the file, are taken: the cases above do reach them.
  std::vector<std::uint8_t> whole_frame = frame_head;
  whole_frame.insert(whole_frame.end(), frame_tail.begin(), frame_tail.end());
  const JpegScanResult frame = Scan(ending_with(whole_frame));
  ASSERT_TRUE(frame.ok());
  EXPECT_EQ(frame.Width, 9);
  EXPECT_EQ(frame.Height, 7);
  std::vector<std::uint8_t> whole_app0 = app0_head;
  whole_app0.insert(whole_app0.end(), {'F', 0, 1, 1, 9});
  EXPECT_EQ(Scan(ending_with(whole_app0)).Failure, JpegScanFailure::BadResolution);

  // A file of nothing but fill bytes between the two markers.
  std::vector<std::uint8_t> all_fill(300, 0xFF);
  all_fill[1] = 0xD8;
  all_fill.back() = 0xD9;
  EXPECT_EQ(Scan(all_fill).Failure, JpegScanFailure::NoFrame);
}

// Every cut of a real file, closed with an end marker, in a buffer of exactly its size (so a
// memory checker sees any read outside): the scan finds the picture or refuses it, never more.
TEST(JpegScan, EveryTruncationOfARealFileIsSafe) {
  const std::string text = testing_support::ReadFile(DataFile("photo_rgb_progressive.jpg"));
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    const std::size_t size = cut + 2;
    auto bytes = std::make_unique<std::uint8_t[]>(size);
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(cut), bytes.get());
    bytes[size - 2] = 0xFF;
    bytes[size - 1] = 0xD9;
    const JpegScanResult result = qox::ScanJpeg(std::span(bytes.get(), size));
    if (result.ok()) {
      EXPECT_EQ(result.Width, 200) << cut;
      EXPECT_EQ(result.Height, 100) << cut;
    }
  }
}

}  // namespace
