#!/usr/bin/env bash
# The game's keys and size on Wayland, under weston on the test's own bare X server. A held key
# repeats at the rate and after the delay that the compositor's keyboard settings give (weston
# passes one press on, the game repeats it), at two settings, and the repeat stops when the
# window loses the keyboard while the key is still held. The turns are counted in the key-downs
# the game takes ($key_watch, the game with a watch on them), not in its pictures: while weston
# has not yet shown a picture, the game merges the next turns into one, so a compositor short of
# processor time shows fewer pictures than the game made turns. Under weston's kiosk shell, which
# asks every window to fill its output, the game answers with its own size and its own title
# bar's and shows itself as the headless backend draws it. Run on an X server of its own
# (tests/lib/with_xvfb.sh).
set -u
usage="usage: wayland_input_test.sh GAME GRAB_WINDOW HEADLESS_MATCH KEY_WATCH"
the_game=${1:?$usage}
grab_window=${2:?$usage}
headless_match=${3:?$usage}
key_watch=${4:?$usage}

source "$(dirname "$0")/../lib/x11_window.sh"
source "$(dirname "$0")/../lib/weston.sh"
other=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; [ -n "$other" ] && kill "$other" 2>/dev/null
    weston_stop; rm -rf "$work"' EXIT

# The game's log, the protocol's lines (WAYLAND_DEBUG) with the watch's between them, reads as
# below; newer Wayland libraries name the queue and write # for @.
line_start='^\[ *[0-9.:]+\] +(\{[^}]*\} +)?'
up_key="${line_start}wl_keyboard[@#][0-9]+\.key\([0-9]+, [0-9]+, 103, "
log_lines() { wc -l <"$work/err"; }
# log_has FROM PATTERN: whether a line of the game's log from line FROM on matches the pattern.
log_has() { tail -n +"$1" "$work/err" | grep -Eq "$2"; }

# held_up FROM: reads the game's log from line FROM on, from weston's press of Up to its release,
# and prints how many key-downs of Up the game took meanwhile, the press's and its repeats', and
# how many ms the key was held as the game saw it: from the press it read to the release it read,
# on the protocol's times. Older Wayland libraries write ms since a point of their own that comes
# round every 4294967.296 ms, newer ones the time of day, which comes round at midnight.
held_up() {
    press="${up_key}1\)" release="${up_key}0\)" awk -v from="$1" '
        function ms(line, parts) {
            if (match(line, /^\[ *[0-9]+\.[0-9]+\]/)) {
                round = 4294967.296
                return substr(line, RSTART + 1, RLENGTH - 2) + 0
            }
            if (match(line, /^\[[0-9]+:[0-9]+:[0-9]+\.[0-9]+\]/)) {
                split(substr(line, 2, RLENGTH - 2), parts, ":")
                round = 86400000
                return ((parts[1] * 60 + parts[2]) * 60 + parts[3]) * 1000
            }
            print "cannot read the time of line " NR " of the game'\''s log: " line
            bad = 1
            exit
        }
        NR < from { next }
        $0 ~ ENVIRON["press"] {
            if (pressed) {
                print "weston passed on a second press of Up before its release, at line " NR
                bad = 1
                exit
            }
            pressed = 1
            t0 = ms($0)
            next
        }
        pressed && $0 ~ ENVIRON["release"] { t1 = ms($0); released = 1; exit }
        pressed && $0 == "key-down 38" { taken++ }
        END {
            if (bad) exit 1
            if (!released) {
                print "no press and release of Up from line " from " of the game'\''s log on"
                exit 1
            }
            held = t1 - t0
            if (held < 0) held += round
            printf "%d %.0f\n", taken, held
        }' "$work/err"
}

# repeat_bounds RATE DELAY HELD LATE: the fewest and most key-downs of a key held HELD ms, its press
# and its repeats RATE times a second after DELAY ms, give or take the ms of the clocks' rounding.
# A loop that is late for a repeat goes on from then, so the repeats it was late by LATE ms in
# all can fall short by that many intervals and one; the game was late by no more than the
# processor time it used and waited for meanwhile, a ms for each wake-up added.
repeat_bounds() {
    awk -v rate="$1" -v delay="$2" -v held="$3" -v late="$4" '
        function count(span) { return span >= delay ? 2 + int((span - delay) / interval) : 1 }
        BEGIN {
            interval = int(1000 / rate)
            most = count(held + 1)
            least = count(held - 1)
            missed = (late + least) / interval
            least -= (missed > int(missed) ? int(missed) + 1 : missed) + 1
            printf "%d %d\n", least < 1 ? 1 : least, most
        }'
}

# Processor time the game has used and waited for, in ms.
busy_ms() {
    local used waited _
    read -r used waited _ <"/proc/$pid/schedstat"
    echo $(((used + waited) / 1000000))
}

# key_downs_since FROM: how many key-downs of Up the game took from line FROM of its log on.
key_downs_since() { tail -n +"$1" "$work/err" | grep -cx 'key-down 38'; }
# repeated_since FROM: whether the game took the press of Up and a repeat from line FROM on.
repeated_since() { [ "$(key_downs_since "$1")" -ge 2 ]; }

