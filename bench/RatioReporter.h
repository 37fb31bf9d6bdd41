#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The console report of Google Benchmark, followed by a table of ratios between runs measured in the
// same process: each ratio divides the time per iteration of one run by that of its baseline.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Ratio {
    std::string label;
    std::string measured;  // benchmark names, as printed ("BM_Bus/10")
    std::string baseline;
    // Optional: a run whose time is taken off the measured or the baseline time first, to compare
    // what one run adds over another ("10,000 sleeping routines less none") or to take a fixed cost
    // out of a baseline.
    std::string measuredLess = {};
    std::string baselineLess = {};
  };

  explicit RatioReporter(std::vector<Ratio> ratios) : _ratios(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Timing {
    double seconds = 0.0;
    double iterations = 0.0;
  };
  std::map<std::string, Timing> _timings;
  std::vector<Ratio> _ratios;
};

// Moves the program into its sandbox folders (BenchSandbox), initialises Google Benchmark with the
// command line, runs every benchmark and prints the ratios.
int RunWithRatios(int argc, char** argv, std::vector<RatioReporter::Ratio> ratios);

}  // namespace bench
