#!/usr/bin/env bash
# Installs what the build needs (Debian, as root), builds the host and the add-in, and runs the
# main job: the stand-in Outlook with the add-in loaded, playing the demo script.
#   scripts/demo.sh [SCRIPT]     (default: examples/demo.txt)
set -euo pipefail
# A script named from another folder is found from there, before the move to the repository.
script="$(realpath -m "${1:-$(dirname "$0")/../examples/demo.txt}")"
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target scribbet-outlook
# Each run starts from a fresh machine and the sample mailbox, as at a first start.
rm -rf build/demo-sandbox
exec ./build/scribbet-outlook --sandbox build/demo-sandbox "$script"
