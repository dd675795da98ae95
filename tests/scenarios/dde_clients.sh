#!/usr/bin/env bash
# dde_clients.sh PROGRAM CLIENT HOME: under dbus-run-session, two clients that stay on the bus work on one worksheet side
# by side, then leave, one of them killed; then nine worksheets are open. Prints one line for each answer. HOME holds
# sheet.swd.
program=$1
client=$2
export HOME=$3 XDG_CONFIG_HOME=$3/.config XDG_RUNTIME_DIR=$3 QT_QPA_PLATFORM=offscreen
cd "$HOME" || exit
sheet=$HOME/sheet.swd

. "$(dirname "$(realpath "$0")")/dde_call.sh"
trap 'kill $server $first $second 2>/dev/null' EXIT
start_program "$program"

# ask IN OUT MEMBER ARGUMENT...: one call of the client that reads IN and writes OUT.
ask() {
    local in=$1 out=$2 line
    shift 2
    (
        IFS=$'\t'
        echo "$*"
    ) >&"$in"
    read -r line <&"$out"
    echo "$line"
}

gone() {
    for _ in $(seq 100); do
        [ "$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.NameHasOwner "$1")" = "(false,)" ] && return
        sleep 0.1
    done
}

mkfifo a.in a.out b.in b.out
"$client" <a.in >a.out &
first=$!
exec 3>a.in 4<a.out
"$client" <b.in >b.out 3>&- 4<&- &
second=$!
exec 5>b.in 6<b.out
read -r first_name <&4
read -r second_name <&6

ask 3 4 Poke "$sheet" a 5
ask 5 6 Request "$sheet" a
ask 5 6 Poke "$sheet" a 6
ask 3 4 Request "$sheet" a

# Closing asks once for both conversations, and with no display the answer is No.
dde Execute System "'[Close()]'"
grep -c 'DDE Connections' log
ask 5 6 Request "$sheet" a

# Once both have left, nothing asks: the worksheet closes unsaved, and comes back as the file has it.
kill -9 $second
exec 3>&-
wait $first $second 2>/dev/null
gone "$first_name"
gone "$second_name"
dde Execute System "'[Close()]'"
grep -c 'DDE Connections' log
dde Request "$sheet" a

# With nine worksheets open, the last of them is still found by its topic.
for n in 1 2 3 4 5 6 7 8; do
    cp sheet.swd "s$n.swd"
    dde Request "$HOME/s$n.swd" a >/dev/null
done
dde Request "$HOME/s8.swd" a
