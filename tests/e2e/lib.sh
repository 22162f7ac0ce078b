# SPDX-License-Identifier: Zlib
# shellcheck shell=bash
# Shared by the end-to-end tests: a private X server, the demo under it, and the real pointer
# driven with xdotool. Sourced as `. lib.sh PROGRAM SCRATCH-FOLDER`: keeps the program to run in
# $demo and the scratch folder, which it empties, in $work. A script that sets both before
# sourcing it without arguments keeps its own.
if [ -z "${demo:-}" ] || [ -z "${work:-}" ]; then
    demo=${1:?lib.sh: the program to run}
    work=${2:?lib.sh: a scratch folder}
fi

rm -rf "$work"
mkdir -p "$work"

pids=()

# Ends every process this test started, by process id, the latest first: politely, then for sure.
cleanup() {
    local pid i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[$i]}
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 40); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    pids=()
}
trap cleanup EXIT

die() {
    echo "FAIL: $*" >&2
    if [ -f "$work/trace" ]; then
        echo "--- trace" >&2
        cat "$work/trace" >&2
    fi
    if [ -s "$work/stderr" ]; then
        echo "--- standard error" >&2
        cat "$work/stderr" >&2
    fi
    exit 1
}

# Starts Xvfb on a display number it picks itself and exports DISPLAY. Servers starting at the
# same moment can race for a number, so a server that quits at once is started again.
start_x() {
    local i pid display
    for _ in 1 2 3 4 5; do
        rm -f "$work/display"
        Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" \
            >"$work/xvfb.log" 2>&1 &
        pid=$!
        for i in $(seq 100); do
            [ -s "$work/display" ] && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        if [ -s "$work/display" ] && kill -0 "$pid" 2>/dev/null; then
            pids+=("$pid")
            display=$(head -n 1 "$work/display")
            export DISPLAY=":$display"
            return 0
        fi
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    cat "$work/xvfb.log" >&2
    die "Xvfb did not start"
}

# Starts the demo with the given options, tracing into $work/trace, and waits for its window.
# The files exist before it starts, so that nothing reads a file its redirection has yet to make.
start_demo() {
    seen=0
    : >"$work/trace"
    : >"$work/stderr"
    "$demo" --trace "$@" >"$work/trace" 2>"$work/stderr" &
    demo_pid=$!
    pids+=("$demo_pid")
    wait_line ready
    read_layout
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "${window_name:-vantrel demo}" |
        head -n 1) || true
    [ -n "$window" ] || die "no demo window"
    # Give the window a moment to take input once it is mapped.
    sleep 1
}

# The picture that `check` reads: a test sets it to its screenshot.
picture=

# Trace lines that next_line passes over: a test sets it to what it does not check.
ignore='^(hover|clicked) '

# Waits up to 10 seconds for the trace's next line after the ones already seen, other than those
# matching $ignore, and puts it in $line; `awaited` names what the caller waits for, should the
# wait fail.
next_line() {
    local awaited=$1 i
    for i in $(seq 200); do
        line=$(sed -n "$((seen + 1))p" "$work/trace")
        if [ -n "$line" ]; then
            seen=$((seen + 1))
            if [[ "$line" =~ $ignore ]]; then
                continue
            fi
            return 0
        fi
        kill -0 "$demo_pid" 2>/dev/null || die "the demo exited while '$awaited' was awaited"
        sleep 0.05
    done
    die "waited in vain for '$awaited'"
}

# Checks that the trace's next line is exactly the one given.
expect() {
    next_line "$1"
    [ "$line" = "$1" ] || die "expected '$1', the demo said '$line'"
}

# Skips trace lines up to and including the first one that is exactly the given line.
wait_line() {
    next_line "$1"
    while [ "$line" != "$1" ]; do
        next_line "$1"
    done
}

# The menus' trace. Waits for the frame that shows this state: `shows FOCUS HOVER PRESSED`.
shows() {
    wait_line "shown focus=$1 hover=$2 pressed=$3"
}

