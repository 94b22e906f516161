/*
 * Checks how colour values become PDF colour operators, and how the alignment and border codes of
 * cells are stored. SetColour sends one value through the text, line or draw setter and reads back
 * the operator its getter reports. Accepted forms must raise no message; refused ones must raise
 * exactly one error message and turn the colour black. Further cases call qox::ColorOperator and
 * qox::LongToRGB directly and read the stored alignment, border and fill through qoxPDFTest.
 */
#include <gtest/gtest.h>

#include "pdf/routines.h"
#include "pdf/writer.h"
#include "tests/support/test_files.h"
#include "tests/support/writer_probe.h"

namespace {

using testing_support::MessageRecorder;

// Sets a colour through setter 0 (text), 1 (line) or 2 (draw) and returns its operator.
std::string SetColour(qoxPDF& pdf, int setter, const qoxVariant& value) {
  if (setter == 0) pdf.PDFSetTextColor(value);
  if (setter == 1) pdf.PDFSetLineColor(value);
  if (setter == 2) pdf.PDFSetDrawColor(value);
  // Each getter matches its setter, so the same index picks both.
  return setter == 0 ? pdf.PDFGetTextColor() : setter == 1 ? pdf.PDFGetLineColor() : pdf.PDFGetDrawColor();
}

TEST(Colours, AcceptedFormsBecomeOperators) {
  struct Case {
    int setter;  // 0 text, 1 line, 2 draw
    qoxVariant value;
    const char* op;
  } cases[] = {
      {0, 255, "1.000 0.000 0.000 rg"},
      {0, 0, "0.000 0.000 0.000 rg"},
      {0, 16711680, "0.000 0.000 1.000 rg"},
      {0, 255.9, "1.000 0.000 0.000 rg"},  // rounded down
      {0, std::string("#FF8000"), "1.000 0.502 0.000 rg"},
      {0, std::string("#ff8000"), "1.000 0.502 0.000 rg"},
      {1, std::string("#00FF00"), "0.000 1.000 0.000 RG"},
      {2, std::vector<double>{255, 192, 203}, "1.000 0.753 0.796 rg"},
      {2, std::vector<double>{127.5, 0.5, 1.5}, "0.502 0.000 0.008 rg"},  // halves to even
      {1, std::int16_t{255}, "1.000 0.000 0.000 RG"},
  };
  // Integers hold red in the lowest byte, so 255 is red and 16711680 (0xFF0000) is blue.
  // Components are divided by 255 to three places, 128 / 255 giving 0.502; text and draw colours
  // use rg, the line colour RG.
  for (const auto& c : cases) {
    MessageRecorder messages;
    qoxPDF pdf;
    EXPECT_EQ(SetColour(pdf, c.setter, c.value), c.op);
    EXPECT_TRUE(messages.messages().empty()) << c.op;
  }
}

TEST(Colours, RefusedValuesShowTheSettersMessageAndGiveBlack) {
  struct Case {
    int setter;
    qoxVariant value;
    const char* prompt;
    const char* title;
    const char* op;
  } cases[] = {
      {0, std::string("red"), "Invalid HTMl color setred.\r\nSet color to  black.", "Text Color qoxPDF 1.0",
       "0.000 0.000 0.000 rg"},
      {1, std::string("blue"), "Invalid line color set blue.\r\nSetting line color to black.",
       "Line Color - qoxPDF 1.0", "0.000 0.000 0.000 RG"},
      {2, std::string("x"), "Invalid Draw Color set x.\r\nUsing black.", "Draw Color - qoxPDF 1.0",
       "0.000 0.000 0.000 rg"},
      {0, std::string("#GG0000"), "Invalid HTMl color set#GG0000.\r\nSet color to  black.", "Text Color qoxPDF 1.0",
       "0.000 0.000 0.000 rg"},
      {0, 16777216, "Invalid HTMl color set16777216.\r\nSet color to  black.", "Text Color qoxPDF 1.0",
       "0.000 0.000 0.000 rg"},
      {2, std::vector<double>{1, 2}, "Invalid Draw Color set (1, 2).\r\nUsing black.", "Draw Color - qoxPDF 1.0",
       "0.000 0.000 0.000 rg"},
  };
  // Names, bad hex digits, 16777216 (one more than 0xFFFFFF) and a list of two numbers are
  // refused. Each setter has its own title and prompt, matched character for character.
  for (const auto& c : cases) {
    MessageRecorder messages;
    qoxPDF pdf;
    EXPECT_EQ(SetColour(pdf, c.setter, c.value), c.op);
    ASSERT_EQ(messages.messages().size(), 1u) << c.prompt;
    EXPECT_EQ(messages.messages()[0].prompt, c.prompt);
    EXPECT_EQ(messages.messages()[0].title, c.title);
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
  }
}

TEST(Colours, OperatorKinds) {
  RGBColor orange{255, 128, 0};
  EXPECT_EQ(qox::ColorOperator(orange, "TEXT"), "1.000 0.502 0.000 rg");
  EXPECT_EQ(qox::ColorOperator(orange, "BORDER"), "1.000 0.502 0.000 rg");
  // Only LINE gives the stroking RG; FILL gives no operator.
  EXPECT_EQ(qox::ColorOperator(orange, "LINE"), "1.000 0.502 0.000 RG");
  EXPECT_EQ(qox::ColorOperator(orange, "FILL"), "");
  RGBColor split = qox::LongToRGB(0x123456);
  // The lowest byte, 0x56, becomes red, and the highest, 0x12, blue.
  EXPECT_EQ(split.Red, 0x56);
  EXPECT_EQ(split.Green, 0x34);
  EXPECT_EQ(split.Blue, 0x12);
}

TEST(CellSettings, AlignmentCodes) {
  struct Case {
    int code;
    const char* field;
    const char* shown;
  } cases[] = {{0, "C", "Center"}, {1, "L", "Left"}, {2, "R", "Right"}, {3, "FJ", "Left"}};
  // Code 3 stores FJ yet is shown as Left.
  for (const auto& c : cases) {
    qoxPDF pdf;
    pdf.PDFSetAlignement(c.code);
    EXPECT_EQ(qoxPDFTest::Alignment(pdf), c.field);
    EXPECT_EQ(pdf.PDFGetAlignement(), c.shown);
  }
  MessageRecorder messages;
  qoxPDF pdf;
  // A new writer shows Left before any call.
  EXPECT_EQ(pdf.PDFGetAlignement(), "Left");
  // 7 is no code, so L is stored and one error message is shown.
  pdf.PDFSetAlignement(7);
  EXPECT_EQ(qoxPDFTest::Alignment(pdf), "L");
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].prompt, "Invalid alignment set. : 7.\r\nUsing left alignment.");
  EXPECT_EQ(messages.messages()[0].title, "Alignment - qoxPDF 1.0");
}

TEST(CellSettings, BorderCodesAndDigits) {
  struct Case {
    int code;
    const char* border;
  } cases[] = {{0, "0"},     {1, "1"},     {2, "T"},     {3, "B"},  {4, "L"}, {5, "R"},  {45, "LR"},
               {2345, "LRTB"}, {5432, "LRTB"}, {23, "TB"}, {-4, "L"}, {6, ""},  {10, ""}};
  // One digit picks one edge (2 top, 3 bottom, 4 left, 5 right). Several digits give their letters
  // in the order L, R, T, B whatever their order, so 5432 and 2345 both give LRTB. The sign of -4
  // is ignored, and 6 or 10 give no edge.
  for (const auto& c : cases) {
    qoxPDF pdf;
    pdf.PDFSetBorder(c.code);
    EXPECT_EQ(qoxPDFTest::Border(pdf), c.border) << c.code;
  }
  qoxPDF pdf;
  pdf.PDFSetFill(true);
  EXPECT_TRUE(qoxPDFTest::Fill(pdf));
}

}  // namespace
