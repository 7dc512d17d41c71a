#!/usr/bin/env bash
# Reads saved files with the runtime's own serializer rather than with the game's reader (needs the packages of the
# group [saved-files]). Without arguments it checks the inventory files kept for the tests: the one that the game
# writes now must end in a null entry, and the others must read too.
# usage: tools/saved_files.sh [read FILE... | ends-in-null FILE... | write FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
need_packages saved-files

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The library bears the game's name, which the files give their classes.
mcs -nologo -out:"$work/Larkhollow.exe" tools/saved_files/SavedFiles.cs

if (($#)); then
  exec mono "$work/Larkhollow.exe" "$@"
fi
files=tests/desktop/progress/inventory_files
mono "$work/Larkhollow.exe" ends-in-null "$files/ending_in_null"
mono "$work/Larkhollow.exe" read "$files/ending_in_an_empty_entry" "$files/written_by_the_runtime"
