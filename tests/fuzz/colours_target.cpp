// Colours of all three kinds: numbers, "#" texts and arrays, through the three setters and
// the parsing routines. A refused value shows one message and gives black; an accepted one
// gives the colour it stands for, written as the operator text.

#include <cmath>
#include <cstdlib>

#include "pdf/routines.h"
#include "pdf/writer.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/targets.h"

namespace velkaro_fuzz {
namespace {

// Gives the value of one hexadecimal digit in either case, and -1 for any other character, which
// HexSix takes as a refusal.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "d.ddd d.ddd d.ddd rg": three numbers of three decimals, then the operator.
bool ReadOperator(const std::string& text, const std::string& op, double parts[3]) {
  // The text must end with op and have something before it; op starts with its own blank, so the
  // blank after the third number is op's first character.
  if (text.size() < op.size() + 1 || text.compare(text.size() - op.size(), op.size(), op) != 0) return false;
  std::size_t pos = 0;
  for (int i = 0; i < 3; ++i) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string::npos) return false;
    std::string number = text.substr(pos, end - pos);
    std::size_t dot = number.find('.');
    // A number needs exactly three digits after the dot and at least one before it, not counting
    // the minus sign: "-0.500" passes, "-.500" and "1.50" do not.
    if (dot == std::string::npos || number.size() - dot != 4 || dot == 0 || (number[0] == '-' && dot == 1)) return false;
    for (std::size_t j = 0; j < number.size(); ++j)
      if (j != dot && !(j == 0 && number[j] == '-') && (number[j] < '0' || number[j] > '9')) return false;
    parts[i] = std::strtod(number.c_str(), nullptr);
    pos = end + 1;
  }
  // After three numbers, pos is just past the blank that opens op, so the text must end op.size()
  // - 1 characters later. For "0.000 0.000 1.000 rg", pos is 18, and 18 + 3 - 1 = 20, the text's
  // length.
  return pos + op.size() - 1 == text.size();
}

// Picks one of seven kinds of value. The 32-bit kind is masked to 25 bits, so about half of those
// numbers fall above 16777215, the largest number ExpectedColour accepts.
qoxVariant ColourValue(FuzzInput& in) {
  switch (in.Byte() % 7) {
    case 0: return std::monostate{};
    case 1: return in.Raw<std::int16_t>();
    case 2: return in.Code();
    case 3: return in.Raw<std::int32_t>() & 0x1FFFFFF;
    case 4: return in.Number();
    case 5: {
      if (in.Bool()) return in.Text();
      static const char kHex[] = "0123456789abcdefABCDEFxg #";
      std::string text = in.Bool() ? "#" : "";
      // The "- 1" leaves out the array's terminating zero, so only the listed characters are
      // drawn.
      for (int i = in.Byte() % 9; i > 0; --i) text += kHex[in.Byte() % (sizeof kHex - 1)];
      return text;
    }
    default: {
      std::vector<double> array;
      // Holds 0 to 5 entries, each a byte or any Number, not-a-number and infinities included;
      // half the sizes are too short to be accepted.
      for (int i = in.Byte() % 6; i > 0; --i) array.push_back(in.Bool() ? in.Byte() : in.Number());
      return array;
    }
  }
}

// The last six characters of "000000" and the text, read as three hexadecimal pairs.
bool HexSix(const std::string& text, double rgb[3]) {
  // Six zeros are put in front and text.size() characters cut off, which leaves the last six
  // characters. "#FF8000" gives "FF8000", read as 255, 128, 0. "#f0" gives "000#f0", and its "#"
  // makes it refused.
  const std::string six = ("000000" + text).substr(text.size());
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(six[static_cast<std::size_t>(2 * i)]);
    const int low = HexDigit(six[static_cast<std::size_t>(2 * i + 1)]);
    if (high < 0 || low < 0) return false;
    rgb[i] = high * 16 + low;
  }
  return true;
}

// The red, green and blue that an accepted value stands for, or false when it is refused.
bool ExpectedColour(const qoxVariant& value, double rgb[3]) {
  // Only the first three entries are used, rounded in the current rounding mode, but every entry
  // must be finite and within 32767 either way.
  if (const auto* array = std::get_if<std::vector<double>>(&value)) {
    if (array->size() < 3) return false;
    for (double component : *array)
      if (!std::isfinite(component) || std::fabs(component) > 32767) return false;
    for (int i = 0; i < 3; ++i) rgb[i] = std::nearbyint((*array)[static_cast<std::size_t>(i)]);
    return true;
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    return !text->empty() && (*text)[0] == '#' && HexSix(*text, rgb);
  }
  // Every other kind, the empty one included, is read as a number. Empty stays 0 and is accepted
  // as black. Doubles are floored, and not-a-number fails the range test because every comparison
  // with it is false.
  double number = 0;
  if (const auto* v16 = std::get_if<std::int16_t>(&value)) number = *v16;
  if (const auto* v32 = std::get_if<std::int32_t>(&value)) number = *v32;
  if (const auto* real = std::get_if<double>(&value)) number = std::floor(*real);
  if (!(number >= 0 && number <= 16777215)) return false;
  const auto whole = static_cast<std::int64_t>(number);
  // Red is the low byte and blue the high one: 0x0080FF gives red 255, green 128, blue 0.
  rgb[0] = static_cast<double>(whole & 0xFF);
  rgb[1] = static_cast<double>((whole >> 8) & 0xFF);
  rgb[2] = static_cast<double>(whole >> 16);
  return true;
}

}  // namespace

