#!/usr/bin/env bash
# Installs what is missing of one section of packages.txt and those above it: install-packages.sh play|test|ci|dev
set -euo pipefail

mapfile -t wanted < <(awk -v last="[$1]" '/^\[/ { if (done) exit; done = $0 == last; next } !/^#/ && NF' \
    "$(dirname "$0")/../packages.txt")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Tideline needs its equivalents of these packages: ${wanted[*]}" >&2
    exit 0
fi

installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
if ((EUID == 0)); then
    echo "Installing the missing packages: ${missing[*]}" >&2
elif command -v sudo >/dev/null; then
    echo "Installing the missing packages through sudo, which may ask for your password: ${missing[*]}" >&2
    as_root=(sudo "${as_root[@]}")
else
    echo "Please have root run this, then try again: apt-get install ${missing[*]}" >&2
    exit 1
fi
# One unreachable source fails the update, but need not stop the installation.
"${as_root[@]}" apt-get update -qq >&2 || true
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
