#pragma once

#include <string>

namespace testing_support {

// Our own structural check of a written file: every cross-reference offset points at its
// "N 0 obj" line, startxref points at "xref", every stream's /Length (direct or through
// its length object) matches the bytes between "stream" and "endstream", and the file ends
// with "%%EOF". Returns the problems found, empty for a sound file.
std::string StructureProblems(const std::string& bytes);

}  // namespace testing_support
