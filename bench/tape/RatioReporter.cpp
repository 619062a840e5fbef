#include "RatioReporter.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace t406::bench {
namespace {

// Times in nanoseconds, whatever unit a benchmark reports in.
double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
  return run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
         benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    // With repetitions, the median stands for the size; otherwise the single run does.
    const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !isMedian) continue;
    const std::string name = run.run_name.str();
    const auto slash = name.rfind('/');
    if (slash == std::string::npos) continue;
    const std::string family = name.substr(0, slash);
    const long size = std::stol(name.substr(slash + 1));
    if (std::find(families_.begin(), families_.end(), family) == families_.end()) families_.push_back(family);
    auto& sizes = times_[family];
    if (isMedian || !sizes.contains(size)) sizes[size] = Nanoseconds(run);
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  out << "\nRatios (same run):\n" << std::fixed << std::setprecision(2);
  for (const std::string& family : families_) {
    const auto& sizes = times_[family];
    if (sizes.size() < 2) continue;
    out << "  " << family << ": " << sizes.rbegin()->first << " over " << sizes.begin()->first << " = "
        << sizes.rbegin()->second / sizes.begin()->second << "x\n";
  }
  if (families_.empty()) return;
  const auto& first = times_[families_.front()];
  for (std::size_t f = 1; f < families_.size(); ++f) {
    for (const auto& [size, time] : times_[families_[f]]) {
      if (!first.contains(size)) continue;
      out << "  at " << size << ": " << families_[f] << " over " << families_.front() << " = "
          << time / first.at(size) << "x\n";
    }
  }
}

}  // namespace t406::bench
