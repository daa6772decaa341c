#!/usr/bin/env bash
# The translations' catalogues, translations/quorvane_<language>.ts, brought up to date with the
# texts of the game and the repair tool.
#
#   scripts/translations.sh           refresh every catalogue after a text changed
#   scripts/translations.sh pt        the same, and start a catalogue for Portuguese
#   scripts/translations.sh --check   change nothing; fail if a catalogue is out of date
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || echo lupdate)}
sources=(game repair)
options=(-no-obsolete -locations none -source-language en -extensions cpp,h,ui -silent)

update() { # catalogue
    local language
    language=$(basename "$1" .ts)
    language=${language#quorvane_}
    "$LUPDATE" "${options[@]}" -target-language "$language" "${sources[@]}" -ts "$1" >/dev/null
}

if [ "${1:-}" = --check ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    stale=0
    for catalogue in translations/quorvane_*.ts; do
        cp "$catalogue" "$scratch/"
        update "$scratch/$(basename "$catalogue")"
        if ! cmp -s "$catalogue" "$scratch/$(basename "$catalogue")"; then
            echo "$catalogue is out of date with the code: run scripts/translations.sh" >&2
            diff -u "$catalogue" "$scratch/$(basename "$catalogue")" | head -40 >&2 || true
            stale=1
        fi
    done
    exit $stale
fi

for language in "$@"; do
    case $language in
    *[!a-zA-Z_]* | "") echo "not a language code: $language" >&2; exit 2 ;;
    esac
done
catalogues=(translations/quorvane_*.ts)
[ -e "${catalogues[0]}" ] || catalogues=()
for language in "$@"; do
    catalogues+=("translations/quorvane_$language.ts")
done
for catalogue in "${catalogues[@]}"; do
    update "$catalogue"
done
