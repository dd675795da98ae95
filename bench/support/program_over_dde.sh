#!/usr/bin/env bash
# program_over_dde.sh PROGRAM CLIENT HOME: under an X server and dbus-run-session, starts the program and then the DDE
# client, which reads calls on standard input and answers each on standard output. The program ends with the client.
program=$1
client=$2
export HOME=$3 XDG_CONFIG_HOME=$3/.config XDG_RUNTIME_DIR=$3
unset QT_QPA_PLATFORM
cd "$HOME" || exit

. "$(dirname "$(realpath "$0")")/../../tests/scenarios/dde_call.sh"
trap 'kill $server' EXIT
start_program "$program" >/dev/null
"$client"
