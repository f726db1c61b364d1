#!/usr/bin/env python3
"""Runs a command against a private sound server, records what it plays and lists the sounds.

  soundrecorder.py [-o OUT.wav] [-q] -- COMMAND [ARGS...]

The server (PulseAudio, started here and stopped again) has one silent output, a null sink; the
command reaches it through PULSE_SERVER, so whatever plays, Qt Multimedia or paplay, is recorded
and nothing reaches a speaker. The command starts only once the recording really runs: a fresh
server mixes in large blocks until a low-latency client is there, and the first second or so of
a sound would be lost. After the command ends, the recording (mono, 16-bit, 44.1 kHz) is cut into
sounds at silences of 60 ms or more and one line is printed for each:

  SOUND <start s> <length s> <peak dBFS>

then "N sounds heard". Times count from the start of the recording. -o keeps the recording, -q
prints the last line alone. The exit status is the command's. Works as root and as any user.
"""
import array
import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import wave

RATE = 44100
WINDOW = RATE // 100              # 10 ms
GAP_WINDOWS = 6                   # a silence between sounds: 60 ms ...
FLOOR = 10 ** (-60 / 20)          # ... below -60 dBFS
LATENCY_MS = 20                   # what the recorder asks of the server


def usage():
    sys.exit("usage: soundrecorder.py [-o OUT.wav] [-q] -- COMMAND [ARGS...]")


def parse(argv):
    out, quiet = None, False
    while argv:
        if argv[0] == "-o" and len(argv) > 1:
            out, argv = argv[1], argv[2:]
        elif argv[0] == "-q":
            quiet, argv = True, argv[1:]
        elif argv[0] == "--":
            argv = argv[1:]
            break
        else:
            break
    if not argv:
        usage()
    return out, quiet, argv


def wait_for(predicate, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(0.05)
    return False


def start_server(folder):
    socket = os.path.join(folder, "native")
    log = os.path.join(folder, "pulse.log")
    # The server keeps its state, cookie and runtime files in the private folder, never in the
    # caller's home.
    env = dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder, XDG_CONFIG_HOME=folder)
    env.pop("PULSE_SERVER", None)
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--system=false",
         "--disallow-exit", "--disable-shm=true", f"--log-target=file:{log}",
         "-L", f"module-null-sink sink_name=recorded rate={RATE}",
         "-L", f"module-native-protocol-unix auth-anonymous=1 socket={socket}",
         "-L", "module-always-sink"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wait_for(lambda: os.path.exists(socket) or server.poll() is not None, 10) or \
            server.poll() is not None:
        server.kill()
        text = open(log, errors="replace").read() if os.path.exists(log) else ""
        sys.exit(f"soundrecorder: the private sound server did not start\n{text}")
    return server, f"unix:{socket}"


def recording_runs(env, folder):
    """True once the recorder is a client of the server and a short silence has played out."""
    def recorder_attached():
        listed = subprocess.run(["pactl", "list", "short", "source-outputs"], env=env,
                                capture_output=True, text=True)
        return listed.returncode == 0 and listed.stdout.strip() != ""
    if not wait_for(recorder_attached, 10):
        return False
    silence = os.path.join(folder, "silence.wav")
    with wave.open(silence, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(RATE // 5 * 2))
    return subprocess.run(["paplay", silence], env=env, timeout=20).returncode == 0


def sounds_in(samples):
    """(first sample, sample past the end, peak) of every stretch between silences."""
    sounds, start, quiet_run, peak = [], None, 0, 0.0
    for at in range(0, len(samples), WINDOW):
        level = max((abs(s) for s in samples[at:at + WINDOW]), default=0) / 32768
        if level > FLOOR:
            if start is None:
                start, peak = at, 0.0
            peak, quiet_run = max(peak, level), 0
        elif start is not None:
            quiet_run += 1
            if quiet_run >= GAP_WINDOWS:
                sounds.append((start, at - (GAP_WINDOWS - 1) * WINDOW, peak))
                start = None
    if start is not None:
        sounds.append((start, len(samples), peak))
    return sounds


def main():
    out, quiet, command = parse(sys.argv[1:])
    for tool in ("pulseaudio", "parec", "paplay", "pactl"):
        if not shutil.which(tool):
            sys.exit(f"soundrecorder: {tool} is missing (scripts/setup installs it)")
    folder = tempfile.mkdtemp(prefix="tumblor-recorder.")
    server = recorder = None
    try:
        server, address = start_server(folder)
        env = dict(os.environ, PULSE_SERVER=address)
        raw_path = os.path.join(folder, "recording.raw")
        with open(raw_path, "wb") as raw:
            recorder = subprocess.Popen(
                ["parec", "--device=recorded.monitor", "--format=s16le", f"--rate={RATE}",
                 "--channels=1", "--raw", f"--latency-msec={LATENCY_MS}"],
                env=env, stdout=raw, stderr=subprocess.DEVNULL)
        if not recording_runs(env, folder):
            sys.exit("soundrecorder: the recording did not start")

        sys.stdout.flush()
        status = subprocess.run(command, env=env).returncode
        time.sleep(0.5)   # the last sound drains into the recording
        recorder.send_signal(signal.SIGTERM)
        recorder.wait()
        recorder = None

        data = open(raw_path, "rb").read()
        samples = array.array("h")
        samples.frombytes(data[:len(data) // 2 * 2])
        if out:
            with wave.open(out, "wb") as w:
                w.setnchannels(1)
                w.setsampwidth(2)
                w.setframerate(RATE)
                w.writeframes(samples.tobytes())
        sounds = sounds_in(samples)
        if not quiet:
            for start, end, peak in sounds:
                print(f"SOUND {start / RATE:.3f} {(end - start) / RATE:.3f} "
                      f"{20 * math.log10(peak):.1f}")
        print(f"{len(sounds)} sounds heard")
        # A status from a signal is negative here; the shell's form of it is 128 + the signal.
        return status if status >= 0 else 128 - status
    finally:
        for process in (recorder, server):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
