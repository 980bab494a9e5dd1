// A console reporter that also keeps every benchmark's time, so a benchmark program can print
// the ratio of an engine path to its baseline from the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// Keeps the CPU time of every benchmark (the median when repeated) to print ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median") continue;
                median_[name] = nanoseconds(run);
                if (auto it = run.counters.find("ratio"); it != run.counters.end()) medianRatio_[name] = it->second.value;
            } else {
                samples_[name].push_back(nanoseconds(run));
                if (auto it = run.counters.find("ratio"); it != run.counters.end()) ratios_[name].push_back(it->second.value);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Nanoseconds per iteration, or a negative value when the benchmark did not run.
    double time(const std::string& name) const { return pick(median_, samples_, name); }
    // The "ratio" counter of a paired benchmark, or a negative value.
    double ratio(const std::string& name) const { return pick(medianRatio_, ratios_, name); }

private:
    // The median when the run was repeated, else the mean of the runs.
    static double pick(const std::map<std::string, double>& median,
                       const std::map<std::string, std::vector<double>>& samples, const std::string& name) {
        if (auto it = median.find(name); it != median.end()) return it->second;
        auto it = samples.find(name);
        if (it == samples.end() || it->second.empty()) return -1.0;
        double sum = 0.0;
        for (double t : it->second) sum += t;
        return sum / static_cast<double>(it->second.size());
    }

    static double nanoseconds(const Run& run) {
        double scale = 1.0;
        switch (run.time_unit) {
            case benchmark::kNanosecond: scale = 1.0; break;
            case benchmark::kMicrosecond: scale = 1e3; break;
            case benchmark::kMillisecond: scale = 1e6; break;
            case benchmark::kSecond: scale = 1e9; break;
        }
        return run.GetAdjustedCPUTime() * scale;
    }

    std::map<std::string, std::vector<double>> samples_;
    std::map<std::string, double> median_;
    std::map<std::string, std::vector<double>> ratios_;
    std::map<std::string, double> medianRatio_;
};

// A benchmark program's main: runs the benchmarks the command line selects, then lets `report`
// print its ratios from the same run.
template <class Report>
int runAndReport(int argc, char** argv, Report report) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
