#!/usr/bin/env bash
# Starts the real game in a window, waits for the title, and closes it. Run it under an X server.
set -euo pipefail
game=$1
profile=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$profile"' EXIT

refuses() {
    local output
    if output=$("$@" --data-dir "$profile" 2>&1); then return 1; fi
    echo "$output"
    [ "$(grep -c '^corvallen: ' <<<"$output")" -eq 1 ]
}
refuses env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game"
refuses "$game" --settings "$profile/absent.json"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$profile" --size 240x427 &
pid=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Corvallen$'

# The title stores the server's connection data as its first act.
at_title() { grep -qs GetConData "$profile/prefs.json"; }
for _ in $(seq 600); do
    at_title && break
    kill -0 $pid
    sleep 0.2
done
at_title

# SDL turns this signal into the event that closing the window sends.
kill -TERM $pid
wait $pid
