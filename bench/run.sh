#!/usr/bin/env bash
# Every figure of the game in one table: builds a release tree, runs each benchmark and prints
# what it measured, with the command that measured it. The benchmarks print their figures as
# JSON, one object a line (Google Benchmark's own JSON for the two built on it), read here with
# jq. Nothing here asserts anything.
#   bash bench/run.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

install_missing "${build_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}"
build="$repo_root/build/bench"
configure_and_build bench >/dev/null
cd "$repo_root" # the benchmarks read the pictures from here, as the game does
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$build/bench/bench_game_logic" --benchmark_min_time=1 --benchmark_format=json >"$out/logic.txt" 2>/dev/null
"$build/bench/bench_scene" >"$out/scene.txt" 2>/dev/null
"$build/bench/bench_meshes" >"$out/meshes.txt" 2>/dev/null
"$build/bench/bench_mixer" --benchmark_min_time=1 --benchmark_format=json >"$out/mixer.txt" 2>/dev/null
# On the disk of the repository, as a settings folder on the same disk would be.
"$build/bench/bench_settings_save" "$build" >"$out/settings.txt" 2>/dev/null
# SDL's disk driver takes the game's buffers at the real rate, as a sound card does.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$build/bench/bench_sound_latency" \
  >"$out/latency.txt" 2>/dev/null || echo '{"figure":"sound_latency","error":"no result"}' >"$out/latency.txt"
bash "$repo_root/bench/frame_pacing_under_xvfb.sh" "$build/bench/bench_frame_pacing" \
  >"$out/pacing.txt" 2>/dev/null || echo '{"figure":"window","error":"no result"}' >"$out/pacing.txt"

# Texture binds in frames of the committed replays, beside one bind per surface of the board.
"$build/bench/bench_board_binds" >"$out/binds.txt" 2>/dev/null ||
  echo '{"figure":"board_binds","error":"no result"}' >"$out/binds.txt"

# Wall and CPU time (every thread) per frame at two sizes, beside the floor of the same run.
"$build/bench/bench_frame_cost" >"$out/cost.txt" 2>/dev/null
# The same frame as a count of instructions, which other work on the machine does not move.
bash "$repo_root/bench/frame_instructions.sh" "$build/tools/headless/zelvo3d-headless" \
  >"$out/instructions.txt" 2>/dev/null || echo '{"figure":"instructions","error":"no result"}' >"$out/instructions.txt"

# The window at 1280x720 on a small machine: Xvfb, the window manager and the game all share
# one CPU, or two; then on the two while busy loops hold every other core. Other work on the
# machine lands on the same CPUs, so these are floors of what a quiet machine holds.
pair=${ZELVO_BENCH_CPUS:-0,1}
window() { # OUT CPUS [BENCH_ARGS...]
  local file=$1 cpus=$2
  shift 2
  taskset -c "$cpus" bash "$repo_root/bench/frame_pacing_under_xvfb.sh" \
    "$build/bench/bench_frame_pacing" 1280x720x24 --playing-only "$@" >"$file" 2>/dev/null ||
    echo '{"figure":"window","error":"no result"}' >"$file"
}
window "$out/one_cpu.txt" "${pair%%,*}"
window "$out/one_cpu_default_heap.txt" "${pair%%,*}" --default-heap
window "$out/two_cpus.txt" "$pair"
window "$out/two_cpus_smooth_edges.txt" "$pair" --smooth-edges
loops=()
trap 'kill "${loops[@]}" 2>/dev/null || true; rm -rf "$out"' EXIT
for ((cpu = 0; cpu < $(nproc); cpu++)); do
  if [[ ",$pair," != *",$cpu,"* ]]; then
    taskset -c "$cpu" bash -c 'while :; do :; done' &
    loops+=($!)
  fi
done
bash "$repo_root/bench/frame_pacing_under_xvfb.sh" "$build/bench/bench_frame_pacing" 1280x720x24 \
  --playing-only >"$out/loaded.txt" 2>/dev/null || echo '{"figure":"window","error":"no result"}' >"$out/loaded.txt"
kill "${loops[@]}" 2>/dev/null || true
loops=()

