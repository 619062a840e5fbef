/*
 * Prints the usual console table and gathers one time per family and size on the way, then prints
 * quotients of those times at the end. ReportRuns fills times_ and families_ batch by batch;
 * Finalize only reads what they hold, so it must come after the last batch.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace t406::bench {
namespace {

// Times in nanoseconds, whatever unit a benchmark reports in.
double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
  // A run reported as 12.5 microseconds becomes 12.5 * 1e9 / 1e6 = 12500.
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
    // "family/size", perhaps followed by "/iterations:5/real_time" and the like: the size
    // is the first part of the name that is a number.
    const std::string name = run.run_name.str();
    std::string family;
    long size = -1;
    // "TapeKeystroke/TTapeView/1000" gives family "TapeKeystroke/TTapeView" and size 1000; parts
    // after the size are not read. A number in first place counts as family, and a name without a
    // size leaves -1.
    for (std::size_t from = 0; from <= name.size() && size < 0;) {
      const std::size_t to = std::min(name.find('/', from), name.size());
      const std::string part = name.substr(from, to - from);
      if (!part.empty() && part.find_first_not_of("0123456789") == std::string::npos && !family.empty()) {
        size = std::stol(part);
      } else {
        family += (family.empty() ? "" : "/") + part;
      }
      from = to + 1;
    }
    if (size < 0) continue;
    // Kept in order of first appearance, which the sorted map would lose: the front family is the
    // divisor in Finalize.
    if (std::find(families_.begin(), families_.end(), family) == families_.end()) families_.push_back(family);
    auto& sizes = times_[family];
    // The first plain run holds the place until a median overwrites it; later plain runs change
    // nothing.
    if (isMedian || !sizes.contains(size)) sizes[size] = Nanoseconds(run);
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  // The two-decimal format stays set on the stream, so lines a derived reporter adds afterwards
  // get it too.
  out << "\nRatios (same run):\n" << std::fixed << std::setprecision(2);
  for (const std::string& family : families_) {
    const auto& sizes = times_[family];
    // A family with one size would only be divided by itself.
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
