# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the program in a real X server. They set their own
# environment: what the caller's says about Qt (the headless tests' offscreen platform, a
# scale factor, a style) would keep the window off the X server or change how it looks.
while IFS= read -r name; do
    unset "$name"
done < <(compgen -e | grep '^QT_' || true)
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# The game speaks the desktop's language; the tests read its Czech captions unless they choose
# another language themselves.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# xvfb-run -a takes the first display number from 99 on without a lock file; a display given up
# a moment ago by the test before may look free while its server is still going down, and the
# program then finds no server. Each virtual X server starts its search at a number of its own.
xvfb-run() {
    command xvfb-run -n "$((100 + RANDOM % 800))" "$@"
}
