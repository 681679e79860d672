#!/usr/bin/env bash
# Every figure of the game in one table: builds a release tree, runs each benchmark and prints
# what it measured, with the command that measured it. Nothing here asserts anything.
#   bash bench/run.sh
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"

install_missing "${build_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}"
build="$repo_root/build/bench"
configure_and_build bench >/dev/null
cd "$repo_root" # the benchmarks read the pictures from here, as the game does
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$build/bench/bench_game_logic" --benchmark_min_time=1 >"$out/logic.txt" 2>/dev/null
"$build/bench/bench_scene" >"$out/scene.txt" 2>/dev/null
"$build/bench/bench_meshes" >"$out/meshes.txt" 2>/dev/null
"$build/bench/bench_mixer" --benchmark_min_time=1 >"$out/mixer.txt" 2>/dev/null
# On the disk of the repository, as a settings folder on the same disk would be.
"$build/bench/bench_settings_save" "$build" >"$out/settings.txt" 2>/dev/null
# SDL's disk driver takes the game's buffers at the real rate, as a sound card does.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$build/bench/bench_sound_latency" \
  >"$out/latency.txt" 2>/dev/null || echo "sound latency: no result" >"$out/latency.txt"
bash "$repo_root/bench/frame_pacing_under_xvfb.sh" "$build/bench/bench_frame_pacing" \
  >"$out/pacing.txt" 2>/dev/null || echo "pacing: no result" >"$out/pacing.txt"

# Wall and CPU time (every thread) per frame at two sizes, beside the floor of the same run.
"$build/bench/bench_frame_cost" >"$out/cost.txt" 2>/dev/null
# The same frame as a count of instructions, which other work on the machine does not move.
bash "$repo_root/bench/frame_instructions.sh" "$build/tools/headless/zelvo3d-headless" \
  >"$out/instructions.txt" 2>/dev/null || echo "instructions per frame: no result" >"$out/instructions.txt"

# The window at 1280x720 on a small machine: Xvfb, the window manager and the game all share
# one CPU, or two; then on the two while busy loops hold every other core. Other work on the
# machine lands on the same CPUs, so these are floors of what a quiet machine holds.
pair=${ZELVO_BENCH_CPUS:-0,1}
window() { # OUT CPUS [BENCH_ARGS...]
  local file=$1 cpus=$2
  shift 2
  taskset -c "$cpus" bash "$repo_root/bench/frame_pacing_under_xvfb.sh" \
    "$build/bench/bench_frame_pacing" 1280x720x24 --playing-only "$@" >"$file" 2>/dev/null ||
    echo "pacing: no result" >"$file"
}
window "$out/one_cpu.txt" "${pair%%,*}"
window "$out/one_cpu_default_heap.txt" "${pair%%,*}" --default-heap
window "$out/two_cpus.txt" "$pair"
loops=()
trap 'kill "${loops[@]}" 2>/dev/null || true; rm -rf "$out"' EXIT
for ((cpu = 0; cpu < $(nproc); cpu++)); do
  if [[ ",$pair," != *",$cpu,"* ]]; then
    taskset -c "$cpu" bash -c 'while :; do :; done' &
    loops+=($!)
  fi
