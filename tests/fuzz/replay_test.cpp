// Every committed fuzz input, seeds and regressions, run once more through its target,
// without libFuzzer: a fixed finding stays fixed. The documents that the writer target
// reports as written from these inputs must also pass qpdf --check.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/targets.h"
#include "tests/support/run_tool.h"
#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;
using velkaro_fuzz::AllTargets;

// The inputs of one target's corpus folder ("corpus" or "regression"), in name order.
std::vector<fs::path> Inputs(const std::string& corpus, const std::string& target) {
  std::vector<fs::path> inputs;
  const fs::path folder = fs::path(VELKARO_SOURCE_DIR) / "tests" / "fuzz" / corpus / target;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

std::string Bytes(const fs::path& path) { return velkaro_fuzz::ReadBytes(path.string()); }

TEST(FuzzReplay, EveryTargetHasSeeds) {
  for (const auto& target : AllTargets()) EXPECT_FALSE(Inputs("corpus", target.name).empty()) << target.name;
}

TEST(FuzzReplay, SeedsAndRegressionsRaiseNoProblem) {
  for (const auto& target : AllTargets()) {
    for (const char* corpus : {"corpus", "regression"}) {
      for (const fs::path& input : Inputs(corpus, target.name)) {
        const std::string bytes = Bytes(input);
        const std::string problems =
            target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(problems, "") << target.name << " " << corpus << "/" << input.filename().string();
      }
    }
  }
}

TEST(FuzzReplay, WrittenDocumentsPassQpdf) {
  testing_support::TempFolder folder;
  int checked = 0;
  for (const char* corpus : {"corpus", "regression"}) {
    for (const fs::path& input : Inputs(corpus, "writer")) {
      const std::string bytes = Bytes(input);
      const velkaro_fuzz::WriterRun run =
          velkaro_fuzz::RunWriter(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      for (std::size_t i = 0; i < run.documents.size(); ++i) {
        const std::string file = folder.File(input.filename().string() + "-" + std::to_string(i) + ".pdf");
        testing_support::WriteFile(file, run.documents[i]);
        EXPECT_EQ(testing_support::QpdfProblems(file), "") << corpus << "/" << input.filename().string();
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0) << "no committed writer input ends a document";
}

}  // namespace
