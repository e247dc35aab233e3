#!/usr/bin/env python3
"""Medians of a benchmark's runs, read from standard input as "NAME VALUE [VALUE]" lines.

Usage: summarise.py startup          lines "NAME MS KIB" for the programs bare and plimsa
       summarise.py schedule_window  lines "LOAN MS ..." for each loan
"""
import statistics
import sys


def read_runs():
    runs = {}
    for line in sys.stdin:
        name, *values = line.split()
        runs.setdefault(name, []).append(values)
    return runs


def startup(runs):
    median = {
        name: (
            statistics.median(float(ms) for ms, _ in values),
            statistics.median(int(kib) for _, kib in values),
        )
        for name, values in runs.items()
    }
    for name in ("bare", "plimsa"):
        ms, kib = median[name]
        print(
            "%-7s first paint median %6.1f ms   peak RSS median %5.1f MiB   (%d runs)"
            % (name, ms, kib / 1024, len(runs[name]))
        )
    print(
        "ratio   first paint %.2f   peak RSS %.2f"
        % (median["plimsa"][0] / median["bare"][0], median["plimsa"][1] / median["bare"][1])
    )


def schedule_window(runs):
    for name, values in runs.items():
        ms = [float(v[0]) for v in values]
        print(
            "schedule window after Ctrl+T, %-7s median %.1f ms  min %.1f  max %.1f  (%d runs)"
            % (name, statistics.median(ms), min(ms), max(ms), len(ms))
        )


if __name__ == "__main__":
    {"startup": startup, "schedule_window": schedule_window}[sys.argv[1]](read_runs())
