# Sourced by the scripts that drive the program over the session bus.

# start_program PROGRAM: starts it with its output in ./log, sets $server, and waits until it answers on the bus.
start_program() {
    "$1" >log 2>&1 &
    server=$!
    gdbus wait --session --timeout 30 org.solvane.dirorad
}

# dde MEMBER ARGUMENT...: one call of the running program; prints its answer, or the name of the error it gave.
dde() {
    gdbus call --session --dest org.solvane.dirorad --object-path /org/solvane/dirorad \
        --method "org.solvane.DDE.$1" "${@:2}" 2>&1 | sed 's/.*\.Error\.\([A-Za-z]*\).*/\1/'
}