# Checks the next activation the menu prints, passing over the frames it shows.
activated() {
    local was=$ignore
    ignore='^shown '
    expect "activated $1"
    ignore=$was
}

# Checks that the trace says nothing new for a moment, apart from lines matching $ignore.
expect_quiet() {
    sleep 0.4
    local said
    said=$(sed -n "$((seen + 1)),\$p" "$work/trace" | grep -v -E "$ignore" | head -n 1 || true)
    [ -z "$said" ] || die "expected no change, the demo said '$said'"
    seen=$(wc -l <"$work/trace")
}

# The demo's own layout, from the lines it traces at start: left[N], top[N], right[N] and
# bottom[N] of button N, both corners included.
declare -A left top right bottom
read_layout() {
    local id x y x2 y2
    while read -r id x y x2 y2; do
        left[$id]=$x top[$id]=$y right[$id]=$x2 bottom[$id]=$y2
    done < <(sed -n 's/^layout id=\(-\?[0-9]*\) x=\(-\?[0-9]*\) y=\(-\?[0-9]*\) x2=\(-\?[0-9]*\) y2=\(-\?[0-9]*\)$/\1 \2 \3 \4 \5/p' "$work/trace")
    [ -n "${left[*]:-}" ] || die "the demo traced no layout"
}

# A point of button N: `at N DX DY` is DX, DY from its top-left corner; `centre N` its middle.
at() { echo "$((left[$1] + $2)) $((top[$1] + $3))"; }
centre() { echo "$(((left[$1] + right[$1]) / 2)) $(((top[$1] + bottom[$1]) / 2))"; }

# Moves the real pointer to (x, y) in the demo's window; to a point of button N (see `at`); to
# the middle of button N.
move() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.05
}
move_at() {
    local x y
    read -r x y <<<"$(at "$@")"
    move "$x" "$y"
}
move_centre() {
    local x y
    read -r x y <<<"$(centre "$1")"
    move "$x" "$y"
}

# Saves what the window shows now to FILE.
shoot() {
    import -window "$window" "$1"
}

# Saves one whole frame to FILE: presses P, which pauses the program's drawing once a frame is
# complete, waits for its "paused ..." line (kept in $paused), takes pictures until two in a row
# are the same (the X server may still be receiving the frame), and presses P again to resume.
still() {
    local i
    xdotool key p
    next_line "paused"
    while [[ ! "$line" =~ ^paused ]]; do
        next_line "paused"
    done
    paused=$line
    shoot "$1"
    for i in $(seq 50); do
        sleep 0.05
        shoot "$work/again.png"
        if [ "$(compare -metric AE "$1" "$work/again.png" null: 2>&1 || true)" = 0 ]; then
            xdotool key p
            return 0
        fi
        mv "$work/again.png" "$1"
    done
    die "the paused window did not settle on one picture"
}

# The number NAME=N in the last "paused ..." line: `paused_value top`.
paused_value() {
    sed -n "s/.* $1=\([-0-9,]*\).*/\1/p" <<<"$paused"
}

# The colour of pixel (x, y) of picture FILE, as #RRGGBB.
pixel_of() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'
}

# Checks that pixel (x, y) of the picture named by $picture is COLOUR: `check X Y COLOUR WHAT`;
# the same at a point of button N (see `at`), `check_at N DX DY COLOUR WHAT`, or at its middle,
# `check_centre N COLOUR WHAT`.
check() {
    local got
    got=$(pixel_of "$picture" "$1" "$2")
    [ "$got" = "$3" ] || die "pixel ($1, $2) is $got, expected $3: $4"
}
check_at() {
    local x y
    read -r x y <<<"$(at "$1" "$2" "$3")"
    check "$x" "$y" "$4" "$5"
}
check_centre() {
    local x y
    read -r x y <<<"$(centre "$1")"
    check "$x" "$y" "$2" "$3"
}

# X's buttons: 1 left, 2 middle, 3 right.
down() { xdotool mousedown "$1"; }
up() { xdotool mouseup "$1"; }
