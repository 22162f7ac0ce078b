#!/usr/bin/env bash
# SPDX-License-Identifier: Zlib
# Drives the title menu with a scripted joystick through Allegro's own Linux joystick driver: a
# pad of 8 axes and 11 buttons as the Linux driver lays out a common one, its triggers resting at
# one end. The left stick and the D-pad move the focus, a held stick repeats, the triggers move
# nothing resting or pulled, button 0 chooses on release, and presses shorter than a frame are
# not lost. A move that should happen once is a tap, which the program sees for one poll of the
# joystick: however slow its frames, no repeat can follow.
# Usage: joystick.sh PROGRAM SHIM SCRATCH-FOLDER
set -euo pipefail
shim=$2
# shellcheck source=tests/e2e/lib.sh
. "$(dirname "$0")/lib.sh" "$1" "$3"
window_name="vantrel menu"
ignore='^$'

# One struct js_event to the pad: send TYPE NUMBER VALUE (type 1 a button, 2 an axis), the
# value a 16-bit little-endian number after a zero time.
send() {
    local value=$(($3 & 0xffff))
    local low high
    low=$(printf '%02x' $((value & 0xff)))
    high=$(printf '%02x' $((value >> 8)))
    printf '%b' "\\x00\\x00\\x00\\x00\\x$low\\x$high\\x$(printf '%02x' "$1")\\x$(printf '%02x' "$2")" >&3
}
axis() { send 2 "$1" "$2"; }
button() { send 1 "$1" "$2"; }
# A tap of axis NUMBER to VALUE, which the shim puts back in the middle once the program has
# read it (the type's bit 0x40).
flick() { send $((2 | 0x40)) "$1" "$2"; }
# A press of button NUMBER for one poll of the joystick, which the shim releases once the program
# has read it: shorter than a frame, however loaded the machine.
tap() { send $((1 | 0x40)) "$1" 1; }

start_x
mkfifo "$work/pad"
export VANTREL_JS_FEED="$work/pad" VANTREL_JS_AXES=8 VANTREL_JS_BUTTONS=11
# The triggers, axes 2 and 5, rest fully released.
export VANTREL_JS_REST=0,0,-32767,0,0,-32767,0,0
LD_PRELOAD=$shim start_demo --frames 0
exec 3>"$work/pad"
move 600 20
shows 1 -1 -1
# The triggers at rest hold no direction: nothing moves by itself.
expect_quiet

# The left stick down, then the D-pad, axes 6 and 7: up, down and right. The menu reads each
# direction as one control, whichever stick holds it: down on the D-pad straight after down on
# the stick would be no new press unless a frame came between them, so the D-pad goes up first.
flick 1 32767; shows 2 -1 -1
flick 7 -32767; shows 1 -1 -1
flick 7 32767; shows 2 -1 -1
flick 6 32767
expect_quiet

# The triggers pulled and let go: nothing.
axis 2 32767
axis 5 32767
expect_quiet
axis 2 -32767
axis 5 -32767
expect_quiet

# Button 0: pressed, the item drawn pressed; released, chosen.
button 0 1; shows 2 -1 2
button 0 0
activated "id=2 by=keys label=Options"

# Presses of one poll of the joystick, far shorter than a frame, each one chosen: the program's
# joystick latch polls between the frames.
for _ in 1 2 3 4 5; do
    tap 0
    activated "id=2 by=keys label=Options"
    sleep 0.2
done
shows 2 -1 -1

# The stick held down: one move, then repeats, wrapping past the disabled item, and nothing else.
axis 1 32767
expect "shown focus=3 hover=-1 pressed=-1"
expect "shown focus=1 hover=-1 pressed=-1"
expect "shown focus=2 hover=-1 pressed=-1"
axis 1 0

xdotool key Escape
wait "$demo_pid" || die "the menu exited with status $?"
echo "joystick: as expected"
