/*
 * Reduces the repetitions of each benchmark to its quickest run and sets ratios of those times
 * against fixed goals. ReportRuns fills fastest_ while the benchmarks run; Finalize, which the
 * library calls after the last one, prints the kept runs and then the goals. The two meet only
 * through benchmark names, so the strings built in Finalize must match the registered names,
 * including the suffixes that the library appends.
 */
#include "bench/GoalReporter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace ulvo::bench {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

/// CPU time, unless the benchmark asks for the clock, on which waiting for a lock shows as well.
double timeOf(const Run& run) {
    return run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
}

enum class Bound { atMost, atLeast };

void printGoal(const char* what, double figure, Bound bound, double goal) {
    // A ratio is not a number if one of its benchmarks was filtered out or failed; its line is
    // then left out rather than marked as missed.
    if (std::isnan(figure)) return;
    const bool atMost = bound == Bound::atMost;
    const bool reached = atMost ? figure <= goal : figure >= goal;
    std::printf("%-58s %7.2f   goal: at %s %g%s\n", what, figure, atMost ? "most" : "least", goal,
                reached ? "" : "   MISSED");
}

}  // namespace

void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
    // Mean, median and the like arrive in a call of their own and are no repetitions, so they must
    // not enter fastest_.
    if (runs.front().run_type == Run::RT_Aggregate) return;
    // One failed repetition discards the whole benchmark: nothing is stored under its name, so the
    // ratios that need it drop out.
    if (const auto error = std::ranges::find(runs, true, &Run::error_occurred); error != runs.end()) {
        failed_ = true;
        ConsoleReporter::ReportRuns({*error});
        return;
    }
    fastest_[runs.front().benchmark_name()] = *std::ranges::min_element(runs, {}, timeOf);
}

void GoalReporter::Finalize() {
    const auto overBare = [this](const std::string& work) { return ratio("plugin/" + work, "bare/" + work); };
    // Ten times the rows: strictly linear work gives about 10, so a goal of 13 tolerates a little
    // more than linear growth.
    const auto growth = [this](const std::string& list) { return ratio(list + "/99999", list + "/9999"); };
    const auto speedUp = [this](const std::string& name) {
        return ratio(name + "/real_time/threads:1", name + "/real_time/threads:4");
    };
    using enum Bound;

    for (const auto& [name, run] : fastest_) ConsoleReporter::ReportRuns({run});
    std::puts("");
    printGoal("SpezRechtFreischaltung, 1,000 blocks, over the bare pass", overBare("freischaltung"), atMost, 8);
    printGoal("SpezRechtListe, 99,999 rows, over the bare pass", overBare("liste/99999"), atMost, 12);
    printGoal("  peak memory of ulvohost in MiB", peakMiB_, atMost, 160);
    printGoal("  over 9,999 rows, all valid", growth("plugin/liste"), atMost, 13);
    printGoal("  over 9,999 rows, all faulty", growth("plugin/faulty"), atMost, 13);
    printGoal("One SpezRechtAntrag, over the bare pass", overBare("antrag"), atMost, 8);
    // If four threads make the plug-in 3.0 times as fast and the bare pass 3.6 times, the figure
    // is 0.83 and the goal is reached.
    printGoal("  speed-up on 4 threads, over that of the bare pass", speedUp("plugin/antrag") / speedUp("bare/antrag"),
              atLeast, 0.8);
}

double GoalReporter::ratio(const std::string& name, const std::string& baseName) const {
    if (!fastest_.contains(name) || !fastest_.contains(baseName)) return std::numeric_limits<double>::quiet_NaN();
    return timeOf(fastest_.at(name)) / timeOf(fastest_.at(baseName));
}

}  // namespace ulvo::bench
