#!/usr/bin/env python3
"""Plans what tests/system/sound.sh plays and checks what was heard.

  soundcheck.py plan SOUND_DIR PLAN.json      prints the driver's arguments, writes the plan
  soundcheck.py plays PLAN.json LISTING REQUESTS RECORDING.wav
  soundcheck.py repeats WAV COUNT LISTING     COUNT sounds, each as long as WAV

LISTING is what soundrecorder.py printed, REQUESTS what soundplay printed. Lengths come from the
files' WAV headers; a heard sound may differ from its file's length by 10 %. No sound heard may
peak above -0.5 dBFS, however many play at once.
"""
import array
import math
import json
import struct
import sys
import wave

RATE = 44100
TOLERANCE = 0.10
GAP = 0.15          # silence between separate sounds; the recorder splits at 60 ms
PAUSE = 1.5         # a rest now and then, long enough for the output to go idle
ROUNDS = 30
FIRST_LATE = 0.25   # seconds the first sound may start later than the others
NEAR = 0.08         # seconds a sound may start off its usual delay
STREAM_BUFFER = 0.15  # how far ahead the game feeds its sound stream
# A sound that opens the stream is played at once by the sound server rewriting the stretch it
# had already mixed ahead, up to its latency (20 ms, the recorder's). The recorder has taken that
# stretch by then, silent, so up to that much of the start of such a sound is missing from the
# recording, whoever plays it: paplay loses the same. The rest must be there sample for sample.
LOST_START = 0.03
FILES = ["Start.wav", "Pause.wav", "Drop.wav", "Line.wav", "Level.wav", "GameOver.wav"]
# The loudest a mix may be heard, and the level above which the game turns its mix down (its
# ceiling, -0.6 dBFS): plays whose plain sum stays below that are heard sample for sample.
LOUDEST_DB = -0.5
CEILING = 30549
# Where the mix is turned down, it is still at least this share of its loudest play's level.
LOUD_LEVEL = 0.9
# Overlapping plays: (file, milliseconds after the first of its group).
BURSTS = [
    [("GameOver.wav", 0), ("Drop.wav", 300)],      # a short one inside a long one
    [("Line.wav", 0), ("Level.wav", 300)],         # the second outlasts the first
    [("Line.wav", 0), ("Line.wav", 200)],          # the same file twice at once
    [("Start.wav", 0), ("Pause.wav", 100), ("Drop.wav", 200)],
    [("Line.wav", 0), ("Line.wav", 0)],                    # two lines of one landing
    [("Line.wav", 0), ("Level.wav", 0), ("Start.wav", 0)],  # three at the same moment
]


