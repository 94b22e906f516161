/*
 * Reads fuzz bytes in order into typed values, each reader moving one cursor over a borrowed
 * buffer, so the order of calls decides which bytes each value gets. Past the end every byte reads
 * as zero: Raw gives 0, Code gives -2, Short gives -4, Number gives 0 and Text gives an empty
 * string. Most readers spend one choosing byte to pick a small ordinary value, a listed edge value
 * or raw bits. The buffer is not copied and must outlive the reader.
 */
#pragma once

// Turns fuzz bytes into the values the writer's callers pass: small codes, 16- and 32-bit
// numbers, doubles (ordinary, extreme and not-a-number), and texts, often hostile ones. An
// exhausted input reads as zeros, so every byte string is a valid program.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace velkaro_fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return pos_ >= size_; }
  std::size_t remaining() const { return size_ - pos_; }

  // Returning 0 past the end, instead of failing, is what makes every byte string readable to its
  // end.
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  bool Bool() { return Byte() & 1; }

  template <class Int>
  Int Raw() {
    std::uint64_t value = 0;
    // Bytes go in least significant first, so 0x01 then 0x02 build 0x0201. memcpy then gives Int
    // that bit pattern, which lets signed types and double take any value, not-a-number included.
    for (std::size_t i = 0; i < sizeof(Int); ++i) value |= static_cast<std::uint64_t>(Byte()) << (8 * i);
    Int out;
    std::memcpy(&out, &value, sizeof out);
    return out;
  }

  // Mostly small codes around the accepted ones, sometimes any 32-bit value.
  std::int32_t Code() {
    const std::uint8_t pick = Byte();
    // Picks 0..199 give -2..9, so the small codes just around the accepted ones are the most
    // common.
    if (pick < 200) return static_cast<std::int32_t>(pick % 12) - 2;
    if (pick < 230) return static_cast<std::int32_t>(Raw<std::int16_t>());
    static constexpr std::int32_t kEdges[] = {std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max(),
                                              16777215,
                                              16777216,
                                              32767,
                                              32768,
                                              -32769,
                                              123456,
                                              246135,
                                              2345};
    // The index comes from a further byte. Picks 240..255 read raw 32 bits.
    if (pick < 240) return kEdges[Byte() % (sizeof kEdges / sizeof kEdges[0])];
    return Raw<std::int32_t>();
  }

  std::int16_t Short() {
    const std::uint8_t pick = Byte();
    // Picks 0..159 give -4..35; picks 160..199 return the pick itself.
    if (pick < 160) return static_cast<std::int16_t>(pick % 40) - 4;
    if (pick < 200) return static_cast<std::int16_t>(pick);
    static constexpr std::int16_t kEdges[] = {0, -1, 1, 10, 12, 50, 32767, -32768, 255, 1000};
    if (pick < 230) return kEdges[Byte() % (sizeof kEdges / sizeof kEdges[0])];
    return Raw<std::int16_t>();
  }

  double Number() {
    const std::uint8_t pick = Byte();
    // Multiples of 5 from 0 to 235.
    if (pick < 96) return static_cast<double>(pick % 48) * 5;  // ordinary page positions
    if (pick < 160) {
      static const double kEdges[] = {0,
                                      -1,
                                      1,
                                      0.5,
                                      2.5,
                                      3.5,
                                      -0.0,
                                      595.28,
                                      841.89,
                                      32767,
                                      32767.5,
                                      32768,
                                      -32768.5,
                                      -32769,
                                      65536,
                                      1e6,
                                      2147483647.0,
                                      2147483648.0,
                                      1e15,
                                      1e300,
                                      -1e300,
                                      1e-300,
                                      std::numeric_limits<double>::quiet_NaN(),
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::denorm_min(),
                                      std::numeric_limits<double>::max(),
                                      0.004999999999999,
                                      1.005,
                                      -2.675};
      return kEdges[Byte() % (sizeof kEdges / sizeof kEdges[0])];
    }
    // A 16-bit value divided by 1 to 8, the divisor taken from the pick's low three bits, which
    // gives fractions such as -3/8.
    if (pick < 224) return static_cast<double>(Raw<std::int16_t>()) / (1 + (pick & 7));
    return Raw<double>();
  }

  // A text of up to `limit` input bytes, or one of the texts that have broken PDF writers.
  std::string Text(std::size_t limit = 255) {
    // The length byte also chooses the kind. 240..255 select a hostile text, so a read text is at
    // most 239 bytes long, fewer if limit or the remaining input is smaller.
    const std::uint8_t length = Byte();
    if (length >= 0xF0) return HostileText(Byte());
    std::size_t take = std::min<std::size_t>({length, limit, remaining()});
    std::string text(reinterpret_cast<const char*>(data_ + pos_), take);
    pos_ += take;
    return text;
  }

  static std::string HostileText(std::uint8_t which) {
    // The string_view with an explicit length keeps the zero byte and "byte" after it, which a
    // plain literal would cut off.
    static const std::string_view kTexts[] = {
        "(",
        ")",
        "\\",
        "a)b(c",
        ") Tj ET BT /F1 99 Tf (x",
        "\\) Tj (",
        "((()))",
        "\\\\\\(",
        "end\\",
        "line\r\nbreak",
        "cr\ronly",
        "lf\nonly",
        std::string_view("nul\0byte", 8),
        "\x80\x9f\xa0\xff",
        "endstream\r\nendobj\r\n",
        "%%EOF\r\n",
        "%DEBUT_OBJ/%",
        "1 0 obj",
        "stream\r\n",
        "trailer << /Size 1 >>",
        "startxref\r\n0\r\n",
        "/Length 0",
        ">> endobj",
        "% comment (",
        "\t\f\v",
        "   ",
        "#FF8000",
        "#ff80zz",
        "#",
        "Brachypelma smithi | Female | Adult | 2 | 45.00 EUR",
    };
    // The index wraps around the table, so any byte selects a text.
    return std::string(kTexts[which % (sizeof kTexts / sizeof kTexts[0])]);
  }

  // The rest of the input, all of it.
  std::string Rest() {
    // Readers called after this one get zeros.
    std::string rest(reinterpret_cast<const char*>(data_ + pos_), remaining());
    pos_ = size_;
    return rest;
  }

  // The next `count` bytes, or what is left.
  std::string Bytes(std::size_t count) {
    std::size_t take = std::min(count, remaining());
    std::string bytes(reinterpret_cast<const char*>(data_ + pos_), take);
    pos_ += take;
    return bytes;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace velkaro_fuzz
