#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace t406::bench {

/// The console report, followed by the ratios that state the speed goals: within each
/// family ("name/size"), the largest size's time over the smallest's; and at each size,
/// every other family's time over the first family's. All from the same run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  // family -> size -> real time per iteration, in the family's time unit
  std::map<std::string, std::map<long, double>> times_;
  std::vector<std::string> families_;
};

}  // namespace t406::bench
