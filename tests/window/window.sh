#!/usr/bin/env bash
# window.sh BUILD_FOLDER: the real program in a real window. Run it under Xvfb.
set -euo pipefail
game=$1/glyphspin
documents=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$documents"' EXIT

# The X libraries keep memory until exit, and a test machine has no sound.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none SDL_RENDER_DRIVER=software

fail() {
    echo "FAILED: $1"
    exit 1
}

refuses() {
    local complaint
    complaint=$("${@:2}" --documents "$documents" 2>&1) && fail "${*:2} did not fail"
    [[ $(tail -n 1 <<<"$complaint") == "glyphspin: "*$1* ]] || fail "${*:2} said: $complaint"
}

refuses --size "$game" --size huge
refuses --colour "$game" --colour
refuses resources "$game" --resources "$documents"
refuses display env -u DISPLAY -u WAYLAND_DISPLAY "$game"

# Wider than the content, which is then drawn at double size from x = 80 on.
(cd / && exec "$game" --documents "$documents" --size 800x960) &
running=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Glyphspin$')

click() {
    xdotool mousemove --window "$window" $((80 + 2 * $1)) $((2 * $2)) click 1
    sleep 0.7
}

# Open the one-player drawer and choose a game in it, which the preferences then tell of.
for _ in $(seq 60); do
    click 160 332
    click 160 220
    if grep -qs 'seenFTInstructs=true' "$documents"/gly_pref_*.txt; then
        kill "$running"
        wait "$running" || fail "the game did not quit cleanly"
        exit 0
    fi
done
fail "no click arrived"