std::string ColoursTarget(const std::uint8_t* data, std::size_t size) {
  // Called only for its effects: the counting message handler that MessageCount reads is installed
  // on the first call.
  Workspace::Get();
  FuzzInput in(data, size);
  std::string problems;
  const auto expect = [&problems](bool holds, const std::string& what) {
    if (!holds) problems += what + "\n";
  };

  // The routines on their own, over any value.
  const auto number = in.Raw<std::int32_t>();
  const RGBColor split = qox::LongToRGB(number);
  // Red and green must stay within 0..255, so a negative number must carry its sign in blue. For
  // -1 that means red 255, green 255, blue -1.
  expect(split.Red >= 0 && split.Red <= 255 && split.Green >= 0 && split.Green <= 255 &&
             static_cast<std::int64_t>(split.Blue) * 65536 + split.Green * 256 + split.Red == number,
         "LongToRGB splits " + std::to_string(number) + " into blue x 65536 + green x 256 + red");
  const std::string html = in.Text();
  // Only a successful parse is checked: what it gives must equal HexSix's reading of the same
  // text.
  if (const auto parsed = qox::ParseHtmlColor(html)) {
    double rgb[3];
    expect(HexSix(html, rgb) && parsed->Red == rgb[0] && parsed->Green == rgb[1] &&
               parsed->Blue == rgb[2],
           "ParseHtmlColor reads the last six characters as hexadecimal pairs");
  }
  // Components are any 16-bit values, negative or above 255, so only the written form of
  // ColorOperator's result is checked.
  const RGBColor any{in.Raw<std::int16_t>(), in.Raw<std::int16_t>(), in.Raw<std::int16_t>()};
  double parts[3];
  for (const char* kind : {"TEXT", "LINE", "BORDER"}) {
    const std::string op = std::string(kind) == "LINE" ? " RG" : " rg";
    expect(ReadOperator(qox::ColorOperator(any, kind), op, parts), "ColorOperator writes three decimals and " + op);
  }
  expect(qox::ColorOperator(any, "OTHER").empty(), "ColorOperator of another kind is empty");

  // The setters.
  qoxPDF pdf;
  // Each entry pairs a setter with its getter and with the operator that getter's text must end
  // with, so one loop serves all three.
  struct Setter {
    void (qoxPDF::*set)(const qoxVariant&);
    std::string (qoxPDF::*get)() const;
    const char* op;
  };
  const Setter setters[] = {{&qoxPDF::PDFSetTextColor, &qoxPDF::PDFGetTextColor, " rg"},
                            {&qoxPDF::PDFSetLineColor, &qoxPDF::PDFGetLineColor, " RG"},
                            {&qoxPDF::PDFSetDrawColor, &qoxPDF::PDFGetDrawColor, " rg"}};
  while (!in.empty()) {
    const Setter& setter = setters[in.Byte() % 3];
    const qoxVariant value = ColourValue(in);
    const long before = Workspace::MessageCount();
    // A documented failure from a setter counts as a problem, and that round's other checks are
    // skipped.
    if (!Guarded([&] { (pdf.*setter.set)(value); })) {
      expect(false, "a colour setter failed");
      continue;
    }
    const long shown = Workspace::MessageCount() - before;
    const std::string op = (pdf.*setter.get)();
    double rgb[3];
    const bool accepted = ExpectedColour(value, rgb);
    // Exactly one message for a refusal and none for an acceptance, so a refusal that is silent or
    // reported twice is caught.
    expect(shown == (accepted ? 0 : 1), "an accepted colour shows no message, a refused one shows one");
    expect(ReadOperator(op, setter.op, parts), "the colour operator '" + op + "' is three decimals and" + setter.op);
    if (accepted) {
      for (int i = 0; i < 3; ++i)
        expect(std::fabs(parts[i] - rgb[i] / 255) < 0.0005 + 1e-12, "the operator holds the colour: " + op);
    } else {
      // Black is compared as exact text, so "-0.000" or a different spacing fails.
      expect(op == std::string("0.000 0.000 0.000") + setter.op, "a refused colour gives black: " + op);
    }
  }
  return problems;
}

}  // namespace velkaro_fuzz