# The game's own peak memory: 600 frames of play at 1280x720 in the headless runner.
if command -v python3 >/dev/null; then
  python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print("%.1f MiB" % (resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024))' \
    "$build/tools/headless/zelvo3d-headless" --frames 600 >"$out/peak.txt"
else
  echo "- (needs python3)" >"$out/peak.txt"
fi

# Peak memory with the worst pictures a player's folders can hold: all 24 are a few dozen bytes
# of run-length stream declaring the largest picture the game takes (4096 x 1024, decoded
# black), beside the same run with both folders empty (the floor) and with the shipped art.
peak_in() {
  (cd "$1" && python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print("%.0f MiB" % (resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024))' \
    "$build/tools/headless/zelvo3d-headless" --frames 60)
}
if command -v python3 >/dev/null; then
  mkdir -p "$out/hostile/picture" "$out/hostile/picture1" "$out/none"
  python3 - "$out/hostile" <<'PY'
import struct, sys
width, height = 4096, 1024
palette = bytes(4)
stream = bytes([0, 1])  # end of picture at once: every pixel stays black
offset = 14 + 40 + len(palette)
info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(stream), 0, 0, 1, 0)
data = b"BM" + struct.pack("<IHHI", offset + len(stream), 0, 0, offset) + info + palette + stream
for folder in ("picture", "picture1"):
    for n in range(1, 13):
        with open("%s/%s/%d.bmp" % (sys.argv[1], folder, n), "wb") as f:
            f.write(data)
PY
  echo "$(peak_in "$out/hostile") with 24 pictures of 4096 x 1024 each ($(stat -c %s "$out/hostile/picture/1.bmp") bytes a file); $(peak_in "$out/none") with none; $(peak_in "$repo_root") with the shipped art" >"$out/pictures.txt"
else
  echo "- (needs python3)" >"$out/pictures.txt"
fi

# Peak memory and start with the worst sound files a player's sound folder can hold, each as the
# loop, beside the shipped sounds and no sounds (the floors): 60 frames of the headless runner's
# logic, which loads the sound folder as the game does, so the time is mostly the loading.
sound_run() { # FOLDER: "peak MiB in wall s" of 60 frames with their sound
  (cd "$1" && python3 -c 'import resource, subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print("%.0f MiB in %.2f s" % (resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024,
                              time.monotonic() - start))' \
    "$build/tools/headless/zelvo3d-headless" --frames 60 --logic-only --audio "$1/mix.wav")
}
if command -v python3 >/dev/null; then
  mkdir -p "$out/sounds/none" "$out/sounds/shipped"
  ln -s "$repo_root/sound" "$out/sounds/shipped/sound"
  sounds="$(sound_run "$out/sounds/none") with no sounds; $(sound_run "$out/sounds/shipped") with the shipped ones"
  for kind in flac-bomb ogg-bomb largest-converted largest-file; do
    mkdir -p "$out/sounds/$kind"
    "$build/bench/bench_worst_sounds" "$kind" "$out/sounds/$kind"
    sounds+="; $(sound_run "$out/sounds/$kind") with $kind ($(du -k "$out/sounds/$kind/sound" | cut -f1) KB)"
  done
  echo "$sounds" >"$out/sounds.txt"
else
  echo "- (needs python3)" >"$out/sounds.txt"
fi

# get FILE FILTER: what jq's FILTER makes of the file's objects, its first answer, or "no result".
get() {
  jq -r "$2" "$1" 2>/dev/null | grep -v '^null$' | head -n 1 | sed -E 's/([0-9]+[.][0-9]{2})[0-9]+/\1/g' | grep . ||
    echo "no result"
}
# gbench FILE NAME FIELD: a field of one of Google Benchmark's results.
gbench() { get "$1" ".benchmarks[] | select(.name == \"$2\") | .$3"; }

logic_ns=$(gbench "$out/logic.txt" gameLogicFrame real_time)
logic_alloc=$(gbench "$out/logic.txt" gameLogicFrame allocations_per_frame)
init_ms=$(get "$out/scene.txt" 'select(.figure == "init_scene") | .ms')
row() { printf '| %s | %s | `%s` |\n' "$1" "$2" "$3"; }

