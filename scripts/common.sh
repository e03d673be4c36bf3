# shellcheck shell=bash
# What the scripts in this folder share. They are written for Debian 12.
set -euo pipefail
shopt -s inherit_errexit

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

die() {
  echo "${0##*/}: $*" >&2
  exit 1
}

step() { printf '\n== %s\n' "$*"; }

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# need PACKAGE...: installs those that are missing.
need() {
  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  step "Installing ${missing[*]}"
  [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  need cmake ninja-build g++ googletest
  [[ $preset != win32 ]] || need g++-mingw-w64-i686-posix
  step "Building $preset"
  (cd "$root" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" --target "${@:-all}")
}

# set_up_plugin FOLDER PROGRAM: the Linux library, the example ini files and a compressor, side by side.
set_up_plugin() {
  mkdir -p "$1"
  cp "$root/build/linux/cls-qor.so" "$root"/examples/*.ini "$2" "$1"
}

# cls_host FOLDER compress|decompress PARAMETERS INPUT OUTPUT: one operation of the plug-in in FOLDER.
cls_host() {
  local result
  result=$("$root/build/linux/cls-host" "$1/cls-qor.so" "${@:2}") || die "could not $2 $4${result:+: result $result}"
}

# milliseconds COMMAND...: runs it and prints how long it took.
milliseconds() {
  local start=${EPOCHREALTIME//[.,]/}
  "$@"
  echo $(((${EPOCHREALTIME//[.,]/} - start) / 1000))
}
