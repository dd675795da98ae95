#!/usr/bin/env bash
# clipboard_x11.sh PROGRAM HOME: under an X server and dbus-run-session, moves text, a table, RTF and an image through
# the desktop's clipboard with xclip, both ways, and prints what arrives. DDE drives the program. HOME holds sheet.swd,
# whose regions reach down to row 360.
program=$1
export HOME=$2 XDG_CONFIG_HOME=$2/.config XDG_RUNTIME_DIR=$2
unset QT_QPA_PLATFORM
cd "$HOME" || exit
sheet=$HOME/sheet.swd
convert -size 24x16 xc:red red.png

. "$(dirname "$(realpath "$0")")/dde_call.sh"
trap 'kill $server' EXIT
start_program "$program"

run() {
    for command in "$@"; do
        dde Poke "$sheet" a "'.CMD $command'" >/dev/null
    done
}
put() { xclip -selection clipboard -t "$1"; }
get() { xclip -o -selection clipboard -t "$1"; }
show() { od -An -c | tr -s ' ' | sed 's/^ //'; }

# Out: a result, and a matrix result, as text.
dde Request "$sheet" a
run "mousepick 30 36" copy
get text/plain | show
dde Poke "$sheet" a "$(printf "'1\t2\n3\t4'")"
run "mousepick 30 36" copy
get text/plain | show

# In: text, a table, RTF and an image, each pasted in blank space.
printf 'two words' | put text/plain
run "mousepick 40 100" paste
printf '5\t6\r\n7\t8\r\n' | put text/plain
run "mousepick 40 160" paste
printf '{\\rtf1\\ansi {\\b bold} face}' | put text/rtf
run "mousepick 40 220" paste
put image/png <red.png
run "mousepick 40 280" paste

# Out: the text of a text region, as RTF, and every region as a picture.
run "mousepick 30 100" "wordselect 1 0" copy
get text/rtf | grep -ac 'two'
run "copy 1"
get TARGETS | grep -c 'image/png\|image/x-wmf'
get image/png | head -c 4 | show

# Saved, the pasted regions are kept whole.
dde Execute System "'[Saveas(\"$HOME/pasted.swd\")]'"
grep -ac 'two words' pasted.swd
LC_ALL=C grep -ac '({2,2}.8.6.7.5)' pasted.swd
grep -ac '\\b bold' pasted.swd
grep -ac '^{ *16 *24 ' pasted.swd

