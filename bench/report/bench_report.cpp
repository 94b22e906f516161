// Producing the sales list from a filled window, from the click to the closed file, for
// 1,000 and 10,000 entries. The window is stood in for by its interface, so only the
// report and the writer are timed. Peak memory is the process's high-water mark.

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/app_folder.h"
#include "platform/launcher.h"
#include "platform/messages.h"
#include "report/sales_list_report.h"

namespace {

struct FilledWindow : report::SalesListSource {
  std::vector<std::string> entries;
  std::string NameCompany() const override { return "Acme Tarantulas"; }
  std::string ListDateCaption() const override { return "List date: \r\n16/12/2026"; }
  std::string Website() const override { return "www.acme.example"; }
  std::string Email() const override { return "sales@acme.example"; }
  int FinalEntryCount() const override { return static_cast<int>(entries.size()); }
  std::string FinalEntry(int index) const override { return entries[static_cast<std::size_t>(index)]; }
  void SelectFinalEntry(int) override {}
  std::string Shipping() const override { return "Europe"; }
  std::string ShippingCostHot() const override { return "20"; }
  std::string ShippingCostCold() const override { return "35"; }
  std::string Currency() const override { return "EUR"; }
  bool RefundSelected() const override { return true; }
  bool ShipNewSelected() const override { return false; }
  bool NotApplicableSelected() const override { return false; }
};

void ProduceList(benchmark::State& state) {
  namespace fs = std::filesystem;
  const std::string folder = platform::ApplicationFolder();  // the build tree, with Fonts and Images
  platform::SetLauncher([](const std::vector<std::string>&, platform::WindowStyle) { return true; });
  platform::SetMessageHandler([](const std::string&, const std::string&, platform::MessageIcon) {});
  FilledWindow window;
  for (long i = 0; i < state.range(0); ++i)
    window.entries.push_back("Brachypelma smithi | Female | Adult | " + std::to_string(i + 1) +
                             " Available | Captive Bred | Body size: 5.0cm | 40 EUR");
  for (auto _ : state) report::ProduceSalesList(window, folder);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["pages"] = static_cast<double>((state.range(0) + 1) / 49 + 2);
  state.counters["file_MB"] =
      static_cast<double>(fs::file_size(fs::path(folder) / "T-List.pdf")) / (1024.0 * 1024.0);
}

BENCHMARK(ProduceList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
