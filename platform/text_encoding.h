#pragma once

#include <string>
#include <string_view>

namespace platform {

// The writer keeps text as 8-bit Windows-1252. Characters Windows-1252 has (accents, the
// euro sign...) become their byte; every other character, and every malformed UTF-8
// sequence, becomes "?".
std::string Utf8ToWindows1252(std::string_view utf8);

// Back to UTF-8, for showing writer texts in the window. The five bytes Windows-1252 leaves
// undefined map to the C1 control characters of the same value.
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace platform
