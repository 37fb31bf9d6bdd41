#!/usr/bin/env bash
# Makes the game's music and sound effects under content/sounds/ with sox (Debian: sox,
# libsox-fmt-base). The output is committed: the build does not run this. The music is copied into
# content/Soundtrack too, the folder the soundtrack player plays and copies its tracks from.
#
#   scripts/make-sounds.sh [OUTPUT_DIR [SOUNDTRACK_DIR]]
#
# Music: one short loop per scene of plucked, lyre-like arpeggios over a soft drone. Each loop is
# rendered with its ringing tail, and the tail is mixed back onto the loop's start, so the loop
# joins without a click or a gap. Effects: short plucks and bell tones, never harsh. The plucks'
# bright edge is taken off with a low-pass filter.
set -euo pipefail

out="${1:-$(cd "$(dirname "$0")/.." && pwd)/content/sounds}"
soundtrack="${2:-$(cd "$(dirname "$0")/.." && pwd)/content/Soundtrack}"
rate=44100      # synthesis rate (sox plucks need 44.1 kHz or more)
fileRate=22050  # the files are stored at half that: soft tones need no more
quality=2  # Ogg Vorbis quality: small files, clean enough for soft plucked tones
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/Music"

# One plucked note: note FILE NOTE START LENGTH GAIN_DB [EXTRA_EFFECTS...]
note() {
  local file="$1" pitch="$2" start="$3" length="$4" gain="$5"
  shift 5
  sox -r "$rate" -c 1 -n "$file" synth "$length" pluck "$pitch" \
    fade q 0.004 "$length" "$(awk -v l="$length" 'BEGIN { print l * 0.8 }')" gain "$gain" "$@" pad "$start"
}

# A soft sustained drone under a chord: drone FILE START LENGTH GAIN_DB NOTES...
drone() {
  local file="$1" start="$2" length="$3" gain="$4"
  shift 4
  local tones=()
  for pitch in "$@"; do tones+=(sine "$pitch"); done
  sox -r "$rate" -c "$#" -n -t sox - synth "$length" "${tones[@]}" |
    sox -t sox - -c 1 "$file" remix - tremolo 0.3 20 fade h "$(awk -v l="$length" 'BEGIN { print l * 0.4 }')" \
      "$length" "$(awk -v l="$length" 'BEGIN { print l * 0.5 }')" gain "$gain" pad "$start"
}

# Mixes the parts, each at a third so that no sum clips (levels are set at the end): mix OUT PARTS...
mix() {
  local target="$1"
  shift
  local inputs=()
  for part in "$@"; do inputs+=(-v 0.3 "$part"); done
  if [ "${#inputs[@]}" -eq 2 ]; then
    cp "$1" "$target"
  else
    sox -m "${inputs[@]}" "$target"
  fi
}

# A scene loop: loop NAME BEAT_SECONDS NOTES_PER_CHORD PATTERN CHORDS...
# PATTERN lists the chord-tone indexes played on each beat of a chord (0 is the lowest tone);
# each chord is "ROOT:T1,T2,T3,T4" with the drone's root and the tones the arpeggio picks from.
loop() {
  local name="$1" beat="$2" perChord="$3" pattern="$4"
  shift 4
  local parts=() index=0 chordIndex=0
  local -a steps
  IFS=',' read -r -a steps <<<"$pattern"
  local chordSeconds
  chordSeconds="$(awk -v b="$beat" -v n="$perChord" 'BEGIN { print b * n }')"
  for chord in "$@"; do
    local root="${chord%%:*}" tonesText="${chord#*:}"
    local -a tones
    IFS=',' read -r -a tones <<<"$tonesText"
    local chordStart
    chordStart="$(awk -v c="$chordIndex" -v s="$chordSeconds" 'BEGIN { print c * s }')"
    drone "$work/$name-d$chordIndex.wav" "$chordStart" "$(awk -v s="$chordSeconds" 'BEGIN { print s * 1.6 }')" -30 \
      "$root" "${tones[0]}"
    parts+=("$work/$name-d$chordIndex.wav")
    for ((i = 0; i < perChord; i++)); do
      local pick="${steps[$((i % ${#steps[@]}))]}"
      local start gain=-14
      start="$(awk -v a="$chordStart" -v b="$beat" -v i="$i" 'BEGIN { print a + b * i }')"
      # The first beat of a chord is a touch stronger.
      [ "$i" -eq 0 ] && gain=-11
      note "$work/$name-n$index.wav" "${tones[$pick]}" "$start" 1.6 "$gain"
      parts+=("$work/$name-n$index.wav")
      index=$((index + 1))
    done
    chordIndex=$((chordIndex + 1))
  done
  local loopSeconds
  loopSeconds="$(awk -v c="$chordIndex" -v s="$chordSeconds" 'BEGIN { print c * s }')"
  mix "$work/$name-full.wav" "${parts[@]}"
  sox "$work/$name-full.wav" "$work/$name-wet.wav" gain -n -6 lowpass 3000 reverb 35 50 70 pad 0 3
  # Wrap the tail that rings past the loop's end back onto its start.
  sox "$work/$name-wet.wav" "$work/$name-head.wav" trim 0 "$loopSeconds"
  sox "$work/$name-wet.wav" "$work/$name-tail.wav" trim "$loopSeconds"
  sox -m -v 0.7 "$work/$name-head.wav" -v 0.7 "$work/$name-tail.wav" "$work/$name-loop.wav"
  sox "$work/$name-loop.wav" -C "$quality" -r "$fileRate" "$out/Music/$name.ogg" trim 0 "$loopSeconds" gain -n -9 rate "$fileRate"
}