echo "| figure | value | measured by |"
echo "|---|---|---|"
row "game logic per frame (784 cell rules, spawn, gravity, controls)" "${logic_ns} ns" "build/bench/bench/bench_game_logic"
row "heap allocations per frame of game logic" "$logic_alloc" "build/bench/bench/bench_game_logic"
for size in 1280x720 1920x1080; do
  frame="select(.figure == \"frame\" and .size == \"$size\")"
  shipped=$(get "$out/scene.txt" "$frame | .shipped_ms")
  fine=$(get "$out/scene.txt" "$frame | .finer_ms")
  row "ms per frame at $size on llvmpipe, shipped meshes" "$shipped ms" "build/bench/bench/bench_scene"
  row "ms per frame at $size on llvmpipe, 4x finer meshes" "$fine ms" "build/bench/bench/bench_scene"
  row "heap allocations per frame in steady play at $size" "$(get "$out/scene.txt" "$frame | .allocations_per_frame")" "build/bench/bench/bench_scene"
done
cost_by="build/bench/bench/bench_frame_cost"
for size in 1280x720 1920x1080; do
  cost=$(get "$out/cost.txt" "select(.figure == \"frame_cost\" and .size == \"$size\" and .ms) |
    \"\\(.ms) ms, CPU \\(.cpu_ms) ms (floor: clear only \\(.floor_clear_ms) ms, CPU \\(.floor_clear_cpu_ms) ms; one textured lit quad \\(.floor_quad_ms) ms, CPU \\(.floor_quad_cpu_ms) ms)\"")
  row "frame at $size on llvmpipe, best of 3 runs of 240 frames, CPU of all threads, floor of the same run" "$cost" "$cost_by"
done
for options in counter guide "guide and counter"; do
  row "frame at 1280x720 on llvmpipe with $options on, beside the option-less frame of the same run (floor: one textured lit quad)" \
    "$(get "$out/cost.txt" "select(.figure == \"frame_cost_options\" and .options == \"$options\" and .ms) |
      \"\\(.ms) ms, CPU \\(.cpu_ms) ms; without: \\(.none_ms) ms (\\(.percent_over_none) % more); floor \\(.floor_quad_ms) ms; \\(.allocations_per_frame) heap allocations a frame\"")" "$cost_by"
done
for frame in start "busy board"; do
  row "texture binds in the $frame frame of a replay (the board alone drawn cell by cell)" \
    "$(get "$out/binds.txt" "select(.figure == \"board_binds\" and .frame == \"$frame\") | \"\\(.binds) (\\(.cell_order_board_binds))\"")" \
    "build/bench/bench/bench_board_binds"
done
row "instructions per frame at 1280x720, llvmpipe on the main thread alone (callgrind)" "$(get "$out/instructions.txt" 'select(.figure == "instructions" and (has("options") | not)) | .per_frame')" "bash bench/frame_instructions.sh"
for options in counter guide guide_and_counter; do
  row "instructions per frame at 1280x720 over frames 5 to 45 with $options on (settings file), beside the option-less frame of the same window" "$(get "$out/instructions.txt" "select(.figure == \"instructions\" and .options == \"$options\" and .per_frame) | \"\\(.per_frame) (without: \\(.none_per_frame))\"")" "bash bench/frame_instructions.sh"
