#!/usr/bin/env bash
# Screenshots of Plumo in each skin under Xvfb: the main window, the notebook management
# (F4), the quit question (Escape) and the skin chooser with its preview of the next skin.
#   scripts/skin-shots.sh [PROGRAM_FOLDER] [OUTPUT_FOLDER]
# Needs xvfb-run, xdotool and ImageMagick's import. Each skin runs in a fresh program folder.
set -uo pipefail
BIN=$(realpath "${1:-build/bin}")
OUT=$(realpath -m "${2:-skin-shots}")
mkdir -p "$OUT"

export OUT

for skin in "$BIN"/AppSkins/*.skn; do
    name=$(basename "$skin" .skn)
    home=$(mktemp -d)
    mkdir -p "$home/AppSkins" "$home/Manual" "$home/run"
    chmod 700 "$home/run"
    cp "$BIN"/AppSkins/*.skn "$home/AppSkins/"
    cp "$BIN/Manual/Manual.zip" "$home/Manual/"
    printf '[Application]\r\nSkinFile=%s\r\n' "$home/AppSkins/$name.skn" >"$home/Plumo.Ini"
    PLUMO_HOME=$home HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/cfg \
        XDG_RUNTIME_DIR=$home/run NAME=$name PROGRAM=$BIN/Plumo \
        xvfb-run -a -s '-screen 0 1280x800x24' bash -c '
        shoot() { import -window root "$OUT/$1.png"; }
        "$PROGRAM" & pid=$!
        for _ in $(seq 1 150); do
            wid=$(xdotool search --onlyvisible --name "^Plumo$" 2>/dev/null | head -1)
            [ -n "$wid" ] && break
            sleep 0.2
        done
        sleep 3
        eval "$(xdotool getwindowgeometry --shell "$wid")"
        xdotool windowfocus "$wid"; sleep 0.5
        shoot "$NAME-main"
        xdotool key F4; sleep 1.5; shoot "$NAME-notebooks"
        xdotool key Escape; sleep 0.7
        xdotool windowfocus "$wid"; sleep 0.3
        xdotool key Escape; sleep 1; shoot "$NAME-quit"
        xdotool key Escape; sleep 0.5
        # "Paramétrage", then "Changer le skin d affichage du programme".
        xdotool mousemove $((X + 416)) $((Y + 12)) click 1; sleep 1
        xdotool mousemove $((X + 474)) $((Y + 63)) click 1; sleep 1.5
        shoot "$NAME-chooser"
        xdotool key Down; sleep 1; shoot "$NAME-chooser-next"
        kill "$pid"; wait "$pid" 2>/dev/null
    '
    rm -rf "$home"
done
echo "Screenshots in $OUT"
