/*
 * Checks how the PDF writer embeds JPEG files: the image object it writes, the content line that
 * places the picture, the sizes it fills in, the link it can add, and the files it refuses. Some
 * tests render the written page with pdftoppm into a Rendering and compare its marked pixels and
 * sampled colours with the picture's known layout. StreamOfObject pulls an image stream back out
 * of the written bytes so it can be compared with the source file. The ImageTest fixture opens a
 * points document in a temporary folder before each test; tests that write the file call PDFEndDoc
 * before reading it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>

#include "pdf/routines.h"
#include "pdf/writer.h"
#include "tests/pdf/jpeg_builder.h"
#include "tests/support/pdf_structure.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using namespace testing_support;
using T = qoxPDFTest;

std::string DataFile(const std::string& name) {
  return std::string(VELKARO_SOURCE_DIR) + "/tests/data/jpeg/" + name;
}

// A page rendered by pdftoppm at 72 dots per inch: one pixel per point.
struct Rendering {
  int width = 0, height = 0;
  std::string pixels;  // RGB

  struct Colour {
    int red, green, blue;
  };
  Colour At(int x, int y) const {
    // Pixels are row-major with three bytes each, so with width 300 the pixel (20, 10) starts at
    // (10 * 300 + 20) * 3 = 9060; nothing checks that x and y lie inside the picture.
    const auto at = static_cast<std::size_t>((y * width + x) * 3);
    // Each byte goes through unsigned char so values above 127 are not read as negative.
    return {static_cast<unsigned char>(pixels[at]), static_cast<unsigned char>(pixels[at + 1]),
            static_cast<unsigned char>(pixels[at + 2])};
  }
  bool Marked(int x, int y) const {
    const Colour c = At(x, y);
    // Any channel below 245 counts, so near-white edge noise from the rasteriser is not taken as
    // part of the picture.
    return c.red < 245 || c.green < 245 || c.blue < 245;
  }
  // The smallest box holding every pixel that is not white: left, top, width, height.
  std::array<int, 4> MarkedBox() const {
    // The bounds start past the opposite edges; on a page with no marked pixel they never move and
    // the width and height come out negative.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!Marked(x, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    // Both edges are inclusive, so marked columns 20 through 219 give a width of 200.
    return {left, top, right - left + 1, bottom - top + 1};
  }
};

std::optional<Rendering> RenderFirstPage(const std::string& pdf_path, const std::string& prefix) {
  // One page at 72 dots per inch, written with -singlefile as prefix.ppm with no page number
  // added.
  const ToolResult result = RunTool({"pdftoppm", "-r", "72", "-f", "1", "-l", "1", "-singlefile", pdf_path, prefix});
  if (result.exit_code != 0) return std::nullopt;
  const std::string bytes = ReadFile(prefix + ".ppm");
  // "P6\n<width> <height>\n255\n" then the pixels.
  Rendering rendering;
  std::size_t at = 0;
  // Skips any non-digits, then reads one run of digits; header comments in the PPM are not
  // handled.
  auto next_number = [&] {
    while (at < bytes.size() && !std::isdigit(static_cast<unsigned char>(bytes[at]))) ++at;
    std::size_t end = at;
    while (end < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[end]))) ++end;
    const int value = std::stoi(bytes.substr(at, end - at));
    at = end;
    return value;
  };
  // Starting after the "P6" magic keeps its 6 from being read as the width.
  at = 2;
  rendering.width = next_number();
  rendering.height = next_number();
  // The maximum sample value is read and dropped; the size check below only passes when it is one
  // byte per channel.
  next_number();
  // The +1 skips the single whitespace byte that ends the header.
  rendering.pixels = bytes.substr(at + 1);
  // A short read or a two-byte sample format fails this check rather than giving wrong pixels.
  if (rendering.pixels.size() != static_cast<std::size_t>(rendering.width * rendering.height * 3)) return std::nullopt;
  return rendering;
}

// The bytes between "stream" and "endstream" of the object that begins with `head`.
std::string StreamOfObject(const std::string& bytes, const std::string& head) {
  const std::size_t object = bytes.find(head);
  if (object == std::string::npos) return {};
  // The 8 is the length of "stream\r\n"; the writer ends that keyword with CRLF.
  const std::size_t start = bytes.find("stream\r\n", object) + 8;
  // The CRLF before endstream belongs to the writer's layout, not to the stream, so it is left
  // out.
  const std::size_t end = bytes.find("\r\nendstream\r\n", start);
  return bytes.substr(start, end - start);
}

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BeginPointsDocument(pdf, StandardFontsFolder(), path);
  }

  std::string CopyData(const std::string& data_name, const std::string& as) {
    // Copies a data file under another name, for tests where only the name differs.
    const std::string copy = folder.File(as);
    WriteFile(copy, ReadFile(DataFile(data_name)));
    return copy;
  }

  // The folder is declared before path so it is built first; path's initializer calls folder.File.
  TempFolder folder;
  std::string path = folder.File("images.pdf");
  qoxPDF pdf;
};

// Files made by an encoder, each on a white page at one point per pixel: the reader draws them
// at their own size and in their own colours.
TEST_F(ImageTest, EveryColourKindRendersAtItsSizeAndInItsColours) {
  struct Sample {
    int x, y;  // within the picture
    Rendering::Colour expected;
  };
  struct Case {
    const char* file;
    int width, height;
    const char* dictionary;
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      {"photo_rgb_baseline.jpg", 200, 100, "/Width 200\r\n/Height 100\r\n/ColorSpace /DeviceRGB\r\n/BitsPerComponent 8\r\n",
       {{33, 50, {210, 40, 40}}, {100, 50, {40, 170, 70}}, {166, 50, {40, 60, 200}}}},
      {"photo_rgb_progressive.jpg", 200, 100,
       "/Width 200\r\n/Height 100\r\n/ColorSpace /DeviceRGB\r\n/BitsPerComponent 8\r\n",
       {{33, 50, {210, 40, 40}}, {100, 50, {40, 170, 70}}, {166, 50, {40, 60, 200}}}},
      {"photo_gray.jpg", 200, 100, "/Width 200\r\n/Height 100\r\n/ColorSpace /DeviceGray\r\n/BitsPerComponent 8\r\n",
       {{20, 50, {50, 50, 50}}, {180, 50, {210, 210, 210}}}},
      // Plain inks, as the reader turns them into screen colours.
      {"cmyk_bands.jpg", 120, 60, "/Width 120\r\n/Height 60\r\n/ColorSpace /DeviceCMYK\r\n/BitsPerComponent 8\r\n",
       {{15, 30, {0, 172, 239}}, {45, 30, {236, 0, 139}}, {75, 30, {255, 241, 0}}, {105, 30, {35, 31, 32}}}},
  };
  // Each case uses its own writer and folder rather than the fixture's, so it can set a small page
  // and end the document on its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempFolder case_folder;
    const std::string file = case_folder.File("picture.pdf");
    qoxPDF writer;
    writer.PDFLoadAfm(StandardFontsFolder());
    // The unit is set so the page size and positions below are read as points, which at 72 dots
    // per inch equal pixels.
    writer.PDFSetUnit(0);
    writer.PDFFormatPage(std::vector<double>{300, 200});  // whole points: edges fall on pixel borders
    writer.PDFFileName(file);
    writer.PDFBeginDoc();
    double w = 0, h = 0;
    // w and h start at 0 and come back as the picture's pixel size, one point per pixel.
    writer.PDFImage(DataFile(c.file), 20, 10, w, h, "");
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    writer.PDFEndDoc();

    const std::string bytes = ReadFile(file);
    const std::string jpeg = ReadFile(DataFile(c.file));
    // The colour dictionary lines must run straight into /Length, and that length must be the
    // file's size.
    EXPECT_NE(bytes.find(c.dictionary + std::string("/Length ") + qox::Decimal(static_cast<long long>(jpeg.size()))),
              std::string::npos);
    // The stream must be the file itself, byte for byte: the writer does not re-encode.
    EXPECT_EQ(StreamOfObject(bytes, "<</Type /XObject"), jpeg) << "the file's bytes, unchanged";
    EXPECT_EQ(StructureProblems(bytes), "");
    EXPECT_EQ(QpdfProblems(file), "");
    EXPECT_EQ(testing_support::RenderProblems(file), "");

    const std::optional<Rendering> page = RenderFirstPage(file, case_folder.File("page"));
    ASSERT_TRUE(page.has_value());
    // The rasteriser may cover one more pixel column and row at the far edges.
    const std::array<int, 4> box = page->MarkedBox();
    // The box's top-left corner is exactly the requested (20, 10), so the writer's y runs down
    // from the top of the page like the rendered rows.
    EXPECT_EQ(box[0], 20);
    EXPECT_EQ(box[1], 10);
    EXPECT_NEAR(box[2], c.width, 1);
    EXPECT_NEAR(box[3], c.height, 1);
    for (const Sample& sample : c.samples) {
      const Rendering::Colour seen = page->At(20 + sample.x, 10 + sample.y);
      // A tolerance of 40 per channel absorbs JPEG loss and the reader's ink-to-screen conversion.
      EXPECT_NEAR(seen.red, sample.expected.red, 40) << sample.x;
      EXPECT_NEAR(seen.green, sample.expected.green, 40) << sample.x;
      EXPECT_NEAR(seen.blue, sample.expected.blue, 40) << sample.x;
    }
  }
}

TEST_F(ImageTest, PlacingWritesTwoContentLinesAndMovesThePosition) {
  double w = 100, h = 50;
  pdf.PDFImage(DataFile("photo_rgb_baseline.jpg"), 20, 770, w, h, "");
  // With a page height of 841.89, the bottom edge is 841.89 - 770 - 50 = 21.89; the matrix
  // stretches the unit square to 100 by 50 points at that corner.
  EXPECT_EQ(T::PageContent(pdf), "q\r\n100.00 0 0 50.00 20.00 21.89 cm /ImgJPEG1 Do Q\r\n");
  EXPECT_EQ(pdf.PDFGetX(), 120);
  // The position moves to the picture's far corner: x 20 + 100 and y 770 + 50.
  EXPECT_EQ(pdf.PDFGetY(), 820);
  EXPECT_EQ(T::ImageCount(pdf), 1);
}

TEST_F(ImageTest, MissingSizesFollowThePixelsAndTheAspectRatio) {
  struct Case {
    double w, h;
    double expected_w, expected_h;
    const char* line_start;
  };
  // Millimetres per point; the 200 by 100 pixel picture is 200 by 100 points, or about 70.56 by
  // 35.28 mm.
  const double mm = 25.4 / 72;
  const Case cases[] = {
      {0, 0, 200 * mm, 100 * mm, "200.00 0 0 100.00 "},  // one pixel becomes one point
      {60, 0, 60, 30, "170.08 0 0 85.04 "},
      {0, 60, 120, 60, "340.16 0 0 170.08 "},
      {30, 40, 30, 40, "85.04 0 0 113.39 "},  // both given: the picture is stretched
  };
  // Sizes are now in millimetres while the content line stays in points: 60 mm is 170.08 points,
  // and its height follows the 2:1 ratio as 30 mm, or 85.04 points.
  pdf.PDFSetUnit(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    // Clearing the content puts each case's line at the start; the substr at offset 3 skips its
    // "q\r\n".
    T::PageContent(pdf).clear();
    double w = c.w, h = c.h;
    pdf.PDFImage(DataFile("photo_rgb_baseline.jpg"), 10, 10, w, h, "");
    EXPECT_DOUBLE_EQ(w, c.expected_w);
    EXPECT_DOUBLE_EQ(h, c.expected_h);
    EXPECT_EQ(T::PageContent(pdf).substr(3, std::string(c.line_start).size()), c.line_start);
  }
}

// The image object: dictionary lines, the file's bytes and the end lines, numbered after the
// resources object, which names it.
TEST_F(ImageTest, ImageObjectsFollowTheResourcesInPlacingOrder) {
  const std::string jpeg = ReadFile(DataFile("photo_rgb_baseline.jpg"));
  // The size can be read from a file that was never placed.
  EXPECT_EQ(pdf.PDFImageWidth(DataFile("photo_gray.jpg")), 200);
  EXPECT_EQ(pdf.PDFImageHeight(DataFile("photo_gray.jpg")), 100);
  EXPECT_EQ(T::ImageCount(pdf), 0) << "measuring adds no image";
  // Placing the same file twice writes two image objects, not one shared object.
  pdf.PDFImage(DataFile("photo_rgb_baseline.jpg"), 10, 10, 50, 0, "");
  pdf.PDFImage(DataFile("photo_rgb_baseline.jpg"), 10, 200, 50, 0, "");
  pdf.PDFEndDoc();

  const std::string bytes = ReadFile(path);
  // Image objects are numbered straight after the resources object, in the order they were placed.
  const int resources = T::ResourcesObject(pdf);
  EXPECT_NE(bytes.find("/XObject << \r\n/ImgJPEG1 " + qox::Decimal(resources + 1) + " 0 R\r\n/ImgJPEG2 " +
                       qox::Decimal(resources + 2) + " 0 R\r\n>>"),
            std::string::npos);
  for (int n = 1; n <= 2; ++n) {
    const std::string object = qox::Decimal(resources + n) +
                               " 0 obj\r\n<</Type /XObject\r\n/Subtype /Image\r\n/Filter [/DCTDecode ]\r\n/Width 200\r\n"
                               "/Height 100\r\n/ColorSpace /DeviceRGB\r\n/BitsPerComponent 8\r\n/Length " +
                               qox::Decimal(static_cast<long long>(jpeg.size())) + "\r\n/Name /ImgJPEG" +
                               qox::Decimal(n) + ">>\r\nstream\r\n" + jpeg + "\r\nendstream\r\nendobj\r\n\r\n";
    EXPECT_NE(bytes.find(object), std::string::npos) << "image " << n;
  }
  EXPECT_EQ(StructureProblems(bytes), "");
  EXPECT_EQ(QpdfProblems(path), "");
}

TEST_F(ImageTest, ImageLinkCoversThePicture) {
  double w = 100, h = 50;
  pdf.PDFImage(DataFile("photo_rgb_baseline.jpg"), 20, 30, w, h, "https://example.org/logo");
  const std::string& content = T::PageContent(pdf);
  // The picture is drawn first, then the link marker; 841.89 - 30 - 50 gives the bottom edge
  // 761.89.
  EXPECT_EQ(content.find("q\r\n100.00 0 0 50.00 20.00 761.89 cm /ImgJPEG1 Do Q\r\n%DEBUT_LINK/%\r\n"), 0u);
  EXPECT_NE(content.find("q 0.000 0.000 1.000 rg \r\n"), std::string::npos);
  // The link rectangle spans the picture from its top edge at 841.89 - 30 = 811.89 down to 761.89.
  EXPECT_EQ(T::AnnotationLine(pdf, 1),
            "/Annots [<</Type /Annot /Subtype /Link /Rect [20 811.89 120 761.89] /Border [0 0 0] "
            "/A <</S /URI /URI (https://example.org/logo)>>>>\r\n]");
  EXPECT_EQ(pdf.PDFGetX(), 120) << "the picture, not the link text, sets the position";
  EXPECT_EQ(pdf.PDFGetY(), 80);
  pdf.PDFEndDoc();
  EXPECT_EQ(QpdfProblems(path), "");
  EXPECT_EQ(testing_support::RenderProblems(path), "");
  // pdfinfo -url lists the URI, showing that a reader finds the link.
  EXPECT_NE(RunTool({"pdfinfo", "-url", path}).output.find("https://example.org/logo"), std::string::npos);
}

TEST_F(ImageTest, RefusedFilesAreReportedAndChangeNothing) {
  const std::string crlf = "\r\n";
  // Refusals found from the name alone use this title; those found after reading the file use
  // content_title.
  const std::string name_title = "Image File - qoxPDF 1.0";
  const std::string content_title = "File Image - qoxPDF 1.0";
  const std::string cannot_add = "Cannot add image to PDF file.";
  const std::string format_prompt = "Image format not supported." + crlf + "Only JPEG images are supported." + crlf +
                                    "Impossible to include image in PDF file.";
  const std::string non_jpeg = "File Image is non JPEG" + crlf + cannot_add;

  // The newline after the end marker leaves the file with a bad last marker.
  std::vector<std::uint8_t> trailing = JpegBuilder().Frame(0xC0, 100, 200, 3).Finish();
  trailing.push_back('\n');
  WriteFile(folder.File("trailing.jpg"), std::string(trailing.begin(), trailing.end()));
  // At 249 bytes the file is too short to be looked at.
  WriteFile(folder.File("short.jpg"), JpegBuilder().Frame(0xC0, 100, 200, 3).FinishAsText(249));
  WriteFile(folder.File("unit3.jpeg"), JpegBuilder().App0(3).Frame(0xC0, 100, 200, 3).FinishAsText());
  // 0xC9 is not one of the frame kinds the scan accepts, so no frame header is found.
  WriteFile(folder.File("noframe.jpg"), JpegBuilder().App0(1).Frame(0xC9, 100, 200, 3).FinishAsText());
  // The message gives width before height, so this width-0 file reads as 0 x 100.
  WriteFile(folder.File("flat.jpg"), JpegBuilder().Frame(0xC0, 100, 0, 3).FinishAsText());
  // A folder with a JPEG name is refused like a file that cannot be read.
  std::filesystem::create_directory(folder.File("folder.jpg"));

  struct Case {
    std::string file;
    std::string title;
    std::string prompt;
  };
  const Case cases[] = {
      {"photo", name_title, "File photo does not have an extension" + crlf + "Invalid filename specified."},
      {CopyData("photo_rgb_baseline.jpg", "photo.JPG"), name_title, format_prompt},
      {folder.File("photo.png"), name_title, format_prompt},
      {folder.File("missing.jpg"), content_title, non_jpeg},
      {folder.File("folder.jpg"), content_title, non_jpeg},
      {folder.File("short.jpg"), content_title, non_jpeg},
      {folder.File("trailing.jpg"), content_title, "Invalid JPEG marker" + crlf + "Cannot add iamge to PDF file."},
      {folder.File("unit3.jpeg"), content_title,
       "Invalid image resolution3Valid resolution is: 0, 1, 2." + crlf + cannot_add},
      {folder.File("noframe.jpg"), content_title, "JPEG frame header not found." + crlf + cannot_add},
      {folder.File("flat.jpg"), content_title, "Invalid image size : 0 x 100." + crlf + cannot_add},
  };
  double x = 33, y = 44;
  // Text drawn first gives content and a position that each refused call must leave as they are.
  pdf.PDFTextOut("Before", x, y);
  const std::string content = T::PageContent(pdf);
  const double current_x = T::CurrentX(pdf), current_y = T::CurrentY(pdf);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    MessageRecorder messages;
    // h starts at 7 so the test can see that a refusal writes neither size back.
    double w = 0, h = 7;
    pdf.PDFImage(c.file, 10, 10, w, h, "https://example.org/");
    EXPECT_EQ(pdf.PDFImageWidth(c.file), 0);
    EXPECT_EQ(pdf.PDFImageHeight(c.file), 0);
    // The three calls above together give three messages, and every one carries the same title and
    // prompt.
    ASSERT_EQ(messages.messages().size(), 3u);
    for (const auto& message : messages.messages()) {
      EXPECT_EQ(message.title, c.title);
      EXPECT_EQ(message.prompt, c.prompt);
      EXPECT_EQ(message.icon, platform::MessageIcon::Error);
    }
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 7);
    EXPECT_EQ(T::ImageCount(pdf), 0);
    EXPECT_EQ(T::PageContent(pdf), content);
    EXPECT_EQ(T::CurrentX(pdf), current_x);
    EXPECT_EQ(T::CurrentY(pdf), current_y);
    EXPECT_EQ(T::LinksOnPage(pdf), 0);
  }
  pdf.PDFEndDoc();
  EXPECT_EQ(QpdfProblems(path), "");
}

TEST_F(ImageTest, OnlyTheNameEndingIsChecked) {
  MessageRecorder messages;
  // "photo.xjpg" is accepted, so the name need only end in jpg, with no dot required before it.
  pdf.PDFImage(CopyData("photo_rgb_baseline.jpg", "photo.xjpg"), 10, 10, 20, 0, "");
  pdf.PDFImage(CopyData("photo_gray.jpg", "photo.png.jpeg"), 10, 40, 20, 0, "");
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(T::ImageCount(pdf), 2);
}

// Compressed data may hold bytes that a walk past the scan header would take for a frame
// header or an APP0 segment; the picture keeps the size of its real frame header.
TEST_F(ImageTest, CompressedDataThatLooksLikeSegmentsDoesNotChangeThePicture) {
  const std::string file = folder.File("lookalike.jpg");
  // The compressed bytes hold a frame header for a 9 by 7 picture and an APP0 segment with unit 7;
  // neither may be taken.
  WriteFile(file, JpegBuilder()
                      .App0(1)
                      .Frame(0xC0, 100, 200, 3)
                      .Scan({0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x07, 0x00, 0x09, 0x01, 0x01, 0x11, 0x00, 0xFF,
                             0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 7})
                      .FinishAsText());
  MessageRecorder messages;
  EXPECT_EQ(pdf.PDFImageWidth(file), 200);
  EXPECT_EQ(pdf.PDFImageHeight(file), 100);
  double w = 0, h = 0;
  pdf.PDFImage(file, 0, 0, w, h, "");
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(T::ImageRecords(pdf).at(0).ColorSpace, "DeviceRGB");
}

// A component count other than 1, 3 or 4 keeps no colour space and counts its bits instead,
// as the file format of the writer has it.
TEST_F(ImageTest, UnusualComponentCountGivesAnEmptyColourSpace) {
  const std::string file = folder.File("two.jpg");
  // Two components give no colour space, and BitsPerComponent becomes 8 times the component count,
  // here 16.
  WriteFile(file, JpegBuilder().Frame(0xC0, 100, 200, 2).FinishAsText());
  pdf.PDFImage(file, 10, 10, 20, 0, "");
  pdf.PDFEndDoc();
  EXPECT_NE(ReadFile(path).find("/ColorSpace /\r\n/BitsPerComponent 16\r\n"), std::string::npos);
  EXPECT_EQ(StructureProblems(ReadFile(path)), "");
}

}  // namespace
