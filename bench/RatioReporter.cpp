/*
 * Adds up the time of each benchmark run while the usual console report prints, then prints a
 * table that divides one run's time per iteration by another's. RunWithRatios hands the reporter
 * to Google Benchmark, which calls ReportRuns as results arrive and Finalize at the end; _timings,
 * keyed by run name, carries the sums from one to the other.
 */
#include "RatioReporter.h"

#include <cstdio>

#include "BenchSandbox.h"

namespace bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
    // Repetitions share a name and are pooled: 2 s and 4 s over 1,000 iterations each give 3 ms
    // per iteration.
    Timing& timing = _timings[run.run_name.str()];
    timing.seconds += run.real_accumulated_time;
    timing.iterations += static_cast<double>(run.iterations);
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  auto perIteration = [this](const std::string& name, double& nanoseconds) {
    auto found = _timings.find(name);
    if (found == _timings.end() || found->second.iterations == 0.0) return false;
    nanoseconds = found->second.seconds * 1e9 / found->second.iterations;
    return true;
  };
  std::printf("\n%-44s %14s %14s %9s\n", "ratio (measured / baseline)", "measured ns", "baseline ns", "ratio");
  for (const Ratio& ratio : _ratios) {
    double measured = 0.0;
    double baseline = 0.0;
    double measuredLess = 0.0;
    double baselineLess = 0.0;
    // An empty "less" name counts as found and leaves 0 to subtract; a named run without a timing,
    // such as one filtered out, turns the row into n/a.
    const bool found = perIteration(ratio.measured, measured) && perIteration(ratio.baseline, baseline) &&
                       (ratio.measuredLess.empty() || perIteration(ratio.measuredLess, measuredLess)) &&
                       (ratio.baselineLess.empty() || perIteration(ratio.baselineLess, baselineLess));
    measured -= measuredLess;
    baseline -= baselineLess;
    if (!found || baseline <= 0.0) {
      std::printf("%-44s %14s %14s %9s\n", ratio.label.c_str(), "-", "-", "n/a");
      continue;
    }
    std::printf("%-44s %14.1f %14.1f %9.2f\n", ratio.label.c_str(), measured, baseline, measured / baseline);
  }
  std::fflush(stdout);
}

int RunWithRatios(int argc, char** argv, std::vector<RatioReporter::Ratio> ratios) {
  BenchSandbox::Root();  // before anything reads or writes a user folder
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
