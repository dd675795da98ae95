#!/usr/bin/env bash
# dde_errors.sh PROGRAM HOME: under dbus-run-session, calls that fit no member of the interface, between right ones,
# made with dbus-send and with gdbus; prints one line for each answer. HOME holds sheet.swd.
program=$1
export HOME=$2 XDG_CONFIG_HOME=$2/.config XDG_RUNTIME_DIR=$2 QT_QPA_PLATFORM=offscreen
cd "$HOME" || exit
sheet=$HOME/sheet.swd

. "$(dirname "$(realpath "$0")")/dde_call.sh"
trap 'kill $server' EXIT
start_program "$program"

# send MEMBER ARGUMENT...: one call whose arguments are typed as dbus-send takes them; prints its answer, or the last
# word of the error's name.
send() {
    local answer
    answer=$(dbus-send --session --print-reply=literal --dest=org.solvane.dirorad /org/solvane/dirorad \
        "org.solvane.DDE.$1" "${@:2}" 2>&1)
    echo "$answer" | sed 's/^Error .*\.Error\.\([A-Za-z]*\).*/\1/; s/^ *//'
}

send Request string:"$sheet"
send Request string:"$sheet" string:a string:extra
send Request string:"$sheet" int32:1
send Poke string:"$sheet" string:a int32:4
send Topics string:System
send Frob string:"$sheet"
send Request string:"$sheet" string:a
dde Frob "$sheet"
dde Poke "$sheet" a 4
dde Request "$sheet" a
gdbus introspect --session --dest org.solvane.dirorad --object-path /org/solvane/dirorad |
    sed -n '/interface org.solvane.DDE/,/};/s/^ *\([A-Za-z]*\)(.*/\1/p' | paste -sd ' '
