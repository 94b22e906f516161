#pragma once

#include <string>

namespace testing_support {

// Our own structural check of a written file: every cross-reference offset points at its
// "N 0 obj" line, startxref points at "xref", the trailer's /Size matches the table and its
// /Root names an object of it, every "N 0 R" reference names an object of the table, every
// object ends with "endobj", every stream's /Length (direct or through its length object)
// matches the bytes between "stream" and "endstream", the parentheses of every literal
// string balance, in the objects and in the unfiltered (content) streams alike, so no
// string ends early or runs on, outside streams no bare word stands that is no part of an
// object (a name cut by a blank leaves one), no integer goes beyond the 32-bit range that
// readers hold, and the file ends with "%%EOF". Returns the problems found, empty for a
// sound file. Never throws, whatever the bytes.
std::string StructureProblems(const std::string& bytes);

}  // namespace testing_support