def wav_seconds(path):
    """The length the header gives: data bytes over bytes per second."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        sys.exit(f"{path}: not a WAV file")
    at, byte_rate = 12, None
    while at + 8 <= len(data):
        cid, size = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        if cid == b"fmt ":
            byte_rate = struct.unpack_from("<I", data, at + 16)[0]
        elif cid == b"data" and byte_rate:
            return size / byte_rate
        at += 8 + size + size % 2
    sys.exit(f"{path}: no data chunk")


def read_samples(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1 or w.getframerate() != RATE:
            sys.exit(f"{path}: expected 16-bit mono at {RATE} Hz")
        samples = array.array("h")
        samples.frombytes(w.readframes(w.getnframes()))
    return samples


def plan(sound_dir, plan_path):
    seconds = {f: wav_seconds(f"{sound_dir}/{f}") for f in FILES}
    events, t = [], 0.5
    for r in range(ROUNDS):
        for f in FILES:
            events.append({"at": t, "plays": [[f, 0]], "seconds": seconds[f]})
            t += seconds[f] + GAP
        if r % 3 == 2:
            t += PAUSE
    for burst in BURSTS:
        length = max(off / 1000 + seconds[f] for f, off in burst)
        events.append({"at": t, "plays": [list(p) for p in burst], "seconds": length})
        t += length + GAP
    with open(plan_path, "w") as out:
        json.dump({"dir": sound_dir, "events": events, "end": t + 0.5}, out)
    args = [str(round((t + 0.5) * 1000))]
    for e in events:
        for f, off in e["plays"]:
            args.append(f"{round(e['at'] * 1000) + off}:{sound_dir}/{f}")
    print(" ".join(args))


def read_listing(path):
    """(start, length, peak dBFS) of each sound heard."""
    heard = []
    for line in open(path):
        parts = line.split()
        if len(parts) == 4 and parts[0] == "SOUND":
            heard.append((float(parts[1]), float(parts[2]), float(parts[3])))
    return heard


def placed(event, clips, only=None):
    """The plays of a group (or the one numbered `only`) added up at their planned offsets, as no
    mixer would turn them down."""
    plays = [(f, off * RATE // 1000) for f, off in event["plays"]]
    total = array.array("l", [0]) * max(start + len(clips[f]) for f, start in plays)
    for n, (f, start) in enumerate(plays):
        if only is None or n == only:
            for i, x in enumerate(clips[f]):
                total[start + i] += x
    return total


def rms(samples):
    return (sum(x * x for x in samples) / max(1, len(samples))) ** 0.5


def check_loud_overlap(event, clips, heard, rec):
    """A group too loud to add up plainly, so the mix was turned down: where it is, is a matter
    of the mixer's own tests. Here it must be heard as long as its plays together (checked by the
    caller), below -0.5 dBFS (likewise), and not quieter than its loudest play alone."""
    start = int(heard[0] * RATE)
    length = len(placed(event, clips))
    level = rms(rec[start:start + length])
    loudest = max(rms(placed(event, clips, n)) for n in range(len(event["plays"])))
    if level < LOUD_LEVEL * loudest:
        return [f"heard at {level / loudest:.2f} of the level of its loudest play alone"]
    return []


def offset_of(heard, starts):
    """The recording's clock against the driver's: the difference most pairs agree on."""
    votes = {}
    for h, *_ in heard:
        for s in starts:
            d = round((h - s) * 100)
            for k in (d - 1, d, d + 1):
                votes[k] = votes.get(k, 0) + 1
    return max(votes, key=votes.get) / 100 if votes else 0.0


def match(plan_events, heard, starts):
    """Pairs every planned event with the heard sound that starts when it should: within NEAR of
    the usual delay, which is that of a sound joining a running stream. A sound that opens the
    stream does not wait behind what is queued in it, and may come sooner by up to its buffer."""
    offset = offset_of(heard, starts)
    pairs = []
    for e, s in zip(plan_events, starts):
        near = [h for h in heard if -NEAR - STREAM_BUFFER <= h[0] - s - offset <= NEAR]
        pairs.append((e, near[0] if near else None, s + offset))
    return pairs


def best_lag(rec, clip, around, reach):
    """Where `clip` starts in `rec`, searched within `reach` samples of `around`: the lag at which
    most of a stretch of the clip is found sample for sample. The stretch lies past any start the
    recorder may have missed. A sound server at full volume passes samples through unchanged, and
    the tones of a sound make a plain correlation peak at every period."""
    first = int((LOST_START + 0.01) * RATE)
    probe = range(first, min(len(clip), first + 400))
    def score(lag):
        if lag < 0 or lag + probe.stop > len(rec):
            return -1
        return sum(1 for i in probe if abs(rec[lag + i] - clip[i]) <= 2)
    return max(range(around - reach, around + reach + 1), key=score)


def heard_from(rec, clip, lag):
    """The first sample of `clip`, placed at `lag` in `rec`, from which the recording holds it: the
    first of a millisecond of sound found sample for sample. None if that is past LOST_START."""
    run = RATE // 1000
    for k in range(int(LOST_START * RATE) + 1):
        stretch = range(k, min(k + run, len(clip), len(rec) - lag))
        if (max((abs(clip[i]) for i in stretch), default=0) > 64
                and all(abs(rec[lag + i] - clip[i]) <= 2 for i in stretch)):
            return k
    return None


def check_overlap(event, heard, rec, clips):
    """Takes each play of an overlapping group out of the recording in turn; then every one must
    be there at full level from its first sample to its last (past LOST_START for the first), and
    nothing else may remain."""
    start = int(heard[0] * RATE)
    base = max(0, start - RATE // 10)
    # Up to where the recorder found silence, short of the next sound.
    rest = array.array("l", rec[base:start + int((heard[1] + 0.05) * RATE)])
    energy = sum(x * x for x in rest) or 1
    # The output feeds the card ahead by up to its buffer, so a later play may join up to that
    # much before or after its time.
    reach = RATE * 80 // 1000
    placed, first, problems = [], None, []
    for f, off in event["plays"]:
        clip = clips[f]
        guess = start - base if first is None else first + off * RATE // 1000
        lag = best_lag(rest, clip, guess, reach)
        skip = 0
        if first is None:
            first = lag
            # Only the play that opened the stream may have lost its start to the recorder.
            skip = heard_from(rest, clip, lag)
            if skip is None:
                problems.append(f"{f} at +{off} ms: its first {LOST_START * 1000:.0f} ms not heard")
                skip = 0
        for i in range(skip, min(len(clip), len(rest) - lag)):
            rest[lag + i] -= clip[i]
        placed.append((f, off, lag, skip))
    for f, off, lag, skip in placed:
        clip = clips[f]
        kept = range(skip, min(len(clip), len(rest) - lag))
        level = sum(clip[i] ** 2 for i in kept) or 1
        gain = 1 + sum(clip[i] * rest[lag + i] for i in kept) / level
        if abs(gain - 1) > TOLERANCE:
            problems.append(f"{f} at +{off} ms heard at {gain:.2f} of its level")
    left = sum(x * x for x in rest) / energy
    if left > 0.05:
        problems.append(f"{left:.0%} of the sound is none of its plays")
    return problems


def plays(plan_path, listing_path, requests_path, recording_path):
    p = json.load(open(plan_path))
    events, heard = p["events"], read_listing(listing_path)
    times = [int(l.split()[1]) / 1000 for l in open(requests_path) if l.startswith("REQUEST")]
    firsts, i = [], 0
    for e in events:            # the time of each event's first request
        firsts.append(times[i] if i < len(times) else e["at"])
        i += len(e["plays"])
    clips = {f: read_samples(f"{p['dir']}/{f}") for f in FILES}
    rec = read_samples(recording_path)
    pairs = match(events, heard, firsts)
    failures, ok = [], 0
    lateness = []
    for n, (e, h, expected) in enumerate(pairs):
        name = "+".join(f"{f}@{off}" for f, off in e["plays"])
        if h is None:
            failures.append(f"play {n + 1} ({name}) not heard")
            continue
        lateness.append((n, h[0] - expected))
        problems = []
        if abs(h[1] - e["seconds"]) > TOLERANCE * e["seconds"]:
            problems.append(f"lasted {h[1]:.3f} s, not {e['seconds']:.3f} s")
        if h[2] > LOUDEST_DB:
            problems.append(f"peaked at {h[2]:.1f} dBFS")
        if len(e["plays"]) > 1:
            if max(abs(x) for x in placed(e, clips)) > CEILING:
                problems += check_loud_overlap(e, clips, h, rec)
            else:
                problems += check_overlap(e, h, rec, clips)
        if problems:
            failures.append(f"play {n + 1} ({name}): " + "; ".join(problems))
        else:
            ok += 1
    print(f"{ok} of {len(events)} plays heard in full ({len(heard)} sounds heard)")
    others = [late for n, late in lateness if n > 0] or [0]
    print(f"the others start {min(others) * 1000:+.0f}..{max(others) * 1000:+.0f} ms "
          f"against the usual delay")
    if lateness and lateness[0][0] == 0:
        first = lateness[0][1]
        print(f"the first sound starts {first * 1000:+.0f} ms against the usual delay")
        # The first sound loads the sound system; it may start a little later than the rest,
        # never noticeably.
        if first > FIRST_LATE:
            failures.insert(0, f"the first sound started {first * 1000:.0f} ms late")
    if len(heard) != len(events):
        failures.insert(0, f"{len(heard)} sounds heard for {len(events)} plays")
    for f in failures[:20]:
        print("  " + f)
    return 1 if failures else 0


def repeats(wav_path, count, listing_path):
    seconds, heard = wav_seconds(wav_path), read_listing(listing_path)
    full = [h for h in heard if abs(h[1] - seconds) <= TOLERANCE * seconds]
    print(f"{len(full)} of {count} sounds heard in full ({len(heard)} sounds heard, "
          f"each {seconds:.3f} s long)")
    return 0 if len(full) == count and len(heard) == count else 1


def volumes(wav_path, listing_path, *percents):
    """One sound heard for each volume in turn, each peaking where the file's own peak, turned
    down by that volume, lies: within half a decibel."""
    samples = read_samples(wav_path)
    own = 20 * math.log10(max(abs(s) for s in samples) / 32768)
    heard = read_listing(listing_path)
    failures = []
    if len(heard) != len(percents):
        failures.append(f"{len(heard)} sounds heard for {len(percents)} volumes")
    for percent, h in zip(percents, heard):
        expected = own + 20 * math.log10(int(percent) / 100)
        print(f"volume {percent} %: peak {h[2]:.1f} dBFS, expected {expected:.1f}")
        if abs(h[2] - expected) > 0.5:
            failures.append(f"at {percent} % the peak was {h[2]:.1f} dBFS, not {expected:.1f}")
    for f in failures:
        print("  " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    cmd, args = sys.argv[1], sys.argv[2:]
    if cmd == "plan":
        plan(*args)
    elif cmd == "plays":
        sys.exit(plays(*args))
    elif cmd == "volumes":
        sys.exit(volumes(*args))
    elif cmd == "repeats":
        sys.exit(repeats(args[0], int(args[1]), args[2]))
    else:
        sys.exit(f"unknown command {cmd}")
