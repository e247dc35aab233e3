#!/usr/bin/env bash
# A screen reader is told each new savings sentence: the window tests' check of it, run on a real
# X server under a window manager, with a session bus and its accessibility bus as a desktop
# starts them, where Qt's bridge to screen readers is on (offscreen it has none, and the check is
# skipped there).
# Usage: savings_sentence_announced.sh WINDOW_TESTS
# Exits 77 (skipped) when Xvfb, the window manager, D-Bus or the accessibility bus is missing.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
tests=$1
require_tools Xvfb xauth xprop openbox dbus-run-session dbus-send \
  /usr/libexec/at-spi-bus-launcher || exit 77
check() {
  start_window_manager openbox
  trap 'kill $window_manager_pid 2>/dev/null || true' EXIT
  # The accessibility bus started as a desktop session starts it; the bridge then turns on
  # without waiting for a screen reader to ask, and a skip is a failure.
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PLIMSA_SCREEN_READER_BRIDGE=1 \
    dbus-run-session -- sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus \
      /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null &&
      exec "$0" --gtest_filter=ScheduleLayoutTest.EachNewSavingsSentenceIsToldToAScreenReader' \
    "$tests"
}
with_xvfb 1920x1080 -- check
