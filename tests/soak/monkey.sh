#!/usr/bin/env bash
# monkey.sh DRIVER [FIRST_SEED]: ten runs of 20,000 actions each, three at a time. A run prints its tally, or the action
# at which it failed; the command above either repeats it exactly.
set -u
driver=$1
seed=${2:-1}
roads=$(dirname "$0")/monkey

for road in newcomer rich neighbours newcomer rich neighbours newcomer rich neighbours rich; do
    language=$([ $((seed % 2)) = 0 ] && echo ko || echo en)
    echo "$driver --seed $((seed++)) --language $language $roads/$road.road"
done | xargs -P 3 -I COMMAND bash -c 'output=$(COMMAND 2>&1); status=$?
    printf "\n%s\n%s\nExit status %s after %s s\n" "COMMAND" "$output" $status $SECONDS; [ $status = 0 ]'
