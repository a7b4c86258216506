#!/bin/sh
# SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game from its program folder, where its songs and manual lie beside it.
exec "$(dirname "$(readlink -f "$0")")/../lib/vorizi/vorizi" "$@"