done
bash "$repo_root/bench/frame_pacing_under_xvfb.sh" "$build/bench/bench_frame_pacing" 1280x720x24 \
  --playing-only >"$out/loaded.txt" 2>/dev/null || echo "pacing: no result" >"$out/loaded.txt"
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
# loop, beside the shipped sounds and no sounds (the floors): 60 frames of the headless runner,
# which loads the sound folder as the game does, in folders without pictures.
sound_run() { # FOLDER: "peak MiB, wall s" of 60 frames with their sound
  (cd "$1" && python3 -c 'import resource, subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
print("%.0f MiB in %.2f s" % (resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024,
                              time.monotonic() - start))' \
    "$build/tools/headless/zelvo3d-headless" --frames 60 --audio "$1/mix.wav")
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

# pick FILE REGEX: the first match of REGEX's group 1 in FILE
pick() { sed -n -E "s/$2/\\1/p" "$1" | head -n 1; }

logic_ns=$(pick "$out/logic.txt" '^gameLogicFrame +([0-9.]+) ns.*')
logic_alloc=$(pick "$out/logic.txt" '.*allocations_per_frame=([0-9.]+).*')
init_ms=$(pick "$out/scene.txt" '^initScene.*: ([0-9.]+) ms')
row() { printf '| %s | %s | `%s` |\n' "$1" "$2" "$3"; }

echo "| figure | value | measured by |"
echo "|---|---|---|"
row "game logic per frame (784 cell rules, spawn, gravity, controls)" "${logic_ns} ns" "build/bench/bench/bench_game_logic"
row "heap allocations per frame of game logic" "$logic_alloc" "build/bench/bench/bench_game_logic"
for size in 1280x720 1920x1080; do
  line=$(grep "^frame at $size" "$out/scene.txt")
  shipped=$(sed -E 's/.*shipped meshes ([0-9.]+) ms.*/\1/' <<<"$line")
  fine=$(sed -E 's/.*4x finer ([0-9.]+) ms.*/\1/' <<<"$line")
  ratio=$(sed -E 's/.*ratio ([0-9.]+).*/\1/' <<<"$line")
  row "ms per frame at $size on llvmpipe, shipped meshes" "$shipped ms" "build/bench/bench/bench_scene"
  row "ms per frame at $size on llvmpipe, 4x finer meshes" "$fine ms (shipped/finer $ratio)" "build/bench/bench/bench_scene"
  allocs=$(pick "$out/scene.txt" "^heap allocations per frame in steady play at $size: ([0-9.]+)")
  row "heap allocations per frame in steady play at $size" "$allocs" "build/bench/bench/bench_scene"
done
cost_by="build/bench/bench/bench_frame_cost"
for size in 1280x720 1920x1080; do
  line=$(grep "^frame at $size" "$out/cost.txt" || echo "no result")
  cost=$(sed -E 's/^frame at [0-9x]+: ([0-9.]+ ms), CPU ([0-9.]+ ms); floor: clear only ([0-9.]+ ms), CPU ([0-9.]+ ms); one textured lit quad ([0-9.]+ ms), CPU ([0-9.]+ ms).*/\1, CPU \2 (floor: clear only \3, CPU \4; one textured lit quad \5, CPU \6)/' <<<"$line")
  row "frame at $size on llvmpipe, best of 3 runs of 240 frames, CPU of all threads, floor of the same run" "$cost" "$cost_by"
done
row "instructions per frame at 1280x720, llvmpipe on the main thread alone (callgrind)" "$(pick "$out/instructions.txt" '.*: ([0-9]+|no result)$')" "bash bench/frame_instructions.sh"
fps_cpu() { sed -n -E 's/^playing, windowed: +([0-9.]+ frames\/s) +([0-9.]+ %) of one core.*/\1, \2 of one core/p' "$1" | head -n 1; }
pacing_by="bash bench/frame_pacing_under_xvfb.sh build/bench/bench/bench_frame_pacing 1280x720x24 --playing-only"
row "window at 1280x720 under Xvfb, one CPU" "$(fps_cpu "$out/one_cpu.txt")" "taskset -c ${pair%%,*} $pacing_by"
row "the same with glibc's default heap" "$(fps_cpu "$out/one_cpu_default_heap.txt")" "taskset -c ${pair%%,*} $pacing_by --default-heap"
row "window at 1280x720 under Xvfb, two CPUs" "$(fps_cpu "$out/two_cpus.txt")" "taskset -c $pair $pacing_by"
row "window at 1280x720 under Xvfb, busy loops on all cores but $pair" "$(fps_cpu "$out/loaded.txt")" "bash bench/run.sh (busy loops, then frame_pacing_under_xvfb.sh)"
row "initScene (pictures, meshes, lights)" "${init_ms} ms" "build/bench/bench/bench_scene"
row "peak memory of 600 frames of play at 1280x720 (headless runner)" "$(cat "$out/peak.txt")" "build/bench/tools/headless/zelvo3d-headless --frames 600"
row "peak memory, largest pictures / no pictures / shipped art (60 frames, headless runner)" "$(cat "$out/pictures.txt")" "bash bench/run.sh (zelvo3d-headless --frames 60 in three picture folders)"
row "peak memory and time of 60 frames with the worst sound files as the loop: no sounds / shipped (floors) / 8 ch 384 kHz FLAC bomb / 8 ch 192 kHz Ogg bomb / 90 s 96 kHz FLAC / 180 s 48 kHz float WAV" "$(cat "$out/sounds.txt")" "bash bench/run.sh (bench_worst_sounds, then zelvo3d-headless --frames 60 --audio)"
row "peak memory of the scene benchmark (five contexts, both mesh sets)" "$(pick "$out/scene.txt" '^peak memory: (.*)')" "build/bench/bench/bench_scene"
row "triangles in the six meshes, shipped / 4x finer" "$(pick "$out/meshes.txt" '^all six +([0-9]+ +[0-9]+)' | tr -s ' ' '/')" "build/bench/bench/bench_meshes"
row "mesh list compile, shipped" "$(pick "$out/meshes.txt" '.*shipped ([0-9.]+ ms), 4x.*')" "build/bench/bench/bench_meshes"
row "mixer per game frame (800 stereo frames), 16 voices and the loop" "$(pick "$out/mixer.txt" '^mixerSixteenVoices +([0-9.]+ us).*') (floor, nothing playing: $(pick "$out/mixer.txt" '^mixerFloorNoVoices +([0-9.]+ us).*'))" "build/bench/bench/bench_mixer"
row "heap allocations per game frame of mixing" "$(pick "$out/mixer.txt" '^mixerSixteenVoices.*allocations_per_frame=([0-9.]+).*')" "build/bench/bench/bench_mixer"
save_figures() { pick "$out/settings.txt" "^$1: (median [0-9.]+ ms, worst [0-9.]+ ms)"; }
row "settings save as F2 makes it (lock, re-read, merge, file and folder synced), 200 saves" "$(save_figures 'settings save[^:]*') (floor, plain write and rename: $(save_figures 'floor: plain write and rename'); with the file synced: $(save_figures 'floor: write, file synced, rename'))" "build/bench/bench/bench_settings_save build/bench"
row "event to first sample, the game's buffer of $(pick "$out/latency.txt" '^device buffer: ([0-9]+ frames).*')" "$(pick "$out/latency.txt" '^event to first sample: (.*) over.*')" "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null build/bench/bench/bench_sound_latency"
row "frames per second in the window under Xvfb" "$(pick "$out/pacing.txt" '^playing, windowed: +([0-9.]+ frames\/s).*')" "bash bench/frame_pacing_under_xvfb.sh build/bench/bench/bench_frame_pacing"
row "CPU while playing (software rendering)" "$(pick "$out/pacing.txt" '^playing, windowed:.*  +([0-9.]+ %) of one core.*')" "bash bench/frame_pacing_under_xvfb.sh build/bench/bench/bench_frame_pacing"
row "CPU while minimised" "$(pick "$out/pacing.txt" '^minimised:.*  +([0-9.]+ %) of one core.*')" "bash bench/frame_pacing_under_xvfb.sh build/bench/bench/bench_frame_pacing"
