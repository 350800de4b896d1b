#!/usr/bin/env python3
"""Prints the benchmark figures beside the marks they must keep.

Reads the JSON files that the benchmarks write (--benchmark_out) and prints one table: each
benchmark's real time, its mark where it has one, the copy of the same bytes where one was
measured, and the peak memory of a whole-program run. Exits 1 when a figure misses its mark.
"""

import json
import sys

# Milliseconds a run may take. The programs' runs are whole processes on the map of 20,000
# geodetic lines and a million points, unless the name says otherwise.
MARKS_MS = {
    "TransverseMercatorForward": 70,
    "Redraw": 500,
    "SearchThatFindsNothing": 250,
    "BM_RedrawAMillionPoints": 500,
    "BM_SearchAMillionPoints": 250,
    "PostFullTable": 250,
    "PlotMillionPointMap": 750,
    "Subset": 100,
    "Merge": 100,
    "Export": 500,
    "Import": 500,
    "Trim": 1000,
    "Filter": 250,
    "Snap": 250,
    "ToCartesian": 250,
}

# Ten times the data may cost at most twelve times the time.
TEN_TIMES = {"FilterTenTimes": "Filter", "SnapTenTimes": "Snap",
             "ToCartesianTenTimes": "ToCartesian"}

# A whole-program run may use this much memory at the most.
PEAK_MB = 64

# Which copy of the same bytes stands beside which run.
FLOORS = {
    "Subset": "CopyDataBase", "Merge": "CopyDataBaseTwice", "Trim": "CopyDataBase",
    "Filter": "CopyDataBase", "Snap": "CopyDataBase", "ToCartesian": "CopyDataBase",
    "Export": "CopyExchangeFile", "Import": "CopyExchangeFile",
    "PostFullTable": "CopyTableAndPlot", "PlotMillionPointMap": "CopyPlot",
}


def base_name(name):
    return name.split("/")[0]


def milliseconds(run):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
    return run["real_time"] * scale


def main(paths):
    runs = {}
    for path in paths:
        with open(path, encoding="utf-8") as file:
            for run in json.load(file)["benchmarks"]:
                if run.get("run_type", "iteration") == "iteration":
                    runs[base_name(run["name"])] = run

    missed = []
    rows = []
    for name, run in runs.items():
        if name.startswith("Copy"):
            continue
        time = milliseconds(run)
        mark = ""
        verdict = ""
        if name in MARKS_MS:
            mark = f"{MARKS_MS[name]:.0f} ms"
            verdict = "ok" if time <= MARKS_MS[name] else "MISSED"
        elif name in TEN_TIMES and TEN_TIMES[name] in runs:
            once = milliseconds(runs[TEN_TIMES[name]])
            mark = f"12 x {once:.0f} ms"
            verdict = "ok" if time <= 12 * once else "MISSED"
        peak = run.get("peak_MB")
        if peak is not None and peak > PEAK_MB and name not in TEN_TIMES:
            verdict = "MISSED"
        floor = ""
        if name in FLOORS and FLOORS[name] in runs:
            copy = runs[FLOORS[name]]
            floor = f"{milliseconds(copy):.1f} ms for {copy.get('MB', 0):.1f} MB"
        if verdict == "MISSED":
            missed.append(name)
        rows.append((name, f"{time:.1f} ms", mark, verdict,
                     f"{peak:.1f} MB" if peak is not None else "", floor))

    header = ("benchmark", "time", "mark", "", "peak memory", "copying the same bytes")
    widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(len(header))]
    for row in [header] + rows:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(row, widths)).rstrip())
    if missed:
        print("missed: " + ", ".join(missed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
