/*
 * Checks the structure of a written PDF file byte by byte, without any outside tool.
 * StructureProblems checks the header and end lines, follows startxref to a single cross-reference
 * subsection, and maps each object number to an offset it has checked. It then reads each mapped
 * object with ReadObjectHead, which drives the Lexer over the object's body up to stream or
 * endobj. Tokens are string_views into the caller's bytes, so those bytes must outlive them.
 * Problems from every stage are gathered as lines of text; only a missing startxref, a wrong xref
 * position or a bad subsection header end the check early.
 */
#include "tests/support/pdf_structure.h"

#include <charconv>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

namespace testing_support {
namespace {

bool IsWhite(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\0'; }

bool IsDelimiter(char c) {
  switch (c) {
    case '(': case ')': case '<': case '>': case '[': case ']': case '{': case '}': case '/': case '%':
      return true;
    default:
      return false;
  }
}

// The position is checked against the size first, because std::string::compare throws when pos is
// past the end; a text longer than what is left gives false.
bool StartsAt(const std::string& bytes, std::size_t pos, std::string_view text) {
  return pos <= bytes.size() && bytes.size() - pos >= text.size() && bytes.compare(pos, text.size(), text) == 0;
}

// A whole number that is the entire token, as in "12" but not "12.5" or "12a".
bool WholeNumber(std::string_view text, long long& value) {
  if (text.empty()) return false;
  // from_chars takes an optional minus but no plus, so "+5" is refused, and a value beyond long
  // long sets an error code; end must reach the token's end, so "12a" stops at 'a' and fails.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

// A PDF number: an optional sign, digits and at most one decimal point, at least one digit.
bool IsNumber(std::string_view text) {
  // A lone sign or "." has no digit and is refused; "1." and ".5" are accepted, and "1.2.3" fails
  // at the second point.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  bool digit = false, point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// A whole number beyond the 32-bit integers that PDF readers hold: they overflow on it.
bool OutsideIntegerRange(std::string_view text) {
  // Only integers count, so decimals are never flagged. The plus is dropped because from_chars
  // refuses it, and a value too large even for long long sets ec, which counts as outside:
  // "2147483648" is outside, "-2147483648" is not.
  if (!IsNumber(text) || text.find('.') != std::string_view::npos) return false;
  if (text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec != std::errc{} || value > 2147483647LL || value < -2147483648LL;
}

// End marks a used-up range or a string that never closed; Other covers brackets, dictionary
// delimiters and a stray ')'.
enum class Kind { End, Name, Word, String, Other };

struct Token {
  Kind kind = Kind::End;
  std::string_view text;
  std::size_t end = 0;  // the position just past the token
};

// Splits a range of the file into PDF tokens. Literal strings are read with their escapes
// and nested parentheses; one that never closes, and a ")" outside every string, are noted
// as problems, since either means a string ended early or ran on into what follows.
class Lexer {
 public:
  Lexer(const std::string& bytes, std::size_t pos, std::size_t end) : bytes_(bytes), pos_(pos), end_(end) {}

  std::size_t pos() const { return pos_; }
  const std::string& problems() const { return problems_; }

  Token Next() {
    const std::string& b = bytes_;
    // A comment runs up to its CR or LF, and the next pass of the loop takes that byte as white
    // space.
    while (pos_ < end_) {
      if (IsWhite(b[pos_])) {
        ++pos_;
      } else if (b[pos_] == '%') {
        while (pos_ < end_ && b[pos_] != '\r' && b[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
    if (pos_ >= end_) return {Kind::End, {}, pos_};
    const std::size_t start = pos_;
    const char c = b[pos_];
    if (c == '(') {
      // depth starts at 0 because the loop begins on the opening '(' itself; for "(a(b)c)" depth
      // goes 1, 2, 1, 0, and the token ends after the last ')'.
      int depth = 0;
      for (std::size_t i = pos_; i < end_; ++i) {
        if (b[i] == '\\') {
          // Skipping the byte after a backslash keeps "\)" and "\(" from changing the depth; if
          // the backslash is the last byte, i passes end_ and the loop simply ends.
          ++i;  // the escaped byte, whatever it is
        } else if (b[i] == '(') {
          ++depth;
        } else if (b[i] == ')' && --depth == 0) {
          pos_ = i + 1;
          return Make(Kind::String, start);
        }
      }
      Note("a literal string at " + std::to_string(start) + " never closes: its parentheses do not balance");
      // Moving to end_ and returning End makes every caller's loop stop, so no tokens after an
      // unclosed string are read.
      pos_ = end_;
      return {Kind::End, {}, pos_};
    }
    if (c == ')') {
      Note("a ')' at " + std::to_string(start) + " stands outside every literal string");
      ++pos_;
      return Make(Kind::Other, start);
    }
    if (c == '<' || c == '>') {
      // A doubled '<' or '>' is a dictionary delimiter; it is tested before the hexadecimal case
      // so that "<<" is not read as a string.
      if (pos_ + 1 < end_ && b[pos_ + 1] == c) {
        pos_ += 2;
        return Make(Kind::Other, start);
      }
      if (c == '<') {
        // The search runs over the whole file, so a '>' found at or past end_ counts the same as
        // none.
        std::size_t close = b.find('>', pos_);
        if (close == std::string::npos || close >= end_) {
          Note("a hexadecimal string at " + std::to_string(start) + " never closes");
          pos_ = end_;
          return {Kind::End, {}, pos_};
        }
        pos_ = close + 1;
        return Make(Kind::String, start);
      }
      ++pos_;
      return Make(Kind::Other, start);
    }
    if (c == '[' || c == ']' || c == '{' || c == '}') {
      ++pos_;
      return Make(Kind::Other, start);
    }
    // A name keeps its '/'. The word loop stops at white space or any delimiter, so "/Type/Page"
    // gives two names. A word always has at least one byte, since c here is neither white nor a
    // delimiter.
    if (c == '/') ++pos_;
    while (pos_ < end_ && !IsWhite(b[pos_]) && !IsDelimiter(b[pos_])) ++pos_;
    return Make(c == '/' ? Kind::Name : Kind::Word, start);
  }

 private:
  Token Make(Kind kind, std::size_t start) const {
    // The text views bytes_ rather than copying it, so it stays valid only while the caller's
    // string lives unchanged.
    return {kind, std::string_view(bytes_).substr(start, pos_ - start), pos_};
  }
  // Each problem ends with a newline; StructureProblems relies on that when it splits the problems
  // into lines.
  void Note(const std::string& problem) { problems_ += problem + "\n"; }

  const std::string& bytes_;
  std::size_t pos_;
  std::size_t end_;
  std::string problems_;
};

// The tokens of an object from its "N 0 obj" line up to "stream" or "endobj".
struct ObjectHead {
  std::vector<Token> tokens;  // the object's body, without "N 0 obj"
  bool has_stream = false;
  bool has_endobj = false;
  std::size_t after = 0;  // just past "stream" or "endobj"
  std::string problems;
};

ObjectHead ReadObjectHead(const std::string& bytes, std::size_t at) {
  ObjectHead head;
  Lexer lexer(bytes, at, bytes.size());
  // These three tokens are dropped unchecked; StructureProblems calls this only at offsets where
  // "N 0 obj" has already been matched.
  for (int i = 0; i < 3; ++i) lexer.Next();  // "N", "0", "obj": checked by the caller
  // The loop stops at stream or endobj, at the next object's "obj" when endobj is missing, or when
  // the range ends or a string never closes.
  for (Token token = lexer.Next(); token.kind != Kind::End; token = lexer.Next()) {
    if (token.kind == Kind::Word && (token.text == "stream" || token.text == "endobj")) {
      head.has_stream = token.text == "stream";
      head.has_endobj = !head.has_stream;
      head.after = token.end;
      break;
    }
    if (token.kind == Kind::Word && token.text == "obj") break;  // ran into the next object
    // Outside streams only objects stand: numbers, true, false, null and the R of a
    // reference are the only bare words, and braces have no place at all.
    if ((token.kind == Kind::Word && !IsNumber(token.text) && token.text != "true" && token.text != "false" &&
         token.text != "null" && token.text != "R") ||
        token.text == "{" || token.text == "}")
      head.problems += "the token '" + std::string(token.text.substr(0, 40)) + "' at " + std::to_string(token.end - token.text.size()) +
                       " is no part of an object\n";
    if (token.kind == Kind::Word && OutsideIntegerRange(token.text))
      head.problems += "the integer " + std::string(token.text.substr(0, 40)) + " is beyond what readers hold\n";
    // Every token is kept, whether it caused a problem or not, so the reference and key checks
    // still see the whole body.
    head.tokens.push_back(token);
  }
  // The lexer's notes come after the token problems, so an unclosed string is reported last.
  head.problems += lexer.problems();
  return head;
}

// The value after a key of a dictionary's tokens: a number, or a reference "N 0 R".
struct KeyValue {
  bool found = false;
  long long number = 0;
  bool reference = false;
};

// Only the first use of the key counts. "/Length 5 0 R" gives found, number 5 and reference;
// "/Length 42" gives 42 without reference; "/Root /Catalog" gives found false, since a name is no
// whole number.
KeyValue ValueOf(const std::vector<Token>& tokens, std::string_view key) {
  KeyValue value;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].kind != Kind::Name || tokens[i].text != key) continue;
    value.found = WholeNumber(tokens[i + 1].text, value.number);
    long long generation = 0;
    value.reference = value.found && i + 3 < tokens.size() && WholeNumber(tokens[i + 2].text, generation) &&
                      tokens[i + 3].kind == Kind::Word && tokens[i + 3].text == "R";
    return value;
  }
  return value;
}

bool HasName(const std::vector<Token>& tokens, std::string_view name) {
  for (const Token& token : tokens)
    if (token.kind == Kind::Name && token.text == name) return true;
  return false;
}

// Every "N G R" of the tokens must name an object of the cross-reference table.
void CheckReferences(const std::vector<Token>& tokens, const std::map<long long, std::size_t>& object_at,
                     const std::string& where, std::ostringstream& problems) {
  // Every run of number, number, R is taken as a reference. Only the object number is looked up;
  // the generation may be any whole number. Tokens "3 0 R" with no object 3 in the table give one
  // problem.
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    long long number = 0, generation = 0;
    if (tokens[i + 2].kind == Kind::Word && tokens[i + 2].text == "R" && WholeNumber(tokens[i].text, number) &&
        WholeNumber(tokens[i + 1].text, generation) && !object_at.count(number))
      problems << where << " refers to object " << number << ", which the cross-reference table does not hold\n";
  }
}

}  // namespace

std::string StructureProblems(const std::string& bytes) {
  std::ostringstream problems;
  // The header must be exactly this version with a CR LF; anything else is reported, but the check
  // goes on.
  if (!StartsAt(bytes, 0, "%PDF-1.3\r\n")) problems << "no %PDF-1.3 header line\n";
  const std::string tail = "\r\n%%EOF\r\n";
  if (bytes.size() < tail.size() || bytes.compare(bytes.size() - tail.size(), tail.size(), tail) != 0)
    problems << "the file does not end with %%EOF\n";

  // The last startxref in the file counts; 11 is the length of "startxref\r\n", so the lexer
  // starts on the offset that follows it.
  std::size_t sx = bytes.rfind("startxref\r\n");
  long long xref_at = -1;
  if (sx != std::string::npos) {
    Lexer lexer(bytes, sx + 11, bytes.size());
    if (!WholeNumber(lexer.Next().text, xref_at)) xref_at = -1;
  }
  if (sx == std::string::npos || xref_at < 0) {
    problems << "no startxref\n";
    return problems.str();
  }
  // xref_at is known to be non-negative here, and StartsAt refuses an offset past the file's end.
  if (!StartsAt(bytes, static_cast<std::size_t>(xref_at), "xref\r\n")) {
    problems << "startxref " << xref_at << " does not point at xref\n";
    return problems.str();
  }
  std::size_t pos = static_cast<std::size_t>(xref_at) + 6;
  long long first = -1, count = 0;
  {
    Lexer lexer(bytes, pos, bytes.size());
    Token first_token = lexer.Next();
    Token count_token = lexer.Next();
    // Only one subsection is accepted. It must start at object 0, hold at least the free entry,
    // and end its line with CR LF right after the count.
    if (!WholeNumber(first_token.text, first) || !WholeNumber(count_token.text, count) || first != 0 || count < 1 ||
        !StartsAt(bytes, count_token.end, "\r\n")) {
      problems << "bad xref subsection header\n";
      return problems.str();
    }
    pos = count_token.end + 2;
  }

  std::map<long long, std::size_t> object_at;
  bool table_complete = true;
  for (long long n = 0; n < count; ++n) {
    // Entries are fixed at 20 bytes: a 10-digit offset, with bytes 18 and 19 being CR LF. With pos
    // at 100, entry 3 starts at 160.
    std::size_t entry = pos + static_cast<std::size_t>(n) * 20;
    if (entry + 20 > bytes.size()) {
      problems << "xref entry " << n << " runs past the end\n";
      table_complete = false;
      break;
    }
    long long offset = -1;
    std::string_view line = std::string_view(bytes).substr(entry, 20);
    if (!WholeNumber(line.substr(0, 10), offset) || line.substr(18) != "\r\n") {
      problems << "xref entry " << n << " is not a 20-byte entry\n";
      continue;
    }
    // Entry 0 heads the free list and points at no object, so only its form is checked.
    if (n == 0) continue;
    std::string head = std::to_string(n) + " 0 obj\r\n";
    // Only entries that point at their own "N 0 obj" line enter object_at. A wrong entry is
    // reported here, its object is not read later, and references to it are reported as missing.
    if (offset < 0 || !StartsAt(bytes, static_cast<std::size_t>(offset), head))
      problems << "xref entry " << n << " (" << offset << ") does not point at '" << n << " 0 obj'\n";
    else
      object_at[n] = static_cast<std::size_t>(offset);
  }

  // The trailer: its size is the table's, its root an object of the table.
  if (table_complete) {
    // The trailer must follow the last entry directly. When an entry ran past the end, the
    // trailer's place is unknown and this check is skipped.
    std::size_t trailer = pos + static_cast<std::size_t>(count) * 20;
    if (!StartsAt(bytes, trailer, "trailer\r\n")) {
      problems << "no trailer after the cross-reference table\n";
    } else {
      std::vector<Token> tokens;
      // The lexer stops at startxref, so only the trailer dictionary is read; 9 is the length of
      // "trailer\r\n".
      Lexer lexer(bytes, trailer + 9, sx);
      for (Token token = lexer.Next(); token.kind != Kind::End; token = lexer.Next()) tokens.push_back(token);
      problems << lexer.problems();
      KeyValue size = ValueOf(tokens, "/Size");
      // /Size must equal the entry count, including entry 0: a header of "0 7" needs /Size 7.
      if (!size.found || size.number != count)
        problems << "the trailer's /Size is not the " << count << " entries of the table\n";
      KeyValue root = ValueOf(tokens, "/Root");
      if (!root.reference || !object_at.count(root.number)) problems << "the trailer's /Root names no object\n";
    }
  }

  // Objects are checked in number order, since object_at is a std::map.
  for (const auto& [number, at] : object_at) {
    const std::string where = "object " + std::to_string(number);
    ObjectHead head = ReadObjectHead(bytes, at);
    // Each line of the head's problems gets the object's prefix; find always succeeds because
    // every problem ends with a newline.
    for (std::size_t at_line = 0; at_line < head.problems.size();) {
      const std::size_t end = head.problems.find('\n', at_line);
      problems << where << ": " << head.problems.substr(at_line, end - at_line) << "\n";
      at_line = end + 1;
    }
    CheckReferences(head.tokens, object_at, where, problems);
    if (!head.has_stream) {
      if (!head.has_endobj) problems << where << " does not end with endobj\n";
      continue;
    }

    // Streams: compare /Length with the bytes between "stream" and "endstream".
    std::size_t data = head.after;
    // The data start after a CR LF or a lone LF. With neither, data stays just past the keyword,
    // and the length check still runs from there.
    if (StartsAt(bytes, data, "\r\n"))
      data += 2;
    else if (StartsAt(bytes, data, "\n"))
      data += 1;
    else
      problems << where << ": the stream keyword is not followed by a line end\n";
    KeyValue length = ValueOf(head.tokens, "/Length");
    if (!length.found) {
      problems << where << " has a stream without /Length\n";
      continue;
    }
    // An indirect length is read from its own object, which must hold exactly one whole number and
    // end with endobj; that number then replaces the object number in length.number.
    if (length.reference) {
      auto target = object_at.find(length.number);
      if (target == object_at.end()) {
        problems << where << " names a missing length object\n";
        continue;
      }
      ObjectHead length_head = ReadObjectHead(bytes, target->second);
      if (length_head.tokens.size() != 1 || !length_head.has_endobj ||
          !WholeNumber(length_head.tokens[0].text, length.number)) {
        problems << where << ": its length object " << target->first << " holds no single number\n";
        continue;
      }
    }
    // With data at 200 and /Length 50, stop is 250, and the bytes there must begin with endstream,
    // either directly or after CR LF or LF.
    std::size_t stop = data + static_cast<std::size_t>(length.number);
    if (length.number < 0 || length.number > static_cast<long long>(bytes.size()) || stop > bytes.size() ||
        !(StartsAt(bytes, stop, "endstream") || StartsAt(bytes, stop, "\r\nendstream") ||
          StartsAt(bytes, stop, "\nendstream"))) {
      problems << where << " has a stream whose /Length " << length.number << " is wrong\n";
      continue;
    }

    // An unfiltered stream is a page's content: its strings must balance too.
    if (!HasName(head.tokens, "/Filter")) {
      // The lexer covers only the data bytes, from data up to stop, so the keywords around the
      // stream are not taken as content; filtered data is never lexed.
      Lexer content(bytes, data, stop);
      for (Token token = content.Next(); token.kind != Kind::End; token = content.Next())
        if (token.kind == Kind::Word && OutsideIntegerRange(token.text))
          problems << where << " content: the integer " << token.text.substr(0, 40) << " is beyond what readers hold\n";
      if (!content.problems().empty()) problems << where << " content: " << content.problems();
    }
    // The endstream found from stop is the one the length check matched; 9 skips that keyword, and
    // the next token must be endobj.
    Lexer after(bytes, bytes.find("endstream", stop) + 9, bytes.size());
    Token closing = after.Next();
    if (closing.kind != Kind::Word || closing.text != "endobj") problems << where << " does not end with endobj\n";
  }
  return problems.str();
}

}  // namespace testing_support
