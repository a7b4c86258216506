#!/bin/sh
# Starts the game from its program folder, where its songs and manual lie beside it.
exec "$(dirname "$(readlink -f "$0")")/../lib/vorizi/vorizi" "$@"
