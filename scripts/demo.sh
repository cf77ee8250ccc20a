#!/usr/bin/env bash
# Installs what the build needs (Debian, as root), builds the host and the add-in, and runs the
# main job: the stand-in Outlook with the add-in loaded, playing the demo script.
#   scripts/demo.sh [SCRIPT]     (default: examples/demo.txt on Outlook 2010, then
#                                 examples/demo_outlook2003.txt on Outlook 2003)
set -euo pipefail
# A script named from another folder is found from there, before the move to the repository.
if [ $# -gt 0 ]; then
  scripts=("$(realpath -m "$1")")
else
  scripts=("$(realpath -m "$(dirname "$0")/../examples/demo.txt")"
           "$(realpath -m "$(dirname "$0")/../examples/demo_outlook2003.txt")")
fi
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target scribbet-outlook Scribbet Scribbet_2007
# Each run starts from a fresh machine and the sample mailbox, as at a first start; a script's
# first line may ask for another Outlook or the other deliverable.
for script in "${scripts[@]}"; do
  rm -rf build/demo-sandbox
  ./build/scribbet-outlook --sandbox build/demo-sandbox "$script"
done
