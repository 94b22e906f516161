#pragma once

// Builds small JPEG-shaped byte strings segment by segment, for the scan's edge cases.
// The results are not decodable pictures: the writer never decodes, it only reads markers.

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

class JpegBuilder {
 public:
  JpegBuilder() : bytes_{0xFF, 0xD8} {}

  // A marker segment whose length field counts the payload and itself.
  JpegBuilder& Segment(std::uint8_t code, const std::vector<std::uint8_t>& payload) {
    const std::size_t length = payload.size() + 2;
    bytes_.insert(bytes_.end(), {0xFF, code, static_cast<std::uint8_t>(length >> 8),
                                 static_cast<std::uint8_t>(length & 0xFF)});
    bytes_.insert(bytes_.end(), payload.begin(), payload.end());
    return *this;
  }

  JpegBuilder& App0(std::uint8_t density_unit, const std::string& identifier = std::string("JFIF\0", 5)) {
    std::vector<std::uint8_t> payload(identifier.begin(), identifier.end());
    payload.insert(payload.end(), {1, 1, density_unit, 0, 72, 0, 72, 0, 0});
    return Segment(0xE0, payload);
  }

  JpegBuilder& Frame(std::uint8_t code, std::uint16_t height, std::uint16_t width, std::uint8_t components) {
    std::vector<std::uint8_t> payload{8, static_cast<std::uint8_t>(height >> 8),
                                      static_cast<std::uint8_t>(height & 0xFF), static_cast<std::uint8_t>(width >> 8),
                                      static_cast<std::uint8_t>(width & 0xFF), components};
    for (std::uint8_t c = 1; c <= components; ++c) payload.insert(payload.end(), {c, 0x11, 0});
    return Segment(code, payload);
  }

  // The scan header, then bytes standing for the compressed data.
  JpegBuilder& Scan(const std::vector<std::uint8_t>& compressed) {
    Segment(0xDA, {1, 1, 0, 0, 0x3F, 0});
    return Raw(compressed);
  }

  JpegBuilder& Raw(const std::vector<std::uint8_t>& raw) {
    bytes_.insert(bytes_.end(), raw.begin(), raw.end());
    return *this;
  }

  // Pads with zero bytes so that the whole, end marker included, has at least `size` bytes.
  std::vector<std::uint8_t> Finish(std::size_t size = 250) const {
    std::vector<std::uint8_t> out = bytes_;
    if (out.size() + 2 < size) out.resize(size - 2, 0);
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
  }

  std::string FinishAsText(std::size_t size = 250) const {
    const std::vector<std::uint8_t> out = Finish(size);
    return std::string(out.begin(), out.end());
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace testing_support
