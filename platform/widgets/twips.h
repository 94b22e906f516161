#pragma once

#include <QRect>

namespace platform {

// Window designs are laid out in twips; the screen has 15 twips to a pixel at 96 dots per inch.
constexpr int TwipsToPixels(int twips) { return (twips + 7) / 15; }

inline QRect TwipsRect(int x, int y, int width, int height) {
  return QRect(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace platform