# wait_for SECONDS COMMAND...: runs the command every 50 ms until it succeeds, for that long at
# most; fails when it never did.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# has_keyboard: whether weston's last word on the keyboard's focus gave it to the game.
has_keyboard() {
    grep -Eo "${line_start}wl_keyboard[@#][0-9]+\.(enter|leave)\(" "$work/err" | tail -n1 |
        grep -q 'enter($'
}

# focus_game: a click on the well gives the game the keyboard, as a person's would; ends the
# test when weston has not given it within 10 s.
focus_game() {
    xdotool mousemove --window "$compositor" $((left + 250)) $((top + 300)) click 1 \
        mousemove --window "$compositor" $((output_width / 2)) 4
    if ! wait_for 10 has_keyboard; then
        echo "FAIL: weston did not give the game the keyboard within 10 s of a click on it"
        exit 1
    fi
}

game=$key_watch
for setting in "20 300" "8 300"; do
    read -r rate delay <<<"$setting"
    weston_start 1 --config="$(weston_config "repeat-$rate" "[keyboard]" "repeat-rate=$rate" \
        "repeat-delay=$delay")"
    if game_start 1 WAYLAND_DEBUG=client; then
        grep -Eq "${line_start}wl_keyboard[@#][0-9]+\.repeat_info\($rate, $delay\)" "$work/err" ||
            fail "expected weston to tell the game its keyboard's repeat, $rate a second after \
$delay ms"
        focus_game
        from=$(($(log_lines) + 1))
        busy=$(busy_ms)
        xdotool keydown Up sleep 1.3 keyup Up
        wait_for 10 log_has "$from" "${up_key}0\)"
        late=$(($(busy_ms) - busy))
        if held=$(held_up "$from"); then
            read -r taken held <<<"$held"
            read -r least most <<<"$(repeat_bounds "$rate" "$delay" "$held" "$late")"
            echo "held $held ms at $rate a second after $delay ms: took $taken key-downs, $least" \
                "to $most expected for $late ms of processor time used and waited for"
            [ "$taken" -ge "$least" ] && [ "$taken" -le "$most" ] ||
                fail "holding the rotate key $held ms at $rate a second after $delay ms: expected \
$least to $most key-downs (the press and its repeats; $late ms of processor time used and waited \
for), the game took $taken"
        else
            fail "holding the rotate key at $rate a second after $delay ms: $held"
        fi
        if [ "$rate" = 20 ]; then
            # The keyboard goes to another X window while the key is held and repeats: weston
            # takes it from the game, whose repeat must stop at once.
            xmessage -geometry +700+0 "elsewhere" &
            other=$!
            elsewhere=$(timeout 10 xdotool search --sync --name '^xmessage$' | head -n1)
            xdotool windowfocus --sync "$compositor"
            focus_game
            from=$(($(log_lines) + 1))
            xdotool keydown Up
            if ! wait_for 10 repeated_since "$from"; then
                fail "expected the held rotate key to repeat within 10 s"
            else
                xdotool windowfocus --sync "$elsewhere"
                left_game="${line_start}wl_keyboard[@#][0-9]+\.leave\("
                if ! wait_for 10 log_has "$from" "$left_game"; then
                    fail "expected weston to take the keyboard from the game within 10 s of \
another X window taking the focus"
                else
                    sleep 1.2
                    leave=$(tail -n +"$from" "$work/err" | grep -Enm1 "$left_game")
                    seen=$(key_downs_since $((from + ${leave%%:*})))
                    [ "$seen" -eq 0 ] ||
                        fail "expected the repeat to stop when the game lost the keyboard; it \
took $seen key-downs of the held key in the next 1.2 s"
                fi
            fi
            xdotool keyup Up
            kill "$other"
            wait "$other" 2>/dev/null
            other=
        fi
        kill -TERM "$pid"
        expect_clean_end 10 "SIGTERM"
    fi
    weston_stop
done
game=$the_game

# The kiosk shell makes every window fill the output: the game keeps its own size, its title bar
# above it counted in.
weston_start 1 --shell=kiosk-shell.so
if game_start 1 WAYLAND_DEBUG=client; then
    grep -Eq "xdg_toplevel[@#][0-9]+\.configure\($output_width, $output_height," "$work/err" ||
        fail "expected weston's kiosk shell to ask for a window of its output's size"
    grep -Eq -- '-> xdg_surface[@#][0-9]+\.set_window_geometry\(0, -20, 353, 432\)' "$work/err" ||
        fail "expected the game to answer the kiosk shell with its own size, 353 x 412 under its \
title bar of 20"
    sizes=$(sed -En 's/.*create_buffer\(new id wl_buffer[@#][0-9]+, 0, ([0-9]+), ([0-9]+),.*/\1x\2/p' \
        "$work/err" | sort -u | tr '\n' ' ')
    [ "$sizes" = "353x20 353x412 " ] ||
        fail "expected frames of 353 x 412 and a title bar of 353 x 20 only, saw buffers of $sizes"
    kill -TERM "$pid"
    expect_clean_end 10 "SIGTERM under the kiosk shell"
fi
weston_stop

[ "$failures" -eq 0 ] &&
    echo "Wayland input: key repeat at the compositor's rate and delay, stopped on focus loss;" \
        "a forced size answered with the game's own"
exit $((failures > 0))
