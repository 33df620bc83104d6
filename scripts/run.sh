#!/usr/bin/env bash
# Installs what building and running the game needs, builds the game in the dev preset's tree
# (build/, with the test command's flags, so that scripts/test.sh --quick after it builds only
# what the game does not share) and starts it. JOBS (default: every core) sets the parallel
# jobs; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake --preset run >/dev/null
cmake --build --preset run -j "${JOBS:-$(nproc)}"
exec build/quindle "$@"
