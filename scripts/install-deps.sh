#!/usr/bin/env bash
# Debian packages the build and the tests need, and any further packages named as arguments.
# Skips apt when everything is present.
set -euo pipefail
# fp-utils brings chmcmd, which compiles the help files; libchm-dev the reader of the stand-in
# HTML Help; libhighwayhash-dev the keyed hash of the tables of names read from files; libgumbo-dev
# a tree builder that follows HTML's rules, the tests' judge of where an edit leaves each character.
packages=(cmake make g++ googletest libgtest-dev libgmock-dev libbenchmark-dev
          libpugixml-dev nlohmann-json3-dev fp-utils libchm-dev libhighwayhash-dev libgumbo-dev "$@")
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
