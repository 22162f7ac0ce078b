#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Drives the title menu in a real window with real keys and the real pointer: it opens focused,
# quick taps and held keys move the focus (Down, Up, Tab, Shift+Tab) and wrap, Return activates
# on release the item it went down on, the pointer takes the focus and clicks, the keys take the
# hover face away, New game's stand-in game leaves no taps behind, Q is Quit's shortcut; the
# pictures show the focus ring and the pressed face where they belong, and the disabled item's
# face.
# Usage: menu.sh PROGRAM SCRATCH-FOLDER
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$1" "$2"
window_name="vantrel menu"
ignore='^$'

# The menu's colours (examples/menu/Looks.cpp).
background='#101018'
ring='#FFD200'
normal='#283C78'
hovered='#4664B4'
pressed='#141E46'
disabled='#464646'

# Checks that the ring is around item N, and no ring around item M.
ring_around() {
    check "$((left[$1] - 2))" "$((top[$1] - 2))" "$ring" "the focus ring's corner at item $1"
    check "$((right[$1] + 2))" "$((bottom[$1] + 2))" "$ring" "the ring's far corner at item $1"
    check "$((left[$2] - 2))" "$((top[$2] - 2))" "$background" "no ring at item $2"
}

start_x
start_demo --frames 0
move 600 20
# Opens with New game focused.
shows 1 -1 -1

# Up from the first item wraps to the last that can take the focus (Play online is disabled).
xdotool key Up; shows 3 -1 -1
# Quick taps, each shorter than a frame: none lost; Down from the last wraps to the first.
xdotool key --delay 80 Down Down
shows 1 -1 -1
shows 2 -1 -1
xdotool key Tab; shows 3 -1 -1
xdotool key shift+Tab; shows 2 -1 -1

still "$work/focused.png"
picture="$work/focused.png"
[ "$paused" = "paused frame=$(paused_value frame) focus=2 hover=-1 pressed=-1" ] ||
    die "paused on '$paused'"
ring_around 2 1
check_at 2 5 5 "$normal" "the focused item's own face"
check_at 1 5 5 "$normal" "a plain item"
check_at 4 5 5 "$disabled" "the disabled item"
# The box is the face's size: the ring sits two pixels outside the face on every side.
check "$((right[2] + 2))" "$((top[2] + 5))" "$ring" "the ring's right side at the face"
check "$((right[2] + 1))" "$((top[2] + 5))" "$background" "no gap filled by the box"

# Return held: the focused item drawn pressed. The pointer moved onto New game meanwhile moves
# neither the focus nor the press; let go, Options is chosen, once.
xdotool keydown Return
shows 2 -1 2
still "$work/pressed-keys.png"
picture="$work/pressed-keys.png"
check_at 2 5 5 "$pressed" "the item pressed with Return"
ring_around 2 3
move_centre 1
sleep 0.3
still "$work/pressed-keys-pointer-moved.png"
picture="$work/pressed-keys-pointer-moved.png"
[ "$paused" = "paused frame=$(paused_value frame) focus=2 hover=-1 pressed=2" ] ||
    die "paused on '$paused'"
check_at 2 5 5 "$pressed" "Options still pressed with Return"
check_at 1 5 5 "$normal" "New game under the pointer, neither pressed nor bright"
ring_around 2 1
xdotool keyup Return
activated "id=2 by=keys label=Options"
ignore='^shown focus=2 hover=-1 pressed=-1$'
expect_quiet
ignore='^$'

# A held key moves once, then repeats.
xdotool key Up; shows 1 -1 -1
xdotool keydown Down
shows 2 -1 -1
shows 3 -1 -1
xdotool keyup Down

# The pointer takes the focus; pressed, the item under it is drawn pressed; released, chosen.
move_centre 2
shows 2 2 -1
down 1
shows 2 2 2
still "$work/pressed-mouse.png"
picture="$work/pressed-mouse.png"
check_at 2 5 5 "$pressed" "the item pressed with the mouse"
ring_around 2 3
up 1
activated "id=2 by=mouse label=Options"
move_centre 3
shows 3 3 -1
still "$work/hovered.png"
picture="$work/hovered.png"
check_at 3 5 5 "$hovered" "the hovered item"

# The keys move the focus away from the still pointer: one live item, the hover face gone.
xdotool key Up; shows 2 -1 -1
still "$work/keys-after-pointer.png"
picture="$work/keys-after-pointer.png"
check_at 3 5 5 "$normal" "the item under the still pointer, no longer bright"
ring_around 2 3

# Pressed, dragged off and released: nothing chosen. The disabled item takes no focus.
move_centre 1
shows 1 1 -1
down 1
shows 1 1 1
move 600 20
shows 1 -1 -1
up 1
move_centre 4
ignore='^shown focus=1 hover=-1 pressed=-1$'
expect_quiet
ignore='^$'

# New game plays for two seconds without reading the menu: taps then do nothing after it.
xdotool key Return
activated "id=1 by=keys label=New game"
wait_line "game started"
xdotool key --delay 100 space Down Down Return
wait_line "game over"
ignore='^shown focus=1 hover=-1 pressed=-1$'
expect_quiet
ignore='^$'

# Q is Quit's shortcut; it ends the menu.
xdotool key q
activated "id=3 by=keys label=Quit"
wait "$demo_pid" || die "the menu exited with status $?"
echo "menu: as expected"
