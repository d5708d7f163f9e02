#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR (prefix /usr) and starts the installed programs
# with an empty user data folder.   InstallTest.sh BUILD_DIR VERSION
set -uo pipefail
BUILD=$1
VERSION=$2
WORK=$(mktemp -d)
PLUMO_PID=
cleanup() {
    [ -n "$PLUMO_PID" ] && kill "$PLUMO_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

DEST=$WORK/root
if ! DESTDIR=$DEST cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" 2>&1; then
    cat "$WORK/install.log"
    echo "FAILED: cmake --install"
    exit 1
fi
USR=$DEST/usr

# Every file where the desktop looks for it.
for f in bin/Plumo bin/plumo-cli share/plumo/Manual/Manual.zip \
    share/applications/org.plumo.Plumo.desktop share/metainfo/org.plumo.Plumo.metainfo.xml \
    share/mime/packages/plumo.xml share/icons/hicolor/scalable/apps/plumo.svg \
    share/icons/hicolor/48x48/apps/plumo.png share/icons/hicolor/256x256/apps/plumo.png \
    share/man/man1/plumo-cli.1.gz share/man/man1/Plumo.1.gz share/bash-completion/completions/plumo-cli \
    share/doc/plumo/copyright share/doc/plumo/changelog.gz; do
    [ -s "$USR/$f" ] || fail "missing $f"
done
file "$USR/share/icons/hicolor/48x48/apps/plumo.png" | grep -q "48 x 48" || fail "48x48 icon size"

# The validators of the desktop entry, the AppStream file and the MIME type.
if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$USR/share/applications/org.plumo.Plumo.desktop" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
else
    echo "skipped: desktop-file-validate is not installed"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --explain "$USR/share/metainfo/org.plumo.Plumo.metainfo.xml" ||
        fail "appstreamcli validate"
else
    echo "skipped: appstreamcli is not installed"
fi
if command -v update-mime-database >/dev/null; then
    cp -r "$USR/share/mime" "$WORK/mime"
    update-mime-database "$WORK/mime" || fail "update-mime-database"
    grep -q "application/x-plumo-backup:\*.hzp" "$WORK/mime/globs" || fail "*.hzp glob"
fi

# The man page reads without a warning; the completion is valid bash and completes commands.
if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$USR/share/man/man1/plumo-cli.1.gz" 2>&1 >"$WORK/man.txt")
    [ -z "$warnings" ] || fail "man page warnings: $warnings"
    grep -q "protect-note" "$WORK/man.txt" || fail "man page lists the commands"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$USR/share/man/man1/Plumo.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "Plumo man page warnings: $warnings"
fi
bash -n "$USR/share/bash-completion/completions/plumo-cli" || fail "completion syntax"
completed=$(
    PATH=$USR/bin:$PATH
    source "$USR/share/bash-completion/completions/plumo-cli"
    COMP_WORDS=(plumo-cli prot)
    COMP_CWORD=1
    _plumo_cli
    echo "${COMPREPLY[*]}"
)
[[ " $completed " == *" protect-note "* ]] || fail "completion of 'prot': $completed"

# The installed programs on an empty user folder.
export HOME=$WORK/home XDG_DATA_HOME=$WORK/home/.local/share XDG_CONFIG_HOME=$WORK/home/.config
export XDG_RUNTIME_DIR=$WORK/run QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset PLUMO_HOME
"$USR/bin/plumo-cli" --help | grep -q "^Utilisation" || fail "plumo-cli --help"
[ "$("$USR/bin/plumo-cli" --version)" = "plumo-cli $VERSION" ] || fail "plumo-cli --version"
[ "$("$USR/bin/Plumo" --version)" = "Plumo $VERSION" ] || fail "Plumo --version"

"$USR/bin/Plumo" >"$WORK/plumo.log" 2>&1 &
PLUMO_PID=$!
DATA=$XDG_DATA_HOME/Plumo
MANUAL="$DATA/Bases/User Manual/Bks.txt"
for _ in $(seq 600); do
    [ -f "$MANUAL" ] && grep -q "FirstInstall=1" "$DATA/Plumo.Ini" 2>/dev/null && break
    kill -0 "$PLUMO_PID" 2>/dev/null || break
    sleep 0.1
done
[ -f "$MANUAL" ] || fail "the manual was not installed into the user's data folder"
[ -d "$USR/bin/Bases" ] && fail "data written beside the installed program"
if kill -TERM "$PLUMO_PID" 2>/dev/null; then
    wait "$PLUMO_PID"
    code=$?
    PLUMO_PID=
    [ "$code" -eq 0 ] || fail "Plumo ended with $code"
else
    fail "Plumo stopped by itself"
    PLUMO_PID=
fi
if [ "$failures" -gt 0 ]; then
    cat "$WORK/plumo.log"
    exit 1
fi
echo "installed program: all checks passed"
