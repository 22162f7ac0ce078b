# SPDX-License-Identifier: Zlib
"""Makes docs/performance.md and docs/performance.svg from vantrel-bench's JSON output.

Usage: report.py --out DIR --findings FILE --instructions FILE --load TEXT RESULT.json...

The table of cases comes from the results themselves: every case, frame and parameter value it
lists must have a figure for each of its contenders, or the report is not made.
"""
import argparse
import json
import math
import re
import statistics
import sys

import matplotlib

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402

LIMIT = "clear_copy"
# The window cases' scenes, by the value of their parameter.
SCENES = {1: "N = 1", 16: "N = 16 spread", 256: "N = 256 spread", 1000: "every row drawn",
          2000: "100 % covered"}
WINDOW_CASES = ("window_8", "window_16", "window_32", "moving_8", "moving_32")


class MissingFigure(Exception):
    pass


def load(paths):
    """The case table, the context and every figure: (case, frame, value) -> its repetitions;
    each repetition carries the load average of the machine as its process started."""
    cases, context, figures = None, None, {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        table = json.loads(data["context"]["vantrel_cases"])
        if cases is not None and table != cases:
            raise MissingFigure(f"{path} was made from another table of cases")
        cases, context = table, data["context"]
        for run in data["benchmarks"]:
            name, frame, value = run["run_name"].split("/")[:3]
            if run.get("error_occurred"):
                raise MissingFigure(f"{run['run_name']}: {run.get('error_message', 'failed')}")
            if run["run_type"] == "iteration":
                run["load"] = data["context"].get("vantrel_load", "unknown")
                figures.setdefault((name, frame, int(value)), []).append(run)
    return cases, context, figures


class Figures:
    """Each figure is the fastest repetition's, the one least disturbed by the rest of the
    machine; each ratio of two contenders is the median of their ratios within a repetition,
    where they took turns."""

    def __init__(self, cases, figures):
        self.cases = {c["name"]: c for c in cases}
        self.figures = figures
        for c in cases:
            for frame in c["frames"]:
                for value in c["values"]:
                    for contender in c["contenders"]:
                        self.get(c["name"], frame, value, contender)

    def repetitions(self, case, frame, value, counter):
        runs = self.figures.get((case, frame, value))
        if runs is None:
            raise MissingFigure(f"no figure for {case}/{frame}/{value}")
        if any(counter not in run for run in runs):
            raise MissingFigure(f"{case}/{frame}/{value} has no figure for {counter}")
        return [run[counter] for run in runs]

    def get(self, case, frame, value, counter):
        return min(self.repetitions(case, frame, value, counter))

    def ratio(self, case, frame, value, a, b):
        pairs = zip(self.repetitions(case, frame, value, a),
                    self.repetitions(case, frame, value, b))
        return statistics.median(x / y for x, y in pairs)

    def rows(self, case):
        c = self.cases[case]
        return [(frame, value) for frame in c["frames"] for value in c["values"]]


def time(ns):
    if ns < 1e3:
        return f"{ns:.1f} ns"
    if ns < 1e6:
        return f"{ns / 1e3:.2f} µs"
    return f"{ns / 1e6:.2f} ms"


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
    lines += ["| " + " | ".join(str(cell) for cell in row) + " |" for row in rows]
    return "\n".join(lines) + "\n"


def noise(fig, case):
    """The line under a case's table: its noise band, the literal calls timed against themselves
    within each repetition, where the case has it, and the machine's load while it ran."""
    c = fig.cases[case]
    loads = sorted({run["load"] for frame, value in fig.rows(case)
                    for run in fig.figures[(case, frame, value)]})
    line = f"Load average (1, 5, 15 minutes) as its processes started: {'; '.join(loads)}."
    if "literal_again" in c["contenders"] and "literal" in c["contenders"]:
        band = [fig.ratio(case, frame, value, "literal_again", "literal")
                for frame, value in fig.rows(case)]
        line = (f"Noise band, the literal calls against themselves: {min(band):.2f} to "
                f"{max(band):.2f}. " + line)
    return line + "\n"


def comparison(fig, case, contenders, base):
    """A case's rows: each contender's time, and each other's ratio to `base`."""
    c = fig.cases[case]
    header = ["frame", c["parameter"]] + contenders
    header += [f"{name} / {base}" for name in contenders if name != base]
    rows = []
    for frame, value in fig.rows(case):
        rows.append([frame, value] +
                    [time(fig.get(case, frame, value, name)) for name in contenders] +
                    [f"{fig.ratio(case, frame, value, name, base):.2f}"
                     for name in contenders if name != base])
    return f"**{c['what']}**\n\n" + table(header, rows) + "\n" + noise(fig, case)


def verdict(met):
    return "met" if met else "**missed**"


def goals(fig):
    g, r = fig.get, fig.ratio
    small, big = "640x480", "1920x1080"
    counts = fig.cases["poll_held"]["values"]
    idle = [g("poll_idle", small, n, "vantrel") for n in counts]
    idle_ratio = r("poll_idle", small, 4096, "vantrel", "literal")
    held = [r("poll_held", small, n, "vantrel", "literal") for n in counts if n >= 16]
    frames = {f: r("frame", f, 32, "vantrel", LIMIT) for f in (small, big)}
    draw = [r("draw", f, n, "vantrel", "literal") for f, n in fig.rows("draw")
            if n in (16, 256, 4096)]
    draw += [r("draw_depth", f, b, "vantrel", "literal") for f, b in fig.rows("draw_depth")]
    window = [r(case, f, v, "vantrel", "literal") for case in WINDOW_CASES
              for f, v in fig.rows(case)]
    sparse = [r(case, f, v, "vantrel", "literal") for case in ("window_8", "moving_8")
              for f, v in fig.rows(case) if g(case, f, v, "button_rows") <= 0.1]
    per_poll = [g("poll_held", small, n, "vantrel") / n for n in counts]
    per_draw = [g("draw", small, n, "vantrel") / n for n in counts if n >= 16]
    per_remove = [g("remove", "0x0", n, "vantrel") / n for n in fig.cases["remove"]["values"]]
    gui_frame = max(r("gui_frame", f, n, "vantrel", "sprite_proc")
                    for f, n in fig.rows("gui_frame"))
    gui_hit = max(r("gui_hit", f, n, "vantrel", "allegro") for f, n in fig.rows("gui_hit"))
    load_time = max(r(case, "0x0", 32, "vantrel", "load_bitmap") for case in LOADS)
    load_peak = max(g(case, "0x0", 32, "vantrel_peak_kib") / g(case, "0x0", 32, "load_bitmap_peak_kib")
                    for case in LOADS)
    rows = [
        ["idle checkButtons at N = 4096, against the literal poll", "at most 0.01",
         f"{idle_ratio:.4f}", verdict(idle_ratio <= 0.01)],
        ["idle checkButtons constant in N: slowest over fastest, N = 1 to 65 536",
         "at most 1.5", f"{max(idle) / min(idle):.2f}", verdict(max(idle) <= 1.5 * min(idle))],
        ["checkButtons held over a button, against the literal poll, N ≥ 16", "at most 0.6",
         f"worst {max(held):.2f}", verdict(max(held) <= 0.6)],
    ]
    for f in (small, big):
        rows.append([f"draw_ex at N = 1, {f}, 32-bit, against clearing and copying the frame",
                     "at most 1.0", f"{frames[f]:.3f}", verdict(frames[f] <= 1.0)])
    dialog = [r("gui_buttons", f, b, "vantrel_unchanged", "d_button_proc")
              for f, b in fig.rows("gui_buttons")]
    after_other = [r("gui_buttons", f, b, "vantrel", "blit") for f, b in fig.rows("gui_buttons")]
    unchanged = [r("gui_buttons", f, b, "vantrel_unchanged", "blit")
                 for f, b in fig.rows("gui_buttons")]
    changed = [r("gui_buttons", f, b, "vantrel_changed", "blit")
               for f, b in fig.rows("gui_buttons")]
    scaled = [r("scaled", f, b, "vantrel", "literal") for f, b in fig.rows("scaled")]
    band = [r(case, f, v, "literal_again", "literal") for case in ("gui_buttons", "scaled")
            for f, v in fig.rows(case)]
    rows += [
        ["draw_ex of 16 outline and label buttons reaching every row, frame after frame, "
         "against a double-buffered d_button_proc dialog, every depth and frame", "below 1.00",
         f"{min(dialog):.2f} to {max(dialog):.2f}", verdict(max(dialog) < 1.0)],
        ["the same buttons, frame after frame with nothing changed, against the bare transfer",
         "at most 0.20", f"{min(unchanged):.2f} to {max(unchanged):.2f}",
         verdict(max(unchanged) <= 0.2)],
        ["the same buttons after another picture on the window, against the bare transfer",
         "at most 1.10", f"{min(after_other):.2f} to {max(after_other):.2f}",
         verdict(max(after_other) <= 1.1)],
        ["the same buttons with one moved a pixel since the last frame (composed again), "
         "against the bare transfer", "", f"{min(changed):.2f} to {max(changed):.2f}", ""],
        ["draw_ex_scaled, 160x120 shown x4, against stretch_blit and the pointer by hand, "
         "every depth", "at most 1.00", f"{min(scaled):.2f} to {max(scaled):.2f}",
         verdict(max(scaled) <= 1.0)],
        ["noise band of those rows: the literal calls against themselves", "",
         f"{min(band):.2f} to {max(band):.2f}", ""],
        ["draw_ex onto a window against the literal calls, every depth, scene and frame, "
         "the pointer at rest or moving", "at most 1.00", f"worst {max(window):.2f}",
         verdict(max(window) <= 1.0)],
        ["the same at 8 bits where at most 10 % of the rows hold buttons", "at most 0.5",
         f"worst {max(sparse):.2f}", verdict(max(sparse) <= 0.5)],
        ["draw against the same calls written by hand, in time, N = 16, 256 and 4 096, "
         "every depth", "at most 1.00", f"worst {max(draw):.2f}", verdict(max(draw) <= 1.0)],
        ["per-button cost of held checkButtons never above its cost at N = 16", "at most 1.5x",
         f"{max(per_poll[1:]) / per_poll[1]:.2f}x", verdict(max(per_poll[1:]) <= 1.5 * per_poll[1])],
        ["per-button cost of draw flat, N = 16 to 65 536", "within 1.5x",
         f"{max(per_draw) / min(per_draw):.2f}x", verdict(max(per_draw) <= 1.5 * min(per_draw))],
        ["removeButton time per element flat, N = 1 000 to 100 000", "within 2x",
         f"{max(per_remove) / min(per_remove):.2f}x",
         verdict(max(per_remove) <= 2 * min(per_remove))],
        ["image frame against a dialog object drawing the same pixels", "at most 1.0",
         f"worst {gui_frame:.2f}", verdict(gui_frame <= 1.0)],
        ["finding the pressed button against the dialog player's search", "at most 1.0",
         f"worst {gui_hit:.2f}", verdict(gui_hit <= 1.0)],
        ["loading a 1024x1024 BMP, TGA or PCX against load_bitmap, in time", "at most 1.2",
         f"worst {load_time:.2f}", verdict(load_time <= 1.2)],
        ["the same in peak memory", "below 2", f"worst {load_peak:.2f}",
         verdict(load_peak < 2)],
    ]
    return table(["goal", "target", "result", ""], rows)


def instructions(path):
    """The instruction counts that bench/instructions.sh printed, as table rows."""
    pattern = re.compile(r"(\w+)\s+N = (\d+)\s+bits (\d+)\s+vantrel\s+(\d+)\s+"
                         r"literal\s+(\d+)\s+ratio ([\d.]+) \(at most ([\d.]+)\): (\w+)")
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = pattern.match(line)
            if m:
                what, n, bits, library, literal, ratio, limit, result = m.groups()
                rows.append([what, n, bits, library, literal, ratio, f"at most {limit}",
                             verdict(result == "met")])
    if not rows:
        raise MissingFigure(f"no instruction counts in {path}")
    return table(["call", "N", "bits", "vantrel", "literal", "ratio", "target", ""], rows)


def window(fig, case):
    """A window case's rows: both times, their ratio and the share of rows holding buttons."""
    rows = []
    for frame, value in fig.rows(case):
        rows.append([frame, SCENES[value], f"{100 * fig.get(case, frame, value, 'button_rows'):.0f} %",
                     time(fig.get(case, frame, value, "vantrel")),
                     time(fig.get(case, frame, value, "literal")),
                     f"{fig.ratio(case, frame, value, 'vantrel', 'literal'):.2f}"])
    return f"**{fig.cases[case]['what']}**\n\n" + table(
        ["frame", "scene", "rows with buttons", "vantrel", "literal", "vantrel / literal"],
        rows) + "\n" + noise(fig, case)


def limits(fig):
    """The frame against memory speed: every contender's time and its ratio to the limit."""
    c = fig.cases["frame"]
    names = c["contenders"]
    rows = []
    for frame, bits in fig.rows("frame"):
        rows.append([frame, bits] + [
            f"{time(fig.get('frame', frame, bits, n))} ({fig.ratio('frame', frame, bits, n, LIMIT):.2f})"
            for n in names])
    return table(["frame", "bits"] + names, rows)


def plot(fig, path):
    # Text as text, and ids that do not change from run to run.
    plt.rcParams["svg.fonttype"] = "none"
    plt.rcParams["svg.hashsalt"] = "vantrel"
    counts = fig.cases["poll_held"]["values"]
    lines = [("poll_held", "vantrel", "checkButtons, held"),
             ("poll_held", "literal", "literal poll, held"),
             ("poll_idle", "vantrel", "checkButtons, idle"),
             ("draw", "vantrel", "draw"),
             ("draw", "literal", "draw by hand")]
    figure, axes = plt.subplots(figsize=(8, 5))
    for case, contender, label in lines:
        axes.plot(counts, [fig.get(case, "640x480", n, contender) / n for n in counts],
                  marker="o", label=label)
    axes.set_xscale("log")
    axes.set_yscale("log")
    axes.set_xlabel("buttons (N)")
    axes.set_ylabel("nanoseconds per button")
    axes.set_title("Cost per button against N, 640x480")
    axes.grid(True, which="both", alpha=0.3)
    axes.legend(loc="center left", bbox_to_anchor=(1.02, 0.5))
    figure.savefig(path, bbox_inches="tight", metadata={"Date": None})


def memory(fig):
    g = lambda name: fig.get("memory", "0x0", 100000, name)
    rows = [
        ["`sizeof(Button)`", f"{g('button_size'):.0f} bytes"],
        ["heap per `addButton`, short label, list growth included",
         f"{g('heap_per_button'):.1f} bytes"],
        ["the same with a label longer than 15 bytes", f"{g('heap_per_long_label'):.1f} bytes"],
        ["heap per button loaded from a file, beyond Allegro's bitmap",
         f"{g('heap_per_loaded_button'):.1f} bytes"],
        ["peak resident memory of a bare host before making buttons",
         f"{g('peak_before_kib'):.0f} KiB"],
        ["the same host holding 100 000 labelled buttons", f"{g('peak_after_kib'):.0f} KiB"],
    ]
    return table(["figure", "value"], rows)


LOADS = ("load_bmp", "load_tga", "load_pcx")


def loading(fig):
    """Each format's load time and peak memory, the library against plain load_bitmap."""
    rows = []
    for case in LOADS:
        g = lambda name: fig.get(case, "0x0", 32, name)
        rows.append([case[-3:].upper(), time(g("vantrel")), time(g("load_bitmap")),
                     f"{fig.ratio(case, '0x0', 32, 'vantrel', 'load_bitmap'):.2f}",
                     f"{g('vantrel_peak_kib'):.0f} KiB", f"{g('load_bitmap_peak_kib'):.0f} KiB",
                     f"{g('vantrel_peak_kib') / g('load_bitmap_peak_kib'):.2f}"])
    return table(["format", "vantrel", "load_bitmap", "time ratio", "vantrel peak",
                  "load_bitmap peak", "peak ratio"], rows)


def report(fig, context, findings, counts, load):
    g = fig.get
    removal = table(["N", "whole call", "per element"],
                    [[n, time(g("remove", "0x0", n, "vantrel")),
                      time(g("remove", "0x0", n, "vantrel") / n)]
                     for n in fig.cases["remove"]["values"]])
    scale = table(["case"] + [f"N = {n}" for n in fig.cases["poll_held"]["values"]],
                  [[f"{case}, {who}"] + [f"{g(case, '640x480', n, who) / n:.2f}"
                                         for n in fig.cases[case]["values"]]
                   for case in ("poll_held", "poll_idle", "draw") for who in ("vantrel", "literal")])
    parts = [
        "# Performance\n",
        f"Made by `bash bench/run` on {context['date'][:10]}, on {context['vantrel_cpu']} "
        f"({context['num_cpus']} cores). Release build. The contenders of a row take turns, in "
        "a new order every iteration, through five Google Benchmark repetitions of at least "
        "0.3 s each; each time is that of one call (one frame) in the fastest repetition, and "
        "each ratio the median of the ratios within a repetition. N buttons of 32x24 "
        "spread over the frame, a quarter each outline faces with labels, image faces with "
        "labels, pixel-perfect image faces and image faces with outlines; image faces only "
        "in the rows against Allegro's GUI. 32-bit colour unless a row says otherwise. "
        f"The machine was shared with other work while it ran (load average {load}), so the "
        "times are noisy; the ratios, of contenders timed in turns, much less so, and the "
        "instruction counts not at all.\n",
        "- **literal**: the library's algorithms written out by hand in their plain form, "
        "making the same Allegro calls from the same buttons' fields: every button asked in turn, the mouse "
        "variables read at every comparison, the frame presented with one `draw_sprite`.\n"
        "- The polls and `draw` run without a display, the mouse variables set by hand. Every "
        "frame row runs in a real window on a virtual X server with the mouse installed, so "
        "that Allegro draws its pointer into the frame; the `draw_ex` rows present onto a "
        "memory bitmap standing in for the screen, so that presenting costs a copy between "
        "memory bitmaps as the memset and memcpy rows do. The rows against Allegro's GUI "
        "present onto the window itself.\n"
        "- **clear_copy** is the limit: `memset` of the buffer's rows and `memcpy` of them to "
        "the screen, timed interleaved with the rest in the same benchmark.\n",
        "## Goals\n", goals(fig),
        "Instructions counted by callgrind around the measured calls alone (the "
        "`instruction_counts` test asserts the same limits in CI); unlike times, they repeat "
        "exactly. The pointer rests on the middle button of the list, held down or not:\n\n"
        + counts,
        "## Polling\n",
        comparison(fig, "poll_idle", ["vantrel", "literal"], "literal"),
        comparison(fig, "poll_held", ["vantrel", "literal"], "literal"),
        comparison(fig, "poll_held_none", ["vantrel", "literal"], "literal"),
        "## Keyboard and joystick navigation\n",
        "`FocusTracker::update` with the middle button focused and the pointer over no button, "
        "against one `getButtonAt` pass over the whole list (the pointer over no button, so "
        "that every button is asked):\n",
        comparison(fig, "focus_idle", ["vantrel", "getButtonAt"], "getButtonAt"),
        comparison(fig, "focus_move", ["vantrel", "getButtonAt"], "getButtonAt"),
        "## Drawing\n",
        comparison(fig, "draw", ["vantrel", "literal"], "literal"),
        comparison(fig, "draw_depth", ["vantrel", "literal"], "literal"),
        comparison(fig, "draw_ex", ["vantrel", "literal", LIMIT], LIMIT),
        f"**{fig.cases['frame']['what']}**, N = 1; in brackets the ratio to clear_copy:\n\n"
        + limits(fig) + "\n" + noise(fig, "frame"),
        "## Presenting onto a window\n",
        "`draw_ex` presenting onto the window itself, as hosts do: `screen` is the X11 window "
        "of `GFX_AUTODETECT_WINDOWED` on a virtual X server with a 24-bit visual, the literal "
        "calls timed in turns with the library's. The pointer rests on the middle button, or "
        "xdotool moves it every few milliseconds. Scenes: N buttons spread over the frame as "
        "above; image faces stacked down the left edge, so that every row is drawn; image faces "
        "tiling the whole frame.\n",
    ] + [window(fig, case) for case in WINDOW_CASES] + [
        "## Against Allegro's GUI\n",
        "Allegro 4's dialog objects holding the same images: `d_icon_proc`, which copies its "
        "bitmap without transparency (a different picture), and `sprite_proc`, an object "
        "that draws it with `draw_sprite` (the same picture). Each frame is cleared, drawn "
        "into the back buffer and presented with the pointer, as `draw_ex` does. The dialog "
        "player's search for the object under the mouse sends `MSG_WANTMOUSE` to each object "
        "whose rectangle holds the pointer; `update_dialog` is what a dialog-player host pays "
        "per frame with the pointer resting, timed after warm-up calls.\n",
        comparison(fig, "gui_frame", ["vantrel", "d_icon_proc", "sprite_proc"], "sprite_proc"),
        comparison(fig, "gui_hit", ["vantrel", "literal", "allegro"], "allegro"),
        comparison(fig, "gui_update", ["vantrel", "update_dialog"], "update_dialog"),
        "Sixteen outline faces with labels, stacked so that their sides reach every row, "
        "presented onto the window with the pointer resting over no button, against the same "
        "rectangles and labels as `d_button_proc` objects in a `DIALOG`, double-buffered as a "
        "host of Allegro's GUI does it: `update_dialog` into the back buffer every frame, then "
        "the buffer shown with the pointer. `vantrel` follows whichever contender went before, "
        "so the window holds another picture; `vantrel_unchanged` follows a `draw_ex` of its "
        "own, nothing changed since; `vantrel_changed` follows one with a button moved a pixel "
        "since, so the frame is composed again. `blit` is the bare transfer of the buffer to the window; "
        "`literal_again` is the literal calls timed once more, so that its ratio to `literal` "
        "is the noise band of the row.\n",
        comparison(fig, "gui_buttons", ["vantrel", "vantrel_unchanged", "vantrel_changed",
                                        "literal", "literal_again", "blit", "d_button_proc"],
                   "blit"),
        comparison(fig, "gui_buttons_idle", ["vantrel", "update_dialog"], "update_dialog"),
        "## A frame shown magnified\n",
        "A 160x120 frame of 16 buttons, shown four times as large in the 640x480 window with "
        "`setFrameOnScreen(0, 0, 4)`: `draw_ex_scaled` against `clear_bitmap`, the buttons, "
        "`stretch_blit` and the pointer sprite drawn at the window's resolution, written by "
        "hand; `literal_again` is the same calls once more, the row's noise band.\n",
        comparison(fig, "scaled", ["vantrel", "literal", "literal_again"], "literal"),
        "## Scale\n",
        "Nanoseconds per button (640x480):\n\n" + scale,
        "![Cost per button against N](performance.svg)\n",
        "removeButton, every button matching:\n\n" + removal + "\n" + noise(fig, "remove"),
        f"addButton: {time(g('add', '0x0', 1000, 'vantrel'))} per call (batches of 1 000 into "
        "a fresh list, its growth included).\n",
        "## Memory\n", memory(fig),
        "## Loading image files\n",
        "A 1024x1024 picture saved by Allegro as a 24-bit file, loaded at 32 bits: the file "
        "constructor (which reads the file once, checks it and has Allegro decode the same "
        "bytes from memory) against plain `load_bitmap`, the bitmap destroyed each time. Peak "
        "memory is how far the peak resident memory of a fresh process grows over one load; "
        "the library holds the file's bytes besides the bitmaps the loader makes.\n",
        loading(fig),
        findings,
    ]
    return "\n".join(parts)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--findings", required=True)
    parser.add_argument("--instructions", required=True)
    parser.add_argument("--load", required=True, help="the load average during the run")
    parser.add_argument("results", nargs="+")
    args = parser.parse_args()
    try:
        cases, context, figures = load(args.results)
        fig = Figures(cases, figures)
        counts = instructions(args.instructions)
    except MissingFigure as e:
        sys.exit(f"report.py: {e}")
    with open(args.findings, encoding="utf-8") as f:
        findings = f.read()
    text = report(fig, context, findings, counts, args.load)
    with open(f"{args.out}/performance.md", "w", encoding="utf-8") as f:
        f.write(text)
    plot(fig, f"{args.out}/performance.svg")
    print(goals(fig))


if __name__ == "__main__":
    main()
