#include "gif_writer.h"

#include <algorithm>
#include <array>

namespace pictures {
namespace {

constexpr int kMinCodeSize = 8;  // 256 colours
constexpr int kClearCode = 1 << kMinCodeSize;
constexpr int kEndCode = kClearCode + 1;
constexpr int kFirstFreeCode = kClearCode + 2;
constexpr int kMaxCodes = 4096;  // codes are at most 12 bits wide

void PutWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Packs codes least significant bit first into data sub-blocks of at most 255 bytes.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void Put(int code, int width) {
    bits_ |= static_cast<std::uint32_t>(code) << bit_count_;
    bit_count_ += width;
    while (bit_count_ >= 8) {
      PutByte(static_cast<std::uint8_t>(bits_ & 0xFF));
      bits_ >>= 8;
      bit_count_ -= 8;
    }
  }

  void Finish() {
    if (bit_count_ > 0) PutByte(static_cast<std::uint8_t>(bits_ & 0xFF));
    FlushBlock();
    out_.push_back(0);  // block terminator
  }

 private:
  void PutByte(std::uint8_t byte) {
    block_[block_size_++] = byte;
    if (block_size_ == 255) FlushBlock();
  }
  void FlushBlock() {
    if (block_size_ == 0) return;
    out_.push_back(static_cast<std::uint8_t>(block_size_));
    out_.insert(out_.end(), block_.begin(), block_.begin() + block_size_);
    block_size_ = 0;
  }

  std::vector<std::uint8_t>& out_;
  std::uint32_t bits_ = 0;
  int bit_count_ = 0;
  std::array<std::uint8_t, 255> block_{};
  int block_size_ = 0;
};

void CompressPixels(const QImage& indexed, std::vector<std::uint8_t>& out) {
  out.push_back(kMinCodeSize);
  CodeWriter writer(out);
  // The string table: entry (prefix code, next pixel) -> code, -1 when absent.
  std::vector<std::int16_t> table(static_cast<std::size_t>(kMaxCodes) * 256, -1);
  int code_width = kMinCodeSize + 1;
  int next_code = kFirstFreeCode;
  writer.Put(kClearCode, code_width);

  int prefix = -1;
  for (int y = 0; y < indexed.height(); ++y) {
    const std::uint8_t* line = indexed.constScanLine(y);
    for (int x = 0; x < indexed.width(); ++x) {
      const int pixel = line[x];
      if (prefix < 0) {
        prefix = pixel;
        continue;
      }
      std::int16_t& entry = table[static_cast<std::size_t>(prefix) * 256 + pixel];
      if (entry >= 0) {
        prefix = entry;
        continue;
      }
      writer.Put(prefix, code_width);
      if (next_code < kMaxCodes) {
        // The reader widens its codes once its table reaches the current width's limit.
        if (next_code == (1 << code_width)) ++code_width;
        entry = static_cast<std::int16_t>(next_code++);
      } else {
        writer.Put(kClearCode, code_width);
        std::fill(table.begin(), table.end(), std::int16_t{-1});
        code_width = kMinCodeSize + 1;
        next_code = kFirstFreeCode;
      }
      prefix = pixel;
    }
  }
  if (prefix >= 0) writer.Put(prefix, code_width);
  // The reader adds one more entry after the last code and may widen before the end code.
  if (next_code == (1 << code_width) && code_width < 12) ++code_width;
  writer.Put(kEndCode, code_width);
  writer.Finish();
}

// The 256 most frequent colours at 5 bits a primary, each the mean of what it stands for.
// Drawings with soft edges keep their look without the grain of a fixed, dithered palette.
QList<QRgb> PopularColours(const QImage& image) {
  struct Bucket {
    std::uint64_t count = 0, red = 0, green = 0, blue = 0;
  };
  std::vector<Bucket> buckets(1 << 15);
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb colour = line[x];
      Bucket& bucket = buckets[((qRed(colour) >> 3) << 10) | ((qGreen(colour) >> 3) << 5) | (qBlue(colour) >> 3)];
      ++bucket.count;
      bucket.red += qRed(colour);
      bucket.green += qGreen(colour);
      bucket.blue += qBlue(colour);
    }
  }
  std::stable_sort(buckets.begin(), buckets.end(), [](const Bucket& a, const Bucket& b) { return a.count > b.count; });
  QList<QRgb> palette;
  for (const Bucket& bucket : buckets) {
    if (bucket.count == 0 || palette.size() == 256) break;
    palette << qRgb(int(bucket.red / bucket.count), int(bucket.green / bucket.count), int(bucket.blue / bucket.count));
  }
  return palette;
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(const QImage& image) {
  QImage indexed = image;
  if (image.format() != QImage::Format_Indexed8) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    indexed = rgb.convertToFormat(QImage::Format_Indexed8, PopularColours(rgb), Qt::ThresholdDither);
  }
  std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  PutWord(out, indexed.width());
  PutWord(out, indexed.height());
  out.push_back(0xF7);  // global colour table of 256 entries, 8 bits a primary
  out.push_back(0);     // background colour index
  out.push_back(0);     // no aspect ratio
  const QList<QRgb> palette = indexed.colorTable();
  for (int i = 0; i < 256; ++i) {
    const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
    out.push_back(static_cast<std::uint8_t>(qRed(colour)));
    out.push_back(static_cast<std::uint8_t>(qGreen(colour)));
    out.push_back(static_cast<std::uint8_t>(qBlue(colour)));
  }
  out.push_back(0x2C);  // image descriptor
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, indexed.width());
  PutWord(out, indexed.height());
  out.push_back(0);  // no local palette, not interlaced
  CompressPixels(indexed, out);
  out.push_back(0x3B);  // trailer
  return out;
}

}  // namespace pictures
