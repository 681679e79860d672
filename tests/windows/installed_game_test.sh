#!/usr/bin/env bash
# The Windows installer under Wine, as a player uses it: a silent install into a new Wine
# prefix, the installed game started from its Start-menu folder's target on a private Xvfb
# screen beside the Linux build of the same tree; its window must draw the start scene as the
# Linux window does (at most 1 % of the pixels differ), F2 must save the settings, Escape must
# end it with exit code 0, and the silent uninstall must leave nothing but the settings.
# Usage: installed_game_test.sh SETUP.exe LINUX_GAME SHOT_DIR
set -euo pipefail

setup=$(realpath "$1")
linux_game=$(realpath "$2")
shots=$(realpath -m "$3")
mkdir -p "$shots"
repo_root=$(cd "$(dirname "$0")/../.." && pwd)
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64)
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck source=tests/app/x_session.sh
source "$repo_root/tests/app/x_session.sh"
cleanup() {
    stop_started
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# wine_done: waits for every Windows process of the prefix to end (an uninstaller, for one,
# goes on in a copy of itself after its first process has returned).
wine_done() { timeout "$x_wait_limit" "$wineserver" -w || fail "Wine processes still running"; }

start_display 1024x768x24
"$wine" wineboot -i >/dev/null 2>&1
wine_done
"$wine" "$setup" /S /CurrentUser || fail "the installer failed"
wine_done
user_folder=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
installed=$(find "$WINEPREFIX/drive_c" -name zelvo3d.exe -path '*Zelvo 3D*' | head -n 1)
[ -n "$installed" ] || fail "no zelvo3d.exe installed"
folder=$(dirname "$installed")
start_menu=$user_folder/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
[ -f "$start_menu/Zelvo 3D.lnk" ] || fail "no Start-menu shortcut"
[ -f "$start_menu/Zelvo 3D - Play with guides.lnk" ] || fail "no Play with guides shortcut"
echo "installed in ${folder#"$WINEPREFIX/"}"

frame_of() {
    local name=$1
    wait_for "$name window" has_game_window
    w=$(game_window)
    wait_for "$name frame" draws_new_frames "$w" "$shots/$name.png"
}
size_of() { identify -format '%wx%h' "$1"; }

# The installed game, started in its folder as its shortcut starts it.
game=$installed
start_game "$folder" "$wine"
frame_of windows
# The window is fitted to the screen after it first shows, and the scene follows its new size a
# frame or more later: the picture is settled once two new frames in a row are of one size and
# differ in no more than the turning ornament (1 % of the pixels).
settled() {
    cp "$shots/windows.png" "$shots/windows-before.png"
    draws_new_frames "$w" "$shots/windows.png" || return 1
    [ "$(size_of "$shots/windows.png")" = "$(size_of "$shots/windows-before.png")" ] || return 1
    within_one_percent "$shots/windows-before.png" "$shots/windows.png"
}
within_one_percent() {
    local changed
    changed=$(compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 || true)
    awk -v c="$changed" -v p="$(identify -format '%[fx:w*h]' "$2")" 'BEGIN { exit !(c <= 0.01 * p) }'
}
wait_for "a settled Windows frame" settled
size=$(size_of "$shots/windows.png")
focus "$w"
press F2
settings=$user_folder/AppData/Roaming/zelvo3d/settings.ini
wait_for "settings saved by F2" test -f "$settings"
press Escape
expect_exit 0

# The Linux build of the same tree with no settings of its own, its window given the size the
# Windows one has (each system frames a window in its own way): the same start scene.
game=$linux_game
workdir=$repo_root
mkdir -p "$scratch/home"
HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home start_game
wait_for "linux window" has_game_window
w=$(game_window)
timeout "$x_wait_limit" xdotool windowsize --sync "$w" "${size%x*}" "${size#*x}" ||
    fail "could not size the Linux window"
# The Linux window shows the scene at the new size some frames after the resize: waited for
# until its frame matches the Windows one, within the usual limit; a fault shows as the count
# of differing pixels in the last frame.
pixels=$(identify -format '%[fx:w*h]' "$shots/windows.png")
changed=unknown
matches_windows() {
    draws_new_frames "$w" "$shots/linux.png" && [ "$(size_of "$shots/linux.png")" = "$size" ] || return 1
    changed=$(compare -metric AE -fuzz 2% "$shots/linux.png" "$shots/windows.png" null: 2>&1 || true)
    awk -v c="$changed" -v p="$pixels" 'BEGIN { exit !(c <= 0.01 * p) }'
}
wait_for "Linux frame within 1 % of the Windows one" matches_windows
echo "the Windows window differs from the Linux one in $changed of $pixels pixels at $size"
focus "$w"
press Escape
expect_exit 0

"$wine" "$folder/uninstall.exe" /S || fail "the uninstaller failed"
wine_done
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" | head -n 5)"
[ ! -e "$start_menu/Zelvo 3D.lnk" ] || fail "the uninstaller left the shortcut"
grep -q "effects = off" "$settings" || fail "the settings did not survive the uninstall"
echo "installed, played, quit with 0 and uninstalled; the settings stay"
