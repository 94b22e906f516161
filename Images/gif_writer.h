#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace pictures {

// A GIF89a file of one image: a 256-colour global palette, the pixels LZW-compressed.
// Any image is reduced to at most 256 colours first.
std::vector<std::uint8_t> EncodeGif(const QImage& image);

}  // namespace pictures
