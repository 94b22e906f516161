// The libFuzzer entry of one target, chosen when the program is built: a returned problem
// is printed and ends the run, so libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problems = VELKARO_FUZZ_TARGET(data, size);
  if (!problems.empty()) {
    std::fprintf(stderr, "FUZZ PROBLEM:\n%s", problems.c_str());
    std::abort();
  }
  return 0;
}
