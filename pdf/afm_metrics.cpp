/*
 * Builds a table of character widths from AFM text fed one line per call. Feed keeps its state
 * across calls: whether the metric section has begun, whether reading has stopped, and the first
 * and last codes read. Finish then copies the widths and clears every code outside that span, so
 * Feed must see the lines in file order.
 */
#include "pdf/afm_metrics.h"

#include <charconv>
#include <cmath>
#include <string>

namespace qox {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The second blank-separated part of a piece ("C 65" gives "65"), split at single blanks.
std::string_view SecondPart(std::string_view piece) {
  // A double blank ("C  65") gives an empty part, which fails to parse below, so the line is
  // skipped.
  std::size_t blank = piece.find(' ');
  if (blank == std::string_view::npos) return {};
  std::string_view rest = piece.substr(blank + 1);
  return rest.substr(0, rest.find(' '));
}

}  // namespace

bool AfmWidthReader::Feed(std::string_view line) {
  if (stopped_) return false;
  if (line.find("StartCharMetrics") != std::string_view::npos) {
    in_metrics_ = true;
    return true;  // the line after it is read in its place
  }
  // A line such as "C -1 ; WX 500 ; N x ;" also stops the reading, and it does so even before
  // StartCharMetrics.
  if (line.find("EndCharMetrics") != std::string_view::npos || line.find("-1 ;") != std::string_view::npos) {
    stopped_ = true;
    return false;
  }
  if (!in_metrics_) return true;

  std::size_t semicolon = line.find(';');
  if (semicolon == std::string_view::npos) return true;
  std::string_view code_text = SecondPart(Trim(line.substr(0, semicolon)));
  std::string_view rest = line.substr(semicolon + 1);
  std::string_view width_text = SecondPart(Trim(rest.substr(0, rest.find(';'))));

  long code = 0;
  auto code_error = std::from_chars(code_text.data(), code_text.data() + code_text.size(), code).ec;
  double width = 0;
  auto width_error = std::from_chars(width_text.data(), width_text.data() + width_text.size(), width).ec;
  if (code_error != std::errc{} || width_error != std::errc{} || !std::isfinite(width)) return true;  // not a metric line

  // Widths are whole numbers, rounded down ("WX 277.5" counts as 277).
  double whole = std::floor(width);
  // Only codes 1 to 255 are stored, so entry 0 always stays 0; the size check keeps the cast
  // within std::int32_t.
  if (code >= 1 && code <= 255 && std::fabs(whole) < 1e9) widths_[static_cast<std::size_t>(code)] = static_cast<std::int32_t>(whole);
  // The span follows reading order and counts codes that were not stored, so a last code of 300
  // clears nothing above the first code.
  if (!has_metrics_) first_code_ = code;
  has_metrics_ = true;
  last_code_ = code;
  return true;
}

std::array<std::int32_t, 256> AfmWidthReader::Finish() const {
  std::array<std::int32_t, 256> widths = widths_;
  for (long c = 0; c < 256; ++c)
    if (!has_metrics_ || c < first_code_ || c > last_code_) widths[static_cast<std::size_t>(c)] = 0;
  return widths;
}

}  // namespace qox