done
window() { get "$1" "select(.figure == \"window\" and .state == \"$2\") | $3"; }
fps_cpu() { window "$1" playing '"\(.frames_per_second) frames/s, \(.cpu_percent_of_core) % of one core"'; }
pacing_by="bash bench/frame_pacing_under_xvfb.sh build/bench/bench/bench_frame_pacing 1280x720x24 --playing-only"
row "window at 1280x720 under Xvfb, one CPU" "$(fps_cpu "$out/one_cpu.txt")" "taskset -c ${pair%%,*} $pacing_by"
row "the same with glibc's default heap" "$(fps_cpu "$out/one_cpu_default_heap.txt")" "taskset -c ${pair%%,*} $pacing_by --default-heap"
row "window at 1280x720 under Xvfb, two CPUs" "$(fps_cpu "$out/two_cpus.txt")" "taskset -c $pair $pacing_by"
row "the same with smooth edges on ($(get "$out/two_cpus_smooth_edges.txt" 'select(.figure == "smooth_edges") | .samples') samples)" "$(fps_cpu "$out/two_cpus_smooth_edges.txt")" "taskset -c $pair $pacing_by --smooth-edges"
row "window at 1280x720 under Xvfb, busy loops on all cores but $pair" "$(fps_cpu "$out/loaded.txt")" "bash bench/run.sh (busy loops, then frame_pacing_under_xvfb.sh)"
row "initScene (pictures, meshes, lights)" "${init_ms} ms" "build/bench/bench/bench_scene"
row "peak memory of 600 frames of play at 1280x720 (headless runner)" "$(cat "$out/peak.txt")" "build/bench/tools/headless/zelvo3d-headless --frames 600"
row "peak memory, largest pictures / no pictures / shipped art (60 frames, headless runner)" "$(cat "$out/pictures.txt")" "bash bench/run.sh (zelvo3d-headless --frames 60 in three picture folders)"
row "peak memory and time of 60 frames of logic with the worst sound files as the loop: no sounds / shipped (floors) / 8 ch 384 kHz FLAC bomb / 8 ch 192 kHz Ogg bomb / 90 s 96 kHz FLAC / 180 s 48 kHz float WAV" "$(cat "$out/sounds.txt")" "bash bench/run.sh (bench_worst_sounds, then zelvo3d-headless --frames 60 --logic-only --audio)"
row "peak memory of the scene benchmark (five contexts, both mesh sets)" "$(get "$out/scene.txt" 'select(.figure == "peak_memory") | "\(.mib) MiB"')" "build/bench/bench/bench_scene"
row "triangles in the six meshes, shipped / 4x finer" "$(get "$out/meshes.txt" 'select(.figure == "triangles" and .mesh == "all six") | "\(.shipped) / \(.finer)"')" "build/bench/bench/bench_meshes"
row "mesh list compile, shipped" "$(get "$out/meshes.txt" 'select(.figure == "list_compile") | "\(.shipped_ms) ms"')" "build/bench/bench/bench_meshes"
row "mixer per game frame (800 stereo frames), 16 voices and the loop" "$(gbench "$out/mixer.txt" mixerSixteenVoices real_time) $(gbench "$out/mixer.txt" mixerSixteenVoices time_unit) (floor, nothing playing: $(gbench "$out/mixer.txt" mixerFloorNoVoices real_time) $(gbench "$out/mixer.txt" mixerFloorNoVoices time_unit))" "build/bench/bench/bench_mixer"
row "heap allocations per game frame of mixing" "$(gbench "$out/mixer.txt" mixerSixteenVoices allocations_per_frame)" "build/bench/bench/bench_mixer"
save_figures() { get "$out/settings.txt" "select(.figure == \"settings_save\" and .what == \"$1\") | \"median \\(.median_ms) ms, worst \\(.worst_ms) ms\""; }
row "settings save as F2 makes it (lock, re-read, merge, file and folder synced), 200 saves" "$(save_figures save) (floor, plain write and rename: $(save_figures 'floor: plain write and rename'); with the file synced: $(save_figures 'floor: write, file synced, rename'))" "build/bench/bench/bench_settings_save build/bench"
row "event to first sample, the game's buffer of $(get "$out/latency.txt" '.buffer_frames') frames" "$(get "$out/latency.txt" 'select(.mean_ms) | "mean \(.mean_ms) ms, 95th percentile \(.p95_ms) ms, max \(.max_ms) ms"')" "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null build/bench/bench/bench_sound_latency"
row "frames per second in the window under Xvfb" "$(window "$out/pacing.txt" playing '"\(.frames_per_second) frames/s"')" "bash bench/frame_pacing_under_xvfb.sh build/bench/bench/bench_frame_pacing"
row "CPU while playing (software rendering)" "$(window "$out/pacing.txt" playing '"\(.cpu_percent_of_core) % of one core"')" "bash bench/frame_pacing_under_xvfb.sh build/bench/bench/bench_frame_pacing"
row "CPU while minimised" "$(window "$out/pacing.txt" minimised '"\(.cpu_percent_of_core) % of one core"')" "bash bench/frame_pacing_under_xvfb.sh build/bench/bench/bench_frame_pacing"
