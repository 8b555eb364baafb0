#!/usr/bin/env bash
# Starts the real game in a window on damaged stored settings, waits for the title, minimises and restores it, and
# closes it. Run it under an X server.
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

printf '{"GoIntro": ' >"$profile/prefs.json"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$profile" --size 240x427 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Corvallen$' | head -1)

# The title stores the server's connection data as its first act.
at_title() { grep -qs GetConData "$profile/prefs.json"; }
for _ in $(seq 600); do
    at_title && break
    kill -0 $pid
    sleep 0.2
done
at_title
[ -f "$profile/prefs.json.damaged" ]

# A second game on the same folder says so in a window of its own and on stderr, touches nothing, and leaves once the
# window is closed.
second_err=$(mktemp)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$profile" --size 240x427 2>"$second_err" &
second=$!
timeout 60 xdotool search --sync --onlyvisible --pid $second >/dev/null
kill -TERM $second
if wait $second; then echo "the second game did not fail"; exit 1; fi
grep -q "^corvallen: the folder $profile is in use by another game" "$second_err"
rm -f "$second_err"
kill -0 $pid

# Each pause stores the analytics queue, so the key tells whether one has happened. The focus going to the desktop and
# coming back is no pause; minimising, which a window manager does by unmapping the window, is.
paused() { grep -qs VX730LOGDATA "$profile/prefs.json"; }
xdotool windowfocus --sync "$(xdotool search --maxdepth 0 --name '')"
xdotool windowfocus --sync "$window"
sleep 1
if paused; then echo "gaining the focus paused the game"; exit 1; fi
xdotool windowunmap --sync "$window"
for _ in $(seq 100); do
    paused && break
    sleep 0.1
done
paused
xdotool windowmap --sync "$window"
sleep 1
kill -0 $pid

# SDL turns this signal into the event that closing the window sends.
kill -TERM $pid
wait $pid
