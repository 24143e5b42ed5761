#!/usr/bin/env bash
# window.sh BUILD_FOLDER: the real program in a real window. Run it under Xvfb.
set -euo pipefail
game=$1/glyphspin
documents=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$documents" "$documents.said"' EXIT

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

# click X Y [WINDOW]
click() {
    xdotool mousemove --window "${3:-$window}" $((80 + 2 * $1)) $((2 * $2)) click 1
    sleep 0.7
}

# A second copy on the same data says so in its window, and goes at OK without writing anything.
second_copy_is_refused() {
    local before second box="" complaint
    sleep 1
    before=$(cd "$documents" && sha256sum -- *)
    (cd / && exec "$game" --documents "$documents" --size 800x960) 2>"$documents.said" &
    second=$!
    for _ in $(seq 120); do
        box=$(xdotool search --onlyvisible --name '^Glyphspin$' | grep -vx "$window" || true)
        [[ -n $box ]] && break
        sleep 0.5
    done
    [[ -n $box ]] || fail "the second copy showed no window"
    sleep 1
    click 160 290 "$box"
    for _ in $(seq 20); do
        kill -0 "$second" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "$second" 2>/dev/null && fail "OK did not close the second copy"
    wait "$second" && fail "the second copy did not fail"
    complaint=$(tail -n 1 "$documents.said")
    rm -f "$documents.said"
    [[ $complaint == "glyphspin: the game is already running with the data in $documents" ]] ||
        fail "the second copy said: $complaint"
    [[ $(cd "$documents" && sha256sum -- *) == "$before" ]] || fail "the second copy wrote to the folder"
}

# Open the one-player drawer and choose a game in it, which the preferences then tell of.
for _ in $(seq 60); do
    click 160 332
    click 160 220
    if grep -qs 'seenFTInstructs=true' "$documents"/gly_pref_*.txt; then
        second_copy_is_refused
        kill "$running"
        wait "$running" || fail "the game did not quit cleanly"
        exit 0
    fi
done
fail "no click arrived"
