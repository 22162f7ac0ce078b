// SPDX-License-Identifier: Zlib
#ifndef VANTREL_BENCH_REPORT_H
#define VANTREL_BENCH_REPORT_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "Memory.h"

// Shows each result on the console as usual and keeps its figures, the medians where the
// benchmark repeats: the time per iteration under "time", and each counter under its name.
class Collector : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    Collector();
    void ReportRuns(const std::vector<Run>& runs) override;

    // Nanoseconds by benchmark name, then by counter name or "time".
    std::map<std::string, std::map<std::string, double>> ns;
};

// Everything measured, as the tables that the run prints and writes.
struct Report {
    const std::map<std::string, std::map<std::string, double>>& ns;
    const MemoryFigures& memory;
    bool guiMeasured;
    std::string guiNote;
    // Hand-written notes on what explains the figures, appended to the document.
    std::string findings;

    // The one table of every case, N and implementation.
    std::string mainTable() const;
    // The whole document: the machine, the tables, the goals and what explains the misses.
    std::string markdown(const std::string& cpu, const std::string& date) const;
    // Per-button cost against N, as an SVG picture.
    std::string plot() const;
};

#endif
