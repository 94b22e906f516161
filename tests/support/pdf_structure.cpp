#include "tests/support/pdf_structure.h"

#include <charconv>
#include <map>
#include <sstream>
#include <vector>

namespace testing_support {
namespace {

bool ReadNumber(const std::string& bytes, std::size_t& pos, long long& value) {
  while (pos < bytes.size() && (bytes[pos] == ' ' || bytes[pos] == '\r' || bytes[pos] == '\n')) ++pos;
  auto [end, ec] = std::from_chars(bytes.data() + pos, bytes.data() + bytes.size(), value);
  if (ec != std::errc{}) return false;
  pos = static_cast<std::size_t>(end - bytes.data());
  return true;
}

bool StartsAt(const std::string& bytes, std::size_t pos, const std::string& text) {
  return pos <= bytes.size() && bytes.compare(pos, text.size(), text) == 0;
}

}  // namespace

std::string StructureProblems(const std::string& bytes) {
  std::ostringstream problems;
  if (!StartsAt(bytes, 0, "%PDF-1.3\r\n")) problems << "no %PDF-1.3 header line\n";
  const std::string tail = "\r\n%%EOF\r\n";
  if (bytes.size() < tail.size() || bytes.compare(bytes.size() - tail.size(), tail.size(), tail) != 0)
    problems << "the file does not end with %%EOF\n";

  std::size_t sx = bytes.rfind("startxref\r\n");
  long long xref_at = -1;
  std::size_t pos = sx == std::string::npos ? 0 : sx + 11;
  if (sx == std::string::npos || !ReadNumber(bytes, pos, xref_at)) {
    problems << "no startxref\n";
    return problems.str();
  }
  if (xref_at < 0 || !StartsAt(bytes, static_cast<std::size_t>(xref_at), "xref\r\n")) {
    problems << "startxref " << xref_at << " does not point at xref\n";
    return problems.str();
  }
  pos = static_cast<std::size_t>(xref_at) + 6;
  long long first = 0, count = 0;
  if (!ReadNumber(bytes, pos, first) || !ReadNumber(bytes, pos, count) || first != 0 || count < 1) {
    problems << "bad xref subsection header\n";
    return problems.str();
  }
  pos += 2;  // line end
  std::map<long long, std::size_t> object_at;
  for (long long n = 0; n < count; ++n) {
    std::size_t entry = pos + static_cast<std::size_t>(n) * 20;
    if (entry + 20 > bytes.size()) {
      problems << "xref entry " << n << " runs past the end\n";
      break;
    }
    long long offset = std::stoll(bytes.substr(entry, 10));
    if (n == 0) continue;
    std::string head = std::to_string(n) + " 0 obj\r\n";
    if (!StartsAt(bytes, static_cast<std::size_t>(offset), head))
      problems << "xref entry " << n << " (" << offset << ") does not point at '" << n << " 0 obj'\n";
    else
      object_at[n] = static_cast<std::size_t>(offset);
  }

  // Streams: compare /Length with the bytes between "stream" and "endstream".
  for (const auto& [number, at] : object_at) {
    std::size_t end = bytes.find("endobj", at);
    std::size_t stream = bytes.find("\r\nstream\r\n", at);
    if (stream == std::string::npos || stream > end) continue;
    std::size_t data = stream + 10;
    std::size_t length_key = bytes.find("/Length ", at);
    if (length_key == std::string::npos || length_key > stream) {
      problems << "object " << number << " has a stream without /Length\n";
      continue;
    }
    std::size_t p = length_key + 8;
    long long length = -1, ref_gen = -1;
    ReadNumber(bytes, p, length);
    std::size_t after = p;
    if (ReadNumber(bytes, after, ref_gen) && StartsAt(bytes, after, " R")) {
      auto target = object_at.find(length);
      if (target == object_at.end()) {
        problems << "object " << number << " names a missing length object\n";
        continue;
      }
      std::size_t q = target->second + std::to_string(length).size() + 8;
      ReadNumber(bytes, q, length);
    }
    std::size_t stop = data + static_cast<std::size_t>(length);
    if (length < 0 || stop > bytes.size() ||
        !(StartsAt(bytes, stop, "endstream") || StartsAt(bytes, stop, "\r\nendstream")))
      problems << "object " << number << " has a stream whose /Length " << length << " is wrong\n";
  }
  return problems.str();
}

}  // namespace testing_support
