#include <gtest/gtest.h>

#include "platform/text_encoding.h"

namespace {

TEST(TextEncoding, Utf8ToWindows1252) {
  struct Case {
    const char* utf8;
    const char* expected;
  } cases[] = {
      {"M\xC3\xBCller & S\xC3\xB6hne (Zoo)", "M\xFCller & S\xF6hne (Zoo)"},
      {"40 \xE2\x82\xAC", "40 \x80"},                 // the euro sign has a byte of its own
      {"\xE2\x80\x9Cquoted\xE2\x80\x9D", "\x93quoted\x94"},
      {"\xE4\xB8\xAD spider \xF0\x9F\x95\xB7", "? spider ?"},  // no byte for these: "?"
      {"bad \xC3 tail", "bad ? tail"},                // truncated sequence
      {"\xC0\xAF", "?"},                               // overlong form
      {"\xED\xA0\x80", "?"},                           // a surrogate is not a character
      {"\xC2\x81", "\x81"},                            // C1 control keeps its byte
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::Utf8ToWindows1252(c.utf8), c.expected) << c.utf8;
}

TEST(TextEncoding, RoundTripsEveryByte) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(platform::Utf8ToWindows1252(platform::Windows1252ToUtf8(all)), all);
  EXPECT_EQ(platform::Windows1252ToUtf8("\x80"), "\xE2\x82\xAC");
}

}  // namespace
