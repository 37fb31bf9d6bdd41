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

// Initialises Google Benchmark with the command line, runs every benchmark and prints the ratios.
int RunWithRatios(int argc, char** argv, std::vector<RatioReporter::Ratio> ratios);

}  // namespace bench
