#!/usr/bin/env bash
# dde_bus.sh PROGRAM HOME: under dbus-run-session, drives the program with gdbus and prints one line for each answer.
# HOME holds sheet.swd, slow.swd and the demonstration book.
program=$1
export HOME=$2 XDG_CONFIG_HOME=$2/.config XDG_RUNTIME_DIR=$2 QT_QPA_PLATFORM=offscreen
cd "$HOME" || exit

. "$(dirname "$(realpath "$0")")/dde_call.sh"
trap 'kill $server' EXIT
start_program "$program"

dde Topics
dde Request "$HOME/sheet.swd" a
dde Request "$HOME/sheet.swd" b
dde Request "$HOME/missing.swd" a
dde Request "$HOME/demo.hbk" a
grep -c 'not a Solvane document' log
dde Request System a
dde Poke "$HOME/sheet.swd" a "'1 2'"
dde Request "$HOME/sheet.swd" '<label>2'
# The limit of a poke holds for what is sent, blanks and all.
dde Poke "$HOME/sheet.swd" a "'4$(printf '%32000s')'"
dde Poke "$HOME/sheet.swd" a "'5$(printf '%31999s')'"
dde Request "$HOME/sheet.swd" a
dde Execute System "'[Print]'"

# Closing under a client's own conversation asks, and with no display the answer is No. Once every client has left the
# bus, nothing is asked.
dde Execute "$HOME/sheet.swd" "'[Close()]'"
grep -c 'DDE Connections' log
dde Execute System "'[Close()]'"

# A second copy hands its book over and ends; only the book window saves an edited copy.
"$program" demo.hbk
dde Execute System "'[Save()]'"
ls demo/*.swu

# The poke starts a calculation that outlasts this script.
dde Connect "$HOME/slow.swd"
dde Poke "$HOME/slow.swd" n "'8000'" >/dev/null &
for _ in $(seq 100); do
    [ "$(dde Request "$HOME/slow.swd" n)" = Busy ] && echo Busy && break
    sleep 0.1
done