# An effect's last steps: a little room, the level, and a fade over the room's tail.
# finish DRY OUT LEVEL_DB REVERBERANCE TAIL_SECONDS
finish() {
  local dry="$1" target="$2" level="$3" room="$4" tail="$5"
  sox "$dry" "$work/finish.wav" gain -n -6 lowpass 5000 pad 0 "$tail" reverb "$room" 50 60 gain -n "$level"
  local length
  length="$(soxi -D "$work/finish.wav")"
  sox "$work/finish.wav" -C "$quality" -r "$fileRate" "$target" fade q 0.002 "$length" "$tail" rate "$fileRate"
}

# An effect from notes: effect NAME LEVEL_DB TAIL_SECONDS NOTE,START,LENGTH,GAIN...
effect() {
  local name="$1" level="$2" tail="$3"
  shift 3
  local parts=() index=0
  for part in "$@"; do
    local pitch start length gain
    IFS=',' read -r pitch start length gain <<<"$part"
    note "$work/$name-$index.wav" "$pitch" "$start" "$length" "$gain"
    parts+=("$work/$name-$index.wav")
    index=$((index + 1))
  done
  mix "$work/$name-dry.wav" "${parts[@]}"
  finish "$work/$name-dry.wav" "$out/$name.ogg" "$level" 20 "$tail"
}

# A bell: bell FILE NOTE START LENGTH GAIN_DB — a sine with a quiet octave, struck and fading.
bell() {
  local file="$1" pitch="$2" start="$3" length="$4" gain="$5"
  sox -r "$rate" -c 2 -n -t sox - synth "$length" sine "$pitch" sine "$pitch" |
    sox -t sox - -c 1 "$file" remix 1v0.8 2v0.2 fade p 0.005 "$length" "$length" gain "$gain" pad "$start"
}

# Music: menu, world map and level, each about a quarter of a minute.
loop Menu 0.32 8 0,1,2,3,2,1,2,1 \
  C3:C4,E4,G4,C5 A2:A3,C4,E4,A4 F2:F3,A3,C4,F4 G2:G3,B3,D4,G4 \
  C3:C4,E4,G4,C5 A2:A3,C4,E4,A4 F2:F3,A3,C4,F4 G2:G3,D4,G4,B4
loop Map 0.3 8 0,2,1,3,1,2,3,2 \
  D3:D4,F#4,A4,D5 B2:B3,D4,F#4,B4 G2:G3,B3,D4,G4 A2:A3,C#4,E4,A4 \
  D3:D4,F#4,A4,D5 B2:B3,D4,F#4,B4 G2:G3,B3,D4,G4 A2:A3,E4,A4,C#5
loop Level 0.26 8 0,1,2,1,3,1,2,1 \
  A2:A3,C4,E4,A4 F2:F3,A3,C4,F4 C3:C4,E4,G4,C5 G2:G3,B3,D4,G4 \
  A2:A3,C4,E4,A4 F2:F3,A3,C4,F4 D3:D4,F4,A4,D5 E3:E4,G#4,B4,E5

# Effects.
effect Click -4 0.1 A5,0,0.14,0 E6,0.012,0.1,-8
effect NoResources -6 0.2 A3,0,0.35,0 A3,0.16,0.4,-2
effect TaskDone -4 0.3 E5,0,0.7,0 A5,0.09,0.9,-1
effect Star -4 0.3 C5,0,0.6,-1 E5,0.08,0.6,-1 G5,0.16,0.7,-1 C6,0.24,1.0,0
effect Win -3 0.5 C5,0,0.5,-2 E5,0.12,0.5,-2 G5,0.24,0.5,-2 C6,0.36,0.8,-1 \
  C4,0.6,1.8,-2 E4,0.6,1.8,-3 G4,0.6,1.8,-3 C5,0.6,1.8,-1 E5,0.62,1.8,-3 G5,0.64,1.9,-3 C6,0.66,2.0,-2

# Star lost: a soft falling pair of notes.
effect StarLost -6 0.3 E5,0,0.5,0 C5,0.18,0.9,0

# Timer warning: a gentle two-tone bell, twice.
bell "$work/w0.wav" G5 0 0.7 -2
bell "$work/w1.wav" E5 0.35 0.9 -2
bell "$work/w2.wav" G5 0.9 0.7 -4
bell "$work/w3.wav" E5 1.25 1.0 -4
mix "$work/warning.wav" "$work/w0.wav" "$work/w1.wav" "$work/w2.wav" "$work/w3.wav"
finish "$work/warning.wav" "$out/TimerWarning.ogg" -6 25 0.4

# Fireworks: soft filtered pops with high sparkling plucks after each.
fireworkParts=()
i=0
for pop in 0:0.0 1:0.45 2:0.8 3:1.3; do
  n="${pop%%:*}" start="${pop#*:}"
  sox -r "$rate" -c 1 -n "$work/pop$n.wav" synth 0.25 pinknoise lowpass 900 fade p 0.003 0.25 0.22 gain -6 pad "$start"
  fireworkParts+=("$work/pop$n.wav")
  for sparkle in C7 G6 E7; do
    s="$(awk -v a="$start" -v k="$i" 'BEGIN { print a + 0.08 + (k % 3) * 0.05 }')"
    note "$work/spark$i.wav" "$sparkle" "$s" 0.5 -14
    fireworkParts+=("$work/spark$i.wav")
    i=$((i + 1))
  done
done
mix "$work/fireworks.wav" "${fireworkParts[@]}"
finish "$work/fireworks.wav" "$out/Fireworks.ogg" -6 40 0.6

mkdir -p "$soundtrack"
cp "$out/Music/"*.ogg "$soundtrack/"
ls -l "$out" "$out/Music" "$soundtrack"
