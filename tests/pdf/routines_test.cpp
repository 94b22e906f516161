/*
 * Checks the qox helpers the writer uses to produce PDF text: fixed-decimal and general number
 * formatting, offset padding, substring counting, literal-string escaping and range-checked 16-bit
 * conversions. The decimal cases run twice. The second run sets both C++ streams and the C library
 * to a comma decimal separator, showing that the output still uses a point.
 */
#include <clocale>
#include <cmath>
#include <locale>

#include <gtest/gtest.h>

#include "pdf/routines.h"

namespace {

// A numpunct facet with comma decimals and dot thousands grouped in threes.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

// Runs the body with the process set to a comma decimal separator, both for C++ streams
// and for the C library.
class CommaLocale {
 public:
  // std::locale::global returns the locale it replaces, which is kept for the destructor.
  // setlocale returns null when de_DE.UTF-8 is not installed, and that is recorded rather than
  // thrown.
  CommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal))) {
    c_locale_set_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~CommaLocale() {
    std::locale::global(previous_);
    // The C library is reset to "C", not to whatever was in force before.
    std::setlocale(LC_ALL, "C");
  }
  bool c_locale_set() const { return c_locale_set_; }

 private:
  std::locale previous_;
  bool c_locale_set_ = false;
};

struct DecimalCase {
  double value;
  int decimals;
  const char* expected;
};

// Halves round away from zero (0.125 → 0.13, −2.5 → −3), even where the binary value lies just
// below the half (1.005 → 1.01). A carry can add a digit (999.995 → 1000.00), and −0.001 gives
// 0.00 without a minus sign.
const DecimalCase kDecimalCases[] = {
    {1.5, 2, "1.50"},        {0.756, 2, "0.76"},     {-2, 2, "-2.00"},       {0, 2, "0.00"},
    {0.125, 2, "0.13"},      {2.5, 0, "3"},          {-2.5, 0, "-3"},        {1.005, 2, "1.01"},
    {999.995, 2, "1000.00"}, {12.6666666, 3, "12.667"}, {0.70710678, 5, "0.70711"}, {-0.001, 2, "0.00"},
    {841.89 - 90, 2, "751.89"}, {16.07, 2, "16.07"},  {1e-9, 5, "0.00000"},   {123456.5, 0, "123457"},
};

void ExpectDecimalCases() {
  for (const auto& c : kDecimalCases)
    EXPECT_EQ(qox::FormatDecimal(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
}

TEST(FormatDecimal, FixedDecimalsRoundingHalvesAwayFromZero) { ExpectDecimalCases(); }

TEST(FormatDecimal, IgnoresACommaDecimalSeparator) {
  CommaLocale comma;
  ASSERT_TRUE(comma.c_locale_set()) << "the de_DE.UTF-8 locale is missing: scripts/test generates it";
  // Confirms the C library really uses a comma, so the cases below cannot pass merely because the
  // locale is unchanged.
  ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
  ExpectDecimalCases();
  EXPECT_EQ(qox::FormatGeneral(595.28), "595.28");
}

TEST(FormatGeneral, ShortestFormWithoutExponent) {
  EXPECT_EQ(qox::FormatGeneral(595.28), "595.28");
  EXPECT_EQ(qox::FormatGeneral(841.89), "841.89");
  EXPECT_EQ(qox::FormatGeneral(612), "612");
  // 0.1 + 0.2 printing as 0.3 shows the digits stop short of full double precision; very large and
  // very small values stay in plain notation.
  EXPECT_EQ(qox::FormatGeneral(0.1 + 0.2), "0.3");
  EXPECT_EQ(qox::FormatGeneral(-12.5), "-12.5");
  EXPECT_EQ(qox::FormatGeneral(1e20), "100000000000000000000");
  EXPECT_EQ(qox::FormatGeneral(0.00001234), "0.00001234");
}

TEST(TextRoutines, PadCountAndEscape) {
  // Offsets are zero-padded to ten digits; longer ones are left unchanged.
  EXPECT_EQ(qox::PadOffset("8"), "0000000008");
  EXPECT_EQ(qox::PadOffset("12345678901"), "12345678901");
  EXPECT_EQ(qox::CountSubstring("a b c", " "), 2);
  EXPECT_EQ(qox::CountSubstring("aaaa", "aa"), 3);  // overlapping occurrences count
  EXPECT_EQ(qox::CountSubstring("", " "), 0);
  // An empty pattern counts as zero occurrences.
  EXPECT_EQ(qox::CountSubstring("abc", ""), 0);
  EXPECT_EQ(qox::EscapeLiteral("a\\b(x)"), "a\\\\b\\(x\\)");
  EXPECT_EQ(qox::EscapeLiteral("\\("), "\\\\\\(");  // each character escaped once
}

TEST(TextRoutines, SixteenBitConversionsRefuseWhatDoesNotFit) {
  // Values round half to even (2.5 → 2, 3.5 → 4); 32767.5 rounds to 32768 and is refused, as is
  // NaN.
  EXPECT_EQ(qox::ToInt16(2.5, "x"), 2);
  EXPECT_EQ(qox::ToInt16(3.5, "x"), 4);
  EXPECT_EQ(qox::ToInt16(-32768, "x"), -32768);
  EXPECT_THROW(qox::ToInt16(32767.5, "x"), std::overflow_error);
  EXPECT_THROW(qox::ToInt16(std::nan(""), "x"), std::overflow_error);
  std::int16_t counter = 32766;
  // 32766 steps to 32767, and the next step throws instead of wrapping.
  qox::Increment16(counter, "the object number");
  EXPECT_EQ(counter, 32767);
  EXPECT_THROW(qox::Increment16(counter, "the object number"), std::overflow_error);
}

}  // namespace
