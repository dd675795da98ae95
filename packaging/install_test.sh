#!/usr/bin/env bash
# Installs the build into a scratch prefix, starts the program from there on its book, and asks it for a result.
# usage: dbus-run-session install_test.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
prefix="$scratch/a prefix"
cmake --install "$1" --prefix "$prefix" >/dev/null

for file in include/solvane/extension.h lib/solvane/libslvnll16.so share/applications/solvane.desktop \
    share/mime/packages/solvane.xml share/icons/hicolor/scalable/apps/solvane.svg share/man/man1/slvn.1.gz; do
    [[ -f $prefix/$file ]] || { echo "not installed: $file" && exit 1; }
done
desktop-file-validate "$prefix/share/applications/solvane.desktop"
# Books and worksheets are known by their names, and worksheets by their first bytes too.
update-mime-database "$prefix/share/mime"
type_of() {
    XDG_DATA_DIRS=$prefix/share XDG_DATA_HOME=$scratch/none gio info -a standard::content-type "$1" |
        sed -n 's/^ *standard::content-type: //p'
}
cp "$prefix/share/doc/solvane/examples/circle.swd" "$scratch/circle"
for pair in lib/solvane/handbook/start.hbk=book lib/solvane/handbook/start/welcome.swd=worksheet \
    ../circle=worksheet; do
    type=$(type_of "$prefix/${pair%=*}")
    [[ $type == "application/x-solvane-${pair#*=}" ]] || { echo "${pair%=*} is $type" && exit 1; }
done
# Edits saved while trying the build are the user's, not the book's.
edits=$(find "$prefix" -iname '*.swu')
[[ -z $edits ]] || { echo "installed edits: $edits" && exit 1; }

export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
QT_QPA_PLATFORM=offscreen "$prefix/bin/slvn" "$prefix/lib/solvane/handbook/start.hbk" 2>"$scratch/boxes" &
gdbus wait --session --timeout 60 org.solvane.dirorad

dde() {
    gdbus call --session -d org.solvane.dirorad -o /org/solvane/dirorad -m "org.solvane.DDE.$1" "${@:2}"
}
for _ in {1..100}; do
    answer=$(dde Request "$prefix/share/doc/solvane/examples/circle.swd" area 2>&1) && break
    sleep 0.1 # it is busy until the book is open
done
[[ $answer == "('28.274',)" ]] || { echo "unexpected answer: $answer" && exit 1; }
dde Execute System "'[Open(\"$prefix/lib/solvane/handbook/start.hbk\")]'"

# Without a display, a message box goes to standard error.
! grep -i 'cannot\|could' "$scratch/boxes"
