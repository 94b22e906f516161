/*
 * Turns colour values given as hexadecimal text, number arrays or packed integers into PDF colour
 * operator strings, and turns alignment and border codes into the letters the writer keeps.
 * ColorFromValue picks a path by the variant's held type, builds an RGBColor through
 * ParseHtmlColor or LongToRGB, and hands it to ColorOperator. On any refusal it shows a message
 * and yields the black operator of the same kind. The three colour setters store its result in
 * TextColorOp, LineColorOp and DrawColorOp, which the getters return and the drawing code appends
 * to page content as it stands.
 */
#include <cmath>
#include <string>

#include "pdf/routines.h"
#include "pdf/writer.h"

namespace qox {

// Only the last six characters count, because the text is padded on the left with six zeros first:
// "#FF8000" gives "FF8000" and 255, 128, 0. A shorter text such as "#ABC" leaves "00#ABC", and its
// "#" fails the digit test. Each pair is read as two hexadecimal digits, upper or lower case.
std::optional<RGBColor> ParseHtmlColor(const std::string& text) {
  std::string padded = "000000" + text;
  std::string six = padded.substr(padded.size() - 6);
  int parts[3];
  for (int i = 0; i < 3; ++i) {
    int value = 0;
    for (char c : six.substr(static_cast<std::size_t>(i) * 2, 2)) {
      int digit = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    parts[i] = value;
  }
  return RGBColor{static_cast<std::int16_t>(parts[0]), static_cast<std::int16_t>(parts[1]),
                  static_cast<std::int16_t>(parts[2])};
}

// Splits a value built as blue x 65536 + green x 256 + red. For 33023, blue is floor(33023 /
// 65536) = 0, green is floor(33023 / 256) = 128 and red is 33023 - 32768 = 255. Within 0 to
// 16777215 each part falls in 0 to 255.
RGBColor LongToRGB(std::int32_t value) {
  std::int32_t blue = static_cast<std::int32_t>(std::floor(value / 65536.0));
  std::int32_t green = static_cast<std::int32_t>(std::floor((value - blue * 65536.0) / 256.0));
  std::int32_t red = value - blue * 65536 - green * 256;
  return RGBColor{static_cast<std::int16_t>(red), static_cast<std::int16_t>(green), static_cast<std::int16_t>(blue)};
}

// TEXT and BORDER give the non-stroking "rg" operator and LINE gives the stroking "RG"; any other
// kind gives an empty string. Each component is divided by 255 and written to three places, so 128
// becomes about 0.502.
std::string ColorOperator(const RGBColor& colour, const std::string& kind) {
  std::string op = kind == "TEXT" || kind == "BORDER" ? " rg" : kind == "LINE" ? " RG" : "";
  if (op.empty()) return {};
  return FormatDecimal(colour.Red / 255.0, 3) + " " + FormatDecimal(colour.Green / 255.0, 3) + " " +
         FormatDecimal(colour.Blue / 255.0, 3) + op;
}

}  // namespace qox

namespace {

// Renders the refused value for the error message: an empty variant as nothing, numbers as text
// and an array as "(a, b, c)".
std::string ValueText(const qoxVariant& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::int16_t v) const { return qox::Decimal(v); }
    std::string operator()(std::int32_t v) const { return qox::Decimal(v); }
    std::string operator()(double v) const { return qox::FormatGeneral(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const std::vector<double>& v) const {
      std::string text = "(";
      for (std::size_t i = 0; i < v.size(); ++i) text += (i ? ", " : "") + qox::FormatGeneral(v[i]);
      return text + ")";
    }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace

// Arrays take their first three elements, texts must start with "#" and end in six
// hexadecimal digits, numbers are Windows colour values (blue x 65536 + green x 256 + red).
// A text without "#", an unreadable hexadecimal text, a number outside 0 to 16777215 and an
// array shorter than three are refused with the setter's message, and black is used.
std::string qoxPDF::ColorFromValue(const qoxVariant& gColor, const std::string& kind, const std::string& title,
                                   const std::string& prompt_head, const std::string& prompt_tail) {
  // Shows the setter's message with the refused value, then returns black in the operator form of
  // the requested kind.
  auto refuse = [&] {
    qox::ShowWriterError(prompt_head + ValueText(gColor) + "." + qox::kLineBreak + prompt_tail, title);
    return qox::ColorOperator(qox::LongToRGB(0), kind);
  };
  RGBColor colour;
  if (const auto* array = std::get_if<std::vector<double>>(&gColor)) {
    if (array->size() < 3) return refuse();
    // Every element is checked, not only the first three, so a NaN in fourth place still refuses
    // the array. The 32767 bound keeps each rounded value inside std::int16_t.
    for (double component : *array)
      if (!std::isfinite(component) || std::fabs(component) > 32767) return refuse();
    colour = {static_cast<std::int16_t>(qox::RoundHalfEven((*array)[0])),
              static_cast<std::int16_t>(qox::RoundHalfEven((*array)[1])),
              static_cast<std::int16_t>(qox::RoundHalfEven((*array)[2]))};
  } else if (const auto* text = std::get_if<std::string>(&gColor)) {
    // Only text that starts with "#" reaches the parser; "FF8000" without it is refused even
    // though the parser alone would read it.
    if (text->empty() || text->front() != '#') return refuse();
    auto parsed = qox::ParseHtmlColor(*text);
    if (!parsed) return refuse();
    colour = *parsed;
  } else {
    // An integer of either width is used as given and a double is floored, so 255.9 counts as 255.
    // An empty variant also reaches this branch with 0, so it yields black with no message.
    double number = 0;
    if (const auto* v16 = std::get_if<std::int16_t>(&gColor)) number = *v16;
    if (const auto* v32 = std::get_if<std::int32_t>(&gColor)) number = *v32;
    if (const auto* real = std::get_if<double>(&gColor)) number = std::floor(*real);
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(number >= 0 && number <= 16777215)) return refuse();
    colour = qox::LongToRGB(static_cast<std::int32_t>(number));
  }
  return qox::ColorOperator(colour, kind);
}

void qoxPDF::PDFSetTextColor(const qoxVariant& gColor) {
  TextColorOp = ColorFromValue(gColor, "TEXT", "Text Color ", "Invalid HTMl color set", "Set color to  black.");
}

void qoxPDF::PDFSetLineColor(const qoxVariant& gColor) {
  LineColorOp = ColorFromValue(gColor, "LINE", "Line Color - ", "Invalid line color set ", "Setting line color to black.");
}

void qoxPDF::PDFSetDrawColor(const qoxVariant& gColor) {
  DrawColorOp = ColorFromValue(gColor, "BORDER", "Draw Color - ", "Invalid Draw Color set ", "Using black.");
}

std::string qoxPDF::PDFGetTextColor() const { return TextColorOp; }
std::string qoxPDF::PDFGetLineColor() const { return LineColorOp; }
std::string qoxPDF::PDFGetDrawColor() const { return DrawColorOp; }

void qoxPDF::PDFSetAlignement(std::int32_t gAlignement) {
  switch (gAlignement) {
    case 0: Alignment = "C"; break;
    case 1: Alignment = "L"; break;
    case 2: Alignment = "R"; break;
    case 3: Alignment = "FJ"; break;
    default:
      qox::ShowWriterError("Invalid alignment set. : " + qox::Decimal(gAlignement) + "." + qox::kLineBreak +
                               "Using left alignment.",
                           "Alignment - ");
      Alignment = "L";
  }
}

// FJ has no name of its own and reads back as Left, as does any other stored letter.
std::string qoxPDF::PDFGetAlignement() const {
  if (Alignment == "C") return "Center";
  if (Alignment == "R") return "Right";
  return "Left";
}

void qoxPDF::PDFSetBorder(std::int32_t gBorder) {
  // Cleared first so that letters from an earlier call never carry over into the digit scan below.
  Border.clear();
  switch (gBorder) {
    case 0: Border = "0"; return;
    case 1: Border = "1"; return;
    case 2: Border = "T"; return;
    case 3: Border = "B"; return;
    case 4: Border = "L"; return;
    case 5: Border = "R"; return;
    default: break;
  }
  // Numbers other than 0 to 5 are read digit by digit, and the letters always come in the order L,
  // R, T, B whatever the digit order. For example, 245 gives "LRT" and 32 gives "TB", while a
  // number with none of the digits 2 to 5, such as 16, leaves Border empty.
  std::string digits = qox::Decimal(gBorder);
  if (digits.find('4') != std::string::npos) Border += "L";
  if (digits.find('5') != std::string::npos) Border += "R";
  if (digits.find('2') != std::string::npos) Border += "T";
  if (digits.find('3') != std::string::npos) Border += "B";
}

void qoxPDF::PDFSetFill(bool bFill) { Fill = bFill; }
