#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what is missing, builds into
# build/, then runs the application or the tests.
#
#   bash setup.sh run [--demo] [--data-dir DIR]   build and start VeltraSoft (--demo: a new
#                                                 data folder gets a demo shop first)
#   bash setup.sh test [CTEST ARGS...]   build and run the tests (e.g. -R Schema)
set -euo pipefail
# The data folder and a relative --data-dir are the caller's, not the project's.
caller_folder=$PWD
cd "$(dirname "$0")"
project_folder=$PWD

build_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-odbc
  libgl-dev libx11-dev unixodbc-dev libssl-dev libcups2-dev libsqlite3-dev fonts-dejavu-core
  qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libxlsxwriter-dev postgresql-client
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  postgresql unixodbc odbc-postgresql libsqliteodbc cups xvfb poppler-utils unzip
)

install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build ON|OFF: with or without the tests.
build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRA_BUILD_TESTS="$1" >/dev/null
  cmake --build build
}

command=${1:-}
[ $# -gt 0 ] && shift
case "$command" in
  run)
    install_missing "${build_packages[@]}"
    build OFF
    cd "$caller_folder"
    exec "$project_folder/build/veltrasoft" "$@"
    ;;
  test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    build ON
    cd build
    exec ctest --output-on-failure --no-tests=error --timeout 600 -j "$(nproc)" "$@"
    ;;
  *)
    sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
