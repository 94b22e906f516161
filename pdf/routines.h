#pragma once

// Text and number routines shared by every part of the writer. Numbers written into the
// file never depend on the process locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pdf/writer.h"

namespace qox {

inline constexpr const char* kVersion = "qoxPDF 1.0";
inline constexpr const char* kLineBreak = "\r\n";

// Fixed decimals, "." as separator, halves rounded away from zero on the value's
// 15-significant-digit decimal form, at least one integer digit, no thousands separator.
std::string FormatDecimal(double value, int decimals);

// The general form: up to 15 significant digits, no trailing zeros, no exponent.
std::string FormatGeneral(double value);

// The general form as a number of the file: a whole number beyond the 32-bit integers that
// PDF readers hold gets a final "." (a real, "4294967296."), so no reader overflows on it.
std::string FormatFileNumber(double value);

// Left-pads with "0" to ten characters; longer texts come back unchanged.
std::string PadOffset(const std::string& text);

// Rounds to the nearest whole number, halves to even.
double RoundHalfEven(double value);

// Rounds half to even into a 16-bit integer; throws std::overflow_error naming `what`
// when the value does not fit.
std::int16_t ToInt16(double value, const char* what);

// Checked 16-bit counter step: throws std::overflow_error naming `what` past 32767.
void Increment16(std::int16_t& counter, const char* what);

// Occurrences of `find` in `text`, overlapping ones included; 0 for an empty `find`.
std::int16_t CountSubstring(std::string_view text, std::string_view find);

// Escapes "\" and then "(" and ")" for a PDF literal string, each once.
std::string EscapeLiteral(std::string_view text);

// Colours. ParseHtmlColor reads the last six characters as three hexadecimal pairs and
// gives nothing when they are not hexadecimal digits.
std::optional<RGBColor> ParseHtmlColor(const std::string& text);
RGBColor LongToRGB(std::int32_t value);
std::string ColorOperator(const RGBColor& colour, const std::string& kind);

// The writer's modal error message: the title is the subject followed by the version text.
void ShowWriterError(const std::string& prompt, const std::string& title_subject);

// The decimal text of a whole number.
std::string Decimal(long long value);

}  // namespace qox
