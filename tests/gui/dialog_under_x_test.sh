#!/bin/sh
# The whole program as a person uses it, on a virtual X display (run under
# `xvfb-run -a`): it starts tessarindol-gui, types into the latitude field with
# the keyboard, presses the button and checks the pages written against the
# command line's; then types a text that is no number, dismisses the message
# box and checks that nothing was written; then closes the window.
#   dialog_under_x_test.sh TESSARINDOL_GUI TESSARINDOL
set -eu
gui=$(readlink -f "$1")
cli=$(readlink -f "$2")

work=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to 20 seconds for a command to succeed.
await() {
    i=0
    until "$@" >/dev/null 2>&1; do
        i=$((i + 1))
        [ "$i" -le 200 ] || return 1
        sleep 0.1
    done
}

windows() { xdotool search --onlyvisible --name '^Tessarindol$' 2>/dev/null | wc -l; }
hasWindows() { [ "$(windows)" -eq "$1" ]; }
allPages() { [ -s "$1/tq_materb.pdf" ] && [ -s "$1/tq_rete.pdf" ] && [ -s "$1/tq_mater.pdf" ]; }

# A German desktop with settings of its own, started in an empty folder.
mkdir "$work/kit" "$work/reference" "$work/config"
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" LANGUAGE=de LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM || true
cd "$work/kit"
"$gui" &
pid=$!

await hasWindows 1 || fail "the dialog did not appear"
window=$(xdotool search --onlyvisible --name '^Tessarindol$')
xdotool windowfocus --sync "$window"

# The button has the focus first; the field comes next in the tab order.
xdotool key --delay 50 Tab ctrl+a
xdotool type --delay 50 '47,5'
xdotool key --delay 50 shift+Tab space
await allPages "$work/kit" || fail "no kit was written"
sleep 0.5 # every page complete

(cd "$work/reference" && "$cli" 47.5 >/dev/null) || fail "the command line failed"
for page in tq_materb.pdf tq_rete.pdf tq_mater.pdf; do
    cmp "$work/kit/$page" "$work/reference/$page" || fail "$page is not the kit for 47.5 degrees"
    qpdf --check "$work/kit/$page" >/dev/null || fail "$page is no sound PDF"
done

# A text that is no number: a message box, and nothing is written.
rm "$work/kit"/tq_*.pdf
xdotool key --delay 50 Tab ctrl+a
xdotool type --delay 50 'abc'
xdotool key --delay 50 Return
await hasWindows 2 || fail "no message box for a text that is no number"
box=$(xdotool search --onlyvisible --name '^Tessarindol$' | grep -v "^$window\$" | head -n 1)
xdotool windowfocus --sync "$box" key Return
await hasWindows 1 || fail "the message box did not close"
sleep 1
[ -z "$(ls "$work/kit")" ] || fail "files were written after the message: $(ls "$work/kit")"

# Escape closes the dialog and ends the program.
xdotool windowfocus --sync "$window" key Escape
await sh -c "! kill -0 $pid" || fail "the program did not end"
wait "$pid" || fail "the program ended with status $?"
pid=""
[ -z "$(ls "$work/kit")" ] || fail "files were written on closing"
echo "ok"
