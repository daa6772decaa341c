# shellcheck shell=bash
# testhome.sh: sourced by the scripts. Points HOME and the XDG folders at a fresh temporary
# folder, so that nothing the build tools, the tests or the fuzzers run reaches the real home.
# That folder, and every path a script adds to temporary_paths, is removed on exit.
temporary_paths=()
test_home=$(mktemp -d)
temporary_paths+=("$test_home")
trap 'rm -rf "${temporary_paths[@]}"' EXIT
export HOME=$test_home XDG_CONFIG_HOME=$test_home/.config XDG_DATA_HOME=$test_home/.local/share
export XDG_CACHE_HOME=$test_home/.cache XDG_STATE_HOME=$test_home/.local/state
export XDG_RUNTIME_DIR=$test_home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
