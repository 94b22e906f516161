/*
 * Locale-independent number formatting, checked 16-bit conversions, substring counting, PDF
 * literal escaping and the writer's error message. FormatDecimal tries FormatDecimalQuickly first
 * and, when that declines, rounds from the value's 15-significant-digit scientific text.
 * FormatGeneral falls back on FormatDecimal for values that std::to_chars would write with an
 * exponent, and FormatFileNumber builds on FormatGeneral. ToInt16 and Increment16 report
 * out-of-range values by throwing std::overflow_error instead of wrapping.
 */
#include "pdf/routines.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/messages.h"

namespace qox {

namespace {

constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// Most numbers are nowhere near a half at the rounding place: for them, rounding the
// scaled binary value gives the same digits as rounding its 15-digit decimal form.
bool FormatDecimalQuickly(double value, int decimals, std::string& out) {
  // kPowersOfTen only reaches 10^6, and scaled values from 1e12 up go to the slow path, as does
  // NaN because the comparison fails; this keeps the whole part exact in a long long.
  if (decimals > 6) return false;
  double scaled = std::fabs(value) * kPowersOfTen[decimals];
  if (!(scaled < 1e12)) return false;
  double whole = std::floor(scaled);
  double margin = std::max(1e-9, scaled * 1e-13);
  // Values within margin of a half decline. For example, 2.345 with 2 decimals scales to
  // 234.4999…, so it goes to FormatDecimal's digit path, which rounds it to 2.35.
  if (std::fabs(scaled - whole - 0.5) <= margin) return false;
  auto digits_value = static_cast<long long>(scaled - whole > 0.5 ? whole + 1 : whole);
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, digits_value).ptr;
  auto count = static_cast<int>(end - digits);
  out.clear();
  // A value that rounds to 0 gets no minus sign, so -0.001 with 2 decimals gives "0.00".
  if (value < 0 && digits_value != 0) out += '-';
  // Fewer digits than decimals are padded after "0.": 0.05 with 3 decimals gives digits "50" and
  // then "0.050". Otherwise 1.234 with 2 decimals gives "123", split into "1.23".
  if (count <= decimals) {
    out += '0';
    if (decimals > 0) {
      out += '.';
      out.append(static_cast<std::size_t>(decimals - count), '0');
      out.append(digits, end);
    }
  } else {
    out.append(digits, static_cast<std::size_t>(count - decimals));
    if (decimals > 0) {
      out += '.';
      out.append(end - decimals, end);
    }
  }
  return true;
}

}  // namespace

std::string FormatDecimal(double value, int decimals) {
  // NaN and infinities are written as 0, and negative decimals count as 0.
  if (!std::isfinite(value)) value = 0;
  if (decimals < 0) decimals = 0;
  if (std::string quick; FormatDecimalQuickly(value, decimals, quick)) return quick;
  // The value's 15 significant digits, as the writer has always rounded from them.
  char buffer[40];
  // Precision 14 in scientific form gives one digit before the point and 14 after it, as in
  // "2.34500000000000e+00".
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  std::string digits;
  std::size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  std::string_view exponent_text = text.substr(e + 1);
  if (!exponent_text.empty() && exponent_text.front() == '+') exponent_text.remove_prefix(1);
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);

  // `keep` digits of the mantissa make up value x 10^decimals; the next one decides the
  // rounding, halves going away from zero.
  int keep = exponent + 1 + decimals;
  std::string scaled;
  // A negative keep means the value is below a tenth of the last decimal's unit, so scaled stays
  // empty, which is zero. For 0.006 with 2 decimals the exponent is -3 and keep is 0: only the
  // round-up on '6' applies, and scaled becomes "1", later "0.01".
  if (keep >= 0) {
    if (keep < static_cast<int>(digits.size())) {
      bool round_up = digits[static_cast<std::size_t>(keep)] >= '5';
      scaled = digits.substr(0, static_cast<std::size_t>(keep));
      if (round_up) {
        int i = static_cast<int>(scaled.size()) - 1;
        while (i >= 0 && scaled[static_cast<std::size_t>(i)] == '9') scaled[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0)
          ++scaled[static_cast<std::size_t>(i)];
        else
          scaled.insert(scaled.begin(), '1');
      }
    } else {
      // Fewer than keep digits are filled with zeros: 1e20 with 0 decimals has keep 21 and gains
      // six zeros.
      scaled = digits + std::string(static_cast<std::size_t>(keep) - digits.size(), '0');
    }
  }
  std::size_t first = scaled.find_first_not_of('0');
  scaled = first == std::string::npos ? std::string{} : scaled.substr(first);
  bool zero = scaled.empty();
  // The padding keeps at least one digit before the point: "1" with 2 decimals becomes "001" and
  // then "0.01".
  if (scaled.size() < static_cast<std::size_t>(decimals) + 1)
    scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');
  if (decimals > 0) scaled.insert(scaled.size() - static_cast<std::size_t>(decimals), 1, '.');
  return negative && !zero ? "-" + scaled : scaled;
}

std::string FormatGeneral(double value) {
  // Zero returns early, which also keeps log10 away from 0.
  if (!std::isfinite(value) || value == 0) return "0";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, result.ptr);
  if (text.find('e') == std::string::npos) return text;
  // Outside the everyday range: fixed notation with the same 15 significant digits.
  int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  text = FormatDecimal(value, std::max(0, 14 - magnitude));
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string FormatFileNumber(double value) {
  std::string text = FormatGeneral(value);
  // For example, 4294967296 is written "4294967296."; values with a fraction already carry a
  // point.
  if (std::isfinite(value) && std::fabs(value) > 2147483647.0 && text.find('.') == std::string::npos) text += '.';
  return text;
}

std::string PadOffset(const std::string& text) {
  // For example, "1234" becomes "0000001234".
  return text.size() >= 10 ? text : std::string(10 - text.size(), '0') + text;
}

// std::nearbyint follows the current floating-point rounding mode, which by default rounds halves
// to even: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

std::int16_t ToInt16(double value, const char* what) {
  double rounded = RoundHalfEven(value);
  // NaN fails both comparisons, so it throws as well.
  if (!(rounded >= -32768.0 && rounded <= 32767.0))
    throw std::overflow_error(std::string(what) + " (" + FormatGeneral(value) +
                              ") does not fit the writer's range of -32768 to 32767.");
  return static_cast<std::int16_t>(rounded);
}

void Increment16(std::int16_t& counter, const char* what) {
  // The check comes before the step, so a call that throws leaves counter at 32767.
  if (counter >= 32767)
    throw std::overflow_error(std::string("The document is too large: ") + what + " would pass 32767.");
  ++counter;
}

std::int16_t CountSubstring(std::string_view text, std::string_view find) {
  if (find.empty()) return 0;
  std::int32_t count = 0;
  // Searching again from at + 1 counts overlaps, so "aaa" holds "aa" twice.
  for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, at + 1))
    if (++count == 32767) break;  // the count is a 16-bit number
  return static_cast<std::int16_t>(count);
}

std::string EscapeLiteral(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\\' || c == '(' || c == ')') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

void ShowWriterError(const std::string& prompt, const std::string& title_subject) {
  // The version text is appended straight after the subject, as in "Polygon - qoxPDF 1.0".
  platform::ShowMessage(prompt, platform::MessageIcon::Error, title_subject + kVersion);
}

std::string Decimal(long long value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace qox
