#!/bin/sh
# Makes the seed corpora of the fuzz targets from the shipped content, one folder per
# target below BUILD/fuzz/corpus/. BUILD is a build folder configured with TESSARIN_FUZZ=ON
# whose resources have been built (see docs/fuzzing.md).
set -eu
build=$(cd "${1:?usage: seed.sh BUILD}" && pwd)
res=$build/Tessarin.app/Contents/Resources
here=$(cd "$(dirname "$0")" && pwd)
corpus=$build/fuzz/corpus
mkdir -p "$corpus"

# seed TARGET FILE...: copies the files, each under a name of its own.
seed() {
    target=$1
    shift
    mkdir -p "$corpus/$target"
    for file in "$@"; do
        [ -f "$file" ] || continue
        name=$(printf '%s' "${file#"$res"/}" | tr '/' '_')
        cp "$file" "$corpus/$target/$name"
    done
}

seed fuzz_datafile "$res"/data/*.dat "$res"/data/levels/l-tutorial1.lvl \
    "$here"/../../tests/data/profile/saved/*.dat
seed fuzz_level "$res"/data/levelSA/*.lvl "$res"/data/levels/*.lvl \
    "$res"/data/levelsA/stage01/*.lvl "$res"/data/levels/stage01/*.lvl
seed fuzz_gui "$res"/gfx/gui/*/en/*.gui
seed fuzz_tutorial "$res"/data/tutorial.dat
seed fuzz_block_file "$res"/gfx/newsletter.off/newsletter.dat
seed fuzz_launcher_package "$res"/gfx/launcher/package/launcher.dat
seed fuzz_lua "$here"/lua_seeds/*.lua "$here"/../../tests/data/gui/layouts/en/*.lua

# The package as a download brings it, stored and deflated.
if command -v zip >/dev/null; then
    (cd "$res/gfx/launcher/package" && zip -q -X -0 "$corpus/fuzz_launcher_package/stored.zip" ./* &&
        zip -q -X -9 "$corpus/fuzz_launcher_package/deflated.zip" launcher.dat sudoku.png)
fi
echo "seeds in $corpus"
