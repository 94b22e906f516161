#pragma once

// Reads character widths from the lines of an AFM metric file, one line at a time, so the
// reading rules can be fed from a file or, for fuzzing, from memory.

#include <array>
#include <cstdint>
#include <string_view>

namespace qox {

class AfmWidthReader {
 public:
  // Takes the next line (without its line end). Returns false once the reading has stopped:
  // at "EndCharMetrics" or at a line holding "-1 ;", wherever it stands.
  bool Feed(std::string_view line);

  // A metric line was read before the stop.
  bool HasMetrics() const { return has_metrics_; }

  // Widths by character code 0 to 255; codes below the first and above the last code read
  // measure 0, and so do codes the file does not give.
  std::array<std::int32_t, 256> Finish() const;

 private:
  std::array<std::int32_t, 256> widths_{};
  bool in_metrics_ = false;
  bool has_metrics_ = false;
  bool stopped_ = false;
  long first_code_ = -1;
  long last_code_ = -1;
};

}  // namespace qox
