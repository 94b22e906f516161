#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/writer_probe.h"

// The current page's content as its lines, each CR LF taken off.
inline std::vector<std::string> ContentLines(qoxPDF& pdf) {
  const std::string& content = qoxPDFTest::PageContent(pdf);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(content.substr(start, end - start));
  EXPECT_EQ(start, content.size()) << "content must end with a line end";
  return lines;
}
