#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace ulvo::bench {

/// Shows the fastest repetition of each benchmark, the one that other work on the machine disturbed least, and then
/// each figure beside its goal. A goal that is missed is marked, but is no failure.
class GoalReporter final : public benchmark::ConsoleReporter {
public:
    explicit GoalReporter(double peakMiB) : ConsoleReporter(OO_None), peakMiB_(peakMiB) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    /// Whether any benchmark ended with an error.
    bool failed() const { return failed_; }

private:
    /// The time of one benchmark over that of another; not a number unless both ran.
    double ratio(const std::string& name, const std::string& baseName) const;

    double peakMiB_;
    std::map<std::string, Run> fastest_;
    bool failed_ = false;
};

}  // namespace ulvo::bench
