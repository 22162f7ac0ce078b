// SPDX-License-Identifier: Zlib
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "Benchmarks.h"

// Turns benchmark results into a Markdown document and an SVG plot. The collector files each
// accepted run under its function name, and the report looks figures up again by names built with
// benchName(), so both sides have to agree on those names. Tables, goals and plot all draw on that
// one map, which has to be filled before they are made. A figure that is not there travels as a
// negative number through the lookups and ratios, and the formatters turn it into an empty cell.
Collector::Collector() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void Collector::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
        // A benchmark that runs once is taken from its plain iteration run; a repeated one only
        // from its median, so the separate repetitions, the mean and the deviation are passed
        // over.
        const bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
        const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
        if (!r.error_occurred && (single || median)) {
            // The key is the function name without the argument and option suffixes that the
            // console shows. A later accepted run with the same name and counter overwrites the
            // earlier value.
            auto& figures = ns[r.run_name.function_name];
            // Real time per iteration in the run's own time unit; time() below formats it as
            // nanoseconds, so the benchmarks need to keep that unit.
            figures["time"] = r.GetAdjustedRealTime();
            for (const auto& counter : r.counters) {
                figures[counter.first] = counter.second.value;
            }
        }
    }
}

namespace {

// Stands for a figure that was not measured. Times and ratios are not negative, so the code below
// tests for it with `< 0`.
const double kMissing = -1;

using Figures = std::map<std::string, std::map<std::string, double>>;

// Gives kMissing both when the benchmark has no entry and when its entry lacks this figure, so
// callers need not know which cases ran.
double lookup(const Figures& ns, const std::string& name, const char* figure) {
    const auto bench = ns.find(name);
    if (bench == ns.end()) {
        return kMissing;
    }
    const auto it = bench->second.find(figure);
    return it == bench->second.end() ? kMissing : it->second;
}

// Picks the unit by size: 850 gives "850.0 ns", 1500 gives "1.50 us" and 2500000 gives "2.50 ms".
// A missing figure gives an empty string, which leaves its table cell blank.
std::string time(double ns) {
    if (ns < 0) {
        return "";
    }
    char text[32];
    if (ns < 1e3) {
        std::snprintf(text, sizeof text, "%.1f ns", ns);
    } else if (ns < 1e6) {
        std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    }
    return text;
}

// `format` must take exactly one double. The result is cut to 31 characters, the room in `text`.
std::string number(double v, const char* format = "%.2f") {
    if (v < 0) {
        return "";
    }
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// A zero divisor counts as missing too, so no infinity gets into the tables or the maxima. A
// missing operand on either side makes the ratio missing.
double ratio(double a, double b) {
    return a < 0 || b <= 0 ? kMissing : a / b;
}

std::string frameName(Frame f) {
    return std::to_string(f.w) + "x" + std::to_string(f.h);
}

// One line of the main table. A column that does not apply to the case holds kMissing, the same as
// one that was not measured.
struct Row {
    std::string what, frame;
    int n;
    double vantrel, baseline, allegro;
};

// Every row of the main table, in the order the table shows them.
std::vector<Row> rows(const Figures& ns) {
    std::vector<Row> out;
    // With `allegro` false the Allegro column is left missing without a lookup; markdown() relies
    // on that to tell the overhead rows from the GUI rows.
    const auto add = [&](const char* label, const char* bench, Frame f, int n, bool allegro) {
        out.push_back({label, frameName(f), n, lookup(ns, benchName(bench, f, n), "vantrel"),
                       lookup(ns, benchName(bench, f, n), "baseline"),
                       allegro ? lookup(ns, benchName(bench, f, n), "allegro") : kMissing});
    };
    for (int n : kCounts) {
        add("checkButtons", "check", kFrames[0], n, false);
    }
    for (const char* bench : {"draw", "draw_ex"}) {
        for (const Frame& f : kFrames) {
            for (int n : kCounts) {
                add(bench, bench, f, n, false);
            }
        }
    }
    for (const Frame& f : kFrames) {
        for (int n : kCounts) {
            add("image frame vs Allegro GUI", "gui_frame", f, n, true);
        }
    }
    for (const Frame& f : kFrames) {
        for (int n : kCounts) {
            add("find pressed vs Allegro GUI", "gui_hit", f, n, true);
        }
    }
    for (const Frame& f : kFrames) {
        for (int n : kCounts) {
            // This row pairs two benchmarks, the vantrel counter of gui_hit and the time of
            // gui_update, so it cannot go through `add`, which takes all its columns from one.
            out.push_back({"checkButtons vs update_dialog", frameName(f), n,
                           lookup(ns, benchName("gui_hit", f, n), "vantrel"), kMissing,
                           lookup(ns, benchName("gui_update", f, n), "time")});
        }
    }
    return out;
}

// Nanoseconds per button of a per-frame case at each N.
std::vector<double> perButton(const Figures& ns, const char* bench, const char* impl, Frame f) {
    std::vector<double> out;
    for (int n : kCounts) {
        const double t = lookup(ns, benchName(bench, f, n), impl);
        // A missing figure keeps its place, so that index i here still belongs to kCounts[i]; the
        // goals and the plot depend on that. As an example, 1600 ns at N = 16 becomes 100.
        out.push_back(t < 0 ? kMissing : t / n);
    }
    return out;
}

// Largest over smallest of the figures from index `from` on.
double spread(const std::vector<double>& v, std::size_t from) {
    double lo = 0, hi = 0;
    for (std::size_t i = from; i < v.size(); ++i) {
        // One missing figure makes the whole spread missing, rather than judging flatness on part
        // of the range.
        if (v[i] < 0) {
            return kMissing;
        }
        // The first figure sets both bounds. For {5, 10, 12, 8} from index 1 they end as 8 and 12,
        // a spread of 1.5; the 5 is not looked at.
        lo = i == from ? v[i] : std::min(lo, v[i]);
        hi = i == from ? v[i] : std::max(hi, v[i]);
    }
    return ratio(hi, lo);
}

std::string verdict(bool met) {
    return met ? "met" : "**missed**";
}

}  // namespace

std::string Report::mainTable() const {
    std::ostringstream t;
    t << "| case | frame | N | vantrel | baseline | ratio | Allegro GUI | vantrel / GUI |\n"
      << "|---|---|---:|---:|---:|---:|---:|---:|\n";
    for (const Row& r : rows(ns)) {
        // A row stays if either side was measured, with blanks for the rest; a baseline alone does
        // not keep it.
        if (r.vantrel < 0 && r.allegro < 0) {
            continue;
        }
        t << "| " << r.what << " | " << r.frame << " | " << r.n << " | " << time(r.vantrel) << " | "
          << time(r.baseline) << " | " << number(ratio(r.vantrel, r.baseline)) << " | "
          << time(r.allegro) << " | " << number(ratio(r.vantrel, r.allegro)) << " |\n";
    }
    return t.str();
}

std::string Report::markdown(const std::string& cpu, const std::string& date) const {
    std::ostringstream d;
    d << "# Performance\n\n"
      << "Made by `bench/run` on " << date << ", on " << cpu
      << ". Release build; each figure is the median of repeated Google Benchmark runs, the time "
         "of one call (one frame). 32-bit colour. Frames of 640x480, and 1920x1080 as a second "
         "size; N buttons of 32x24 spread over the frame.\n\n"
      << "- **baseline**: the same Allegro calls as the library makes, written out by hand in the "
         "benchmark and made from the same buttons' fields, so that the ratio is what the "
         "library's own code adds.\n"
      << "- **Allegro GUI**: the same image buttons as Allegro 4's own dialog objects "
         "(`d_icon_proc`), drawn with `broadcast_dialog_message(MSG_DRAW)` into the back buffer "
         "and presented the same way, and hit-tested the way its dialog player finds the object "
         "under the mouse (`MSG_WANTMOUSE` to each object whose rectangle holds the pointer). The "
         "last rows set `update_dialog`, what a dialog-player host pays per frame with the pointer "
         "resting over an object, against `checkButtons`.\n"
      << "- The checkButtons, draw and draw_ex rows run without a graphics mode (a memory bitmap "
         "stands in for the screen); their buttons are a quarter each outline faces with labels, "
         "image faces with labels, pixel-perfect image faces and image faces with outlines. The "
         "Allegro GUI rows run in a real window under an X server, image faces only.\n\n"
      << mainTable() << "\n";
    if (!guiMeasured) {
        d << "Allegro GUI: not measured in this run (" << guiNote << ").\n\n";
    }

    d << "## Goals\n\n| goal | result |\n|---|---|\n";
    // Built once and used for both the overhead goal and the Allegro GUI goal below.
    const std::vector<Row> all = rows(ns);
    double worstOverhead = 0;
    for (const Row& r : all) {
        // Picks the rows that have a baseline but no Allegro figure. If vantrel's own figure is
        // missing, the ratio is negative and cannot replace the maximum, which starts at 0.
        if (r.allegro < 0 && r.baseline > 0) {
            worstOverhead = std::max(worstOverhead, ratio(r.vantrel, r.baseline));
        }
    }
    d << "| checkButtons, draw, draw_ex within 1.05x of the baseline at every N | worst "
      << number(worstOverhead) << "x: " << verdict(worstOverhead <= 1.05) << " |\n";

    const std::vector<double> check = perButton(ns, "check", "vantrel", kFrames[0]);
    const std::vector<double> draw = perButton(ns, "draw", "vantrel", kFrames[0]);
    // The poll stops at the first button hit, so its cost per button may fall as N grows; what
    // must not happen is that it rises.
    double checkGrowth = 0;
    // Index 0 is left out, and index 1, N = 16, is the reference. It is also compared with itself,
    // which gives 1, so a cost that only falls reports 1. Costs of 12 ns there and 15 ns at a
    // larger N give 1.25.
    for (std::size_t i = 1; i < check.size(); ++i) {
        checkGrowth = check[i] < 0 || check[1] < 0 ? kMissing
                                                   : std::max(checkGrowth, ratio(check[i], check[1]));
    }
    // Unlike the growth above, this counts a fall as well as a rise. It also starts at index 1, N
    // = 16.
    const double drawSpread = spread(draw, 1);
    d << "| per-button cost of checkButtons never above 1.5x its cost at N = 16 | "
      << number(checkGrowth) << "x: " << verdict(checkGrowth <= 1.5) << " |\n"
      << "| per-button cost of draw flat within 1.5x, N = 16 to 65 536 | " << number(drawSpread)
      << "x: " << verdict(drawSpread <= 1.5) << " |\n";

    // Per-element times in the order of kRemoveCounts; the removal table further down reads them
    // by the same index.
    std::vector<double> removal;
    for (int n : kRemoveCounts) {
        const double t = lookup(ns, benchName("remove", Frame{0, 0}, n), "time");
        removal.push_back(t < 0 ? kMissing : t / n);
    }
    // Starts at index 0, so every removal count takes part.
    const double removalSpread = spread(removal, 0);
    d << "| removeButton time per element flat within 2x, N = 1 000 to 100 000 | "
      << number(removalSpread) << "x: " << verdict(removalSpread <= 2) << " |\n";

    // Without GUI figures the goal gets no row at all; the note above the goals gives the reason
    // instead.
    if (guiMeasured) {
        double worstGui = 0;
        for (const Row& r : all) {
            // Takes in the update_dialog rows as well, since they carry an Allegro figure.
            if (r.allegro >= 0) {
                worstGui = std::max(worstGui, ratio(r.vantrel, r.allegro));
            }
        }
        d << "| vantrel no slower than Allegro GUI at any N | worst " << number(worstGui)
          << "x: " << verdict(worstGui <= 1.0) << " |\n";
    }

    d << "\n## Scale\n\nNanoseconds per button (640x480):\n\n| case |";
    for (int n : kCounts) {
        d << " N = " << n << " |";
    }
    d << "\n|---|";
    // The separator needs one cell for each N in the heading above, or Markdown does not take the
    // lines as a table.
    for (std::size_t i = 0; i < std::size(kCounts); ++i) {
        d << "---:|";
    }
    d << "\n";
    for (const char* bench : {"check", "draw"}) {
        for (const char* impl : {"vantrel", "baseline"}) {
            d << "| " << bench << ", " << impl << " |";
            for (double v : perButton(ns, bench, impl, kFrames[0])) {
                d << " " << number(v) << " |";
            }
            d << "\n";
        }
    }
    // The link is relative, so the picture has to lie beside the document under this name.
    d << "\n![Per-button cost against N](performance.svg)\n\n"
      << "removeButton, every button matching:\n\n| N | whole call | per element |\n"
      << "|---:|---:|---:|\n";
    for (std::size_t i = 0; i < std::size(kRemoveCounts); ++i) {
        d << "| " << kRemoveCounts[i] << " | "
          << time(lookup(ns, benchName("remove", Frame{0, 0}, kRemoveCounts[i]), "time")) << " | "
          << time(removal[i]) << " |\n";
    }
    // The benchmark times a batch of 1000 calls, so 50000 ns becomes 50.0 ns per call.
    const double add = lookup(ns, benchName("add", Frame{0, 0}, 1000), "time");
    d << "\naddButton: " << time(add < 0 ? kMissing : add / 1000)
      << " per call (batches of 1 000 into a fresh list, its growth included).\n\n";

    d << "## Memory\n\n"
      << "| figure | value |\n|---|---:|\n"
      << "| `sizeof(Button)` | " << memory.buttonSize << " bytes |\n"
      << "| heap per `addButton`, short label, list growth included | "
      << number(memory.heapPerButton, "%.1f") << " bytes |\n"
      << "| the same with a label longer than 15 bytes | "
      << number(memory.heapPerLongLabel, "%.1f") << " bytes |\n"
      << "| heap per button loaded from a file, beyond Allegro's bitmap | "
      << number(memory.heapPerLoadedButton, "%.1f") << " bytes |\n"
      << "| peak resident memory of a bare host before making buttons | " << memory.peakBeforeKiB
      << " KiB |\n"
      << "| the same host holding " << memory.buttons << " labelled buttons | "
      << memory.peakAfterKiB << " KiB |\n\n";

    // Goes in as it stands, so it has to be valid Markdown already.
    d << findings;
    return d.str();
}

std::string Report::plot() const {
    // The margins leave a plotting area from x = 70 to 550 and from y = 30 to 370; the wide right
    // margin holds the legend.
    const int width = 720, height = 420, left = 70, right = 170, top = 30, bottom = 50;
    const struct {
        const char* bench;
        const char* impl;
        const char* color;
        const char* label;
    } series[] = {
        {"check", "vantrel", "#1f77b4", "checkButtons"},
        {"check", "baseline", "#6baed6", "checkButtons baseline"},
        {"draw", "vantrel", "#d62728", "draw"},
        {"draw", "baseline", "#fb6a4a", "draw baseline"},
    };
    // Starts beyond any real figure on both sides, so that the first positive one replaces both
    // bounds.
    double lo = 1e300, hi = 0;
    for (const auto& s : series) {
        for (double v : perButton(ns, s.bench, s.impl, kFrames[0])) {
            // Leaves out missing figures and zeros, which have no place on a logarithmic axis.
            if (v > 0) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
    }
    // With nothing to plot, these bounds still give a valid axis, from 1 to 100 after the rounding
    // below.
    if (hi <= 0) {
        lo = 1;
        hi = 10;
    }
    // Widens the axis to whole decades. The small addition keeps yMax above yMin when all figures
    // are the same power of ten: for 10 alone the limits are 1 and 2, where equal limits would
    // make py() divide by zero.
    const double yMin = std::floor(std::log10(lo)), yMax = std::ceil(std::log10(hi) + 1e-9);
    // Takes the last count as the largest, so kCounts has to be in rising order.
    const double xMax = std::log2(static_cast<double>(kCounts[std::size(kCounts) - 1]));
    // N = 1 falls on the left edge, as its logarithm is 0. If the last count is 65536, xMax is 16
    // and N = 16 lands at 70 + 480 * 4 / 16 = 190.
    const auto px = [&](int n) { return left + (width - left - right) * std::log2(n) / xMax; };
    // SVG's y grows downwards, so the logarithm is subtracted from yMax: the top decade lands at y
    // = 30 and the bottom one at 370. The value must be positive.
    const auto py = [&](double v) {
        return top + (height - top - bottom) * (yMax - std::log10(v)) / (yMax - yMin);
    };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << left
        << "\" y=\"18\" font-size=\"14\">Nanoseconds per button against "
           "N (640x480, log scales)</text>\n";
    // One grid line per decade, both ends included. Both limits are whole numbers, so steps of 1
    // reach yMax exactly.
    for (double e = yMin; e <= yMax; ++e) {
        const double y = py(std::pow(10, e));
        svg << "<line x1=\"" << left << "\" x2=\"" << width - right << "\" y1=\"" << y << "\" y2=\""
            << y << "\" stroke=\"#ddd\"/>\n"
            << "<text x=\"" << left - 8 << "\" y=\"" << y + 4 << "\" text-anchor=\"end\">"
            << number(std::pow(10, e), "%g") << "</text>\n";
    }
    for (int n : kCounts) {
        svg << "<line x1=\"" << px(n) << "\" x2=\"" << px(n) << "\" y1=\"" << top << "\" y2=\""
            << height - bottom << "\" stroke=\"#ddd\"/>\n"
            << "<text x=\"" << px(n) << "\" y=\"" << height - bottom + 16
            << "\" text-anchor=\"middle\">" << n << "</text>\n";
    }
    svg << "<text x=\"" << (left + width - right) / 2 << "\" y=\"" << height - 10
        << "\" text-anchor=\"middle\">N, buttons in the list</text>\n";
    int legend = 0;
    for (const auto& s : series) {
        const std::vector<double> v = perButton(ns, s.bench, s.impl, kFrames[0]);
        // Made a std::string so that the text is compared and not the pointers. The same dash is
        // used for the curve and its legend entry.
        const char* dash = std::string(s.impl) == "baseline" ? "6,4" : "none";
        svg << "<polyline fill=\"none\" stroke=\"" << s.color << "\" stroke-width=\"2\" "
            << "stroke-dasharray=\"" << dash << "\" points=\"";
        for (std::size_t i = 0; i < v.size(); ++i) {
            // A skipped point leaves no gap: the polyline joins the neighbours on either side of
            // it.
            if (v[i] > 0) {
                svg << px(kCounts[i]) << "," << py(v[i]) << " ";
            }
        }
        svg << "\"/>\n";
        // Each series takes the next legend line, 20 pixels lower: 40, 60, 80 and 100.
        const int ly = top + 10 + 20 * legend++;
        svg << "<line x1=\"" << width - right + 12 << "\" x2=\"" << width - right + 32 << "\" y1=\""
            << ly << "\" y2=\"" << ly << "\" stroke=\"" << s.color << "\" stroke-width=\"2\" "
            << "stroke-dasharray=\"" << dash << "\"/>\n"
            << "<text x=\"" << width - right + 38 << "\" y=\"" << ly + 4 << "\">" << s.label
            << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}
