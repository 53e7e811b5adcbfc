#!/usr/bin/env python3
"""Renders one of our scores (content/snd/README.md tells the format) to Ogg Vorbis.

    render_score.py SCORE OUT.ogg --soundfont FILE.sf2 [--keep]
    render_score.py --stats FILE.ogg ...

A score becomes a MIDI file; fluidsynth plays it on the General MIDI soundfont into a
float WAV; sox folds a loop's ring-out back onto its start (so the end runs into the
beginning without a seam) or fades out an effect's tail, and sets the level; oggenc
encodes it. --keep leaves the MIDI and the WAV files beside the output. --stats prints
the length, loudness and peak of finished files.
"""

import argparse
import math
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

RATE = 44100          # the game's mixer rate: nothing is resampled at play time
TICKS = 480           # MIDI ticks per beat
PEAK_CEILING = -2.0   # dBFS before encoding, so that the encoded peak stays below -1
VELOCITY_SPREAD = 3   # a player never strikes two notes alike
FLUID_GAIN = 0.4      # the synthesiser's master gain; the level is set afterwards


class ScoreError(Exception):
    pass


@dataclass
class Instrument:
    name: str
    channel: int
    program: int = 0
    bank: int = 0
    volume: int = 100
    pan: int = 64
    reverb: int = 40
    chorus: int = 0
    transpose: int = 0


@dataclass
class Voice:
    instrument: Instrument
    line: int
    tokens: list = field(default_factory=list)   # (text, where), played at the part's end
    events: list = field(default_factory=list)   # (beat, order, midi bytes)
    beat: Fraction = Fraction(0)
    length: Fraction = Fraction(1)
    velocity: int = 80
    gate: Fraction = Fraction(95, 100)
    bar_start: Fraction = Fraction(0)


@dataclass
class Score:
    tempo: float = 90.0
    beats: int = 4
    loop: bool = False
    tail: float = 2.0
    level: float = -20.0
    room: float = 0.6
    wet: float = 0.7
    shaping: list = field(default_factory=list)   # further sox effects, such as a filter
    instruments: dict = field(default_factory=dict)
    parts: dict = field(default_factory=dict)     # name -> (length in beats, voices)
    song: list = field(default_factory=list)      # (part name, semitones)
    jitter: random.Random = field(default_factory=lambda: random.Random(1))  # same each run


PITCH = re.compile(r"^([a-g])(#|b)?(-?\d)$")
NOTE_NUMBER = re.compile(r"^n(\d{1,3})$")
STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
TOKEN = re.compile(r"\[[^\]]*\](?::\S+)?|\S+")


def pitch_of(text, where):
    m = PITCH.match(text)
    if m:
        step, accidental, octave = m.groups()
        shift = {"#": 1, "b": -1, None: 0}[accidental]
        number = 12 * (int(octave) + 1) + STEPS[step] + shift
    else:
        m = NOTE_NUMBER.match(text)
        if not m:
            raise ScoreError(f"{where}: '{text}' is not a note (c4, f#3, bb2 or n42)")
        number = int(m.group(1))
    if not 0 <= number <= 127:
        raise ScoreError(f"{where}: '{text}' lies outside the MIDI range")
    return number


def length_of(text, where):
    try:
        value = Fraction(text)
    except (ValueError, ZeroDivisionError):
        raise ScoreError(f"{where}: '{text}' is not a length in beats (1, 1/2, 1.5)")
    if value <= 0:
        raise ScoreError(f"{where}: a length must be above 0")
    return value


def number_in(text, low, high, what, where):
    try:
        value = int(text)
    except ValueError:
        raise ScoreError(f"{where}: {what} '{text}' is not a whole number")
    if not low <= value <= high:
        raise ScoreError(f"{where}: {what} {value} lies outside {low} to {high}")
    return value


def play_token(voice, token, score, where):
    """Adds one token of a voice line: a bar line, a setting or a sounding event."""
    if token == "|":
        # A note held over several bars needs no bar lines inside it: whole bars pass.
        in_bar = voice.beat - voice.bar_start
        if in_bar % score.beats != 0:
            raise ScoreError(f"{where}: a bar of {float(in_bar):g} beats, the score has "
                             f"{score.beats} to the bar")
        voice.bar_start = voice.beat
        return
    channel = voice.instrument.channel
    if token == "pedal" or token == "lift":
        value = 127 if token == "pedal" else 0
        voice.events.append((voice.beat, 0, bytes([0xB0 | channel, 64, value])))
        return
    if re.match(r"^v\d+$", token):
        voice.velocity = number_in(token[1:], 1, 127, "velocity", where)
        return
    if re.match(r"^l\d+$", token):
        voice.gate = Fraction(number_in(token[1:], 1, 400, "legato", where), 100)
        return

    body, _, length = token.partition(":")
    if length:
        voice.length = length_of(length, where)
    if body.startswith("["):
        if not body.endswith("]"):
            raise ScoreError(f"{where}: chord '{token}' has no closing ']'")
        pitches = body[1:-1].split()
        if not pitches:
            raise ScoreError(f"{where}: an empty chord")
    elif body == "r":
        pitches = []
    else:
        pitches = [body]

    start, end = voice.beat, voice.beat + voice.length * voice.gate
    for text in pitches:
        note = pitch_of(text, where) + voice.instrument.transpose
        if not 0 <= note <= 127:
            raise ScoreError(f"{where}: '{text}' transposed lies outside the MIDI range")
        velocity = max(1, min(127, voice.velocity + score.jitter.randint(
            -VELOCITY_SPREAD, VELOCITY_SPREAD)))
        voice.events.append((start, 2, bytes([0x90 | channel, note, velocity])))
        voice.events.append((end, 1, bytes([0x80 | channel, note, 0])))
    voice.beat += voice.length


def parse_instrument(words, score, where):
    name = words[1] if len(words) > 1 else ""
    if not name or name in score.instruments:
        raise ScoreError(f"{where}: an instrument needs a new name")
    drums = "drums" in words[2:]
    melodic = [i for i in score.instruments.values() if i.channel != 9]
    if drums:
        channel = 9
    else:
        channel = len(melodic) + (1 if len(melodic) >= 9 else 0)
        if channel > 15:
            raise ScoreError(f"{where}: more instruments than MIDI has channels")
    instrument = Instrument(name, channel)
    settings = [w for w in words[2:] if w != "drums"]
    if len(settings) % 2:
        raise ScoreError(f"{where}: settings come in pairs, such as 'volume 90'")
    ranges = {"program": (0, 127), "bank": (0, 128), "volume": (0, 127), "pan": (0, 127),
              "reverb": (0, 127), "chorus": (0, 127), "transpose": (-48, 48)}
    for key, value in zip(settings[::2], settings[1::2]):
        if key not in ranges:
            raise ScoreError(f"{where}: unknown instrument setting '{key}'")
        setattr(instrument, key, number_in(value, *ranges[key], key, where))
    score.instruments[name] = instrument


def parse(text, source):
    score = Score()
    part = None
    voice = None
    for number, raw in enumerate(text.split("\n"), 1):
        where = f"{source}:{number}"
        line = re.sub(r"(^|\s)#.*", "", raw)  # a '#' after a letter is a sharp
        if not line.strip():
            continue
        words = line.split()
        head = words[0]
        if part is not None:
            if head == "end":
                part_end(part, score, where)
                part, voice = None, None
            elif head == "|" and raw[0].isspace():
                if voice is None:
                    raise ScoreError(f"{where}: a continued line with no voice above it")
                voice.tokens += [(t, where) for t in TOKEN.findall(line)]
            elif head in score.instruments:
                voice = Voice(score.instruments[head], number)
                part[2].append(voice)
                voice.tokens += [(t, where) for t in TOKEN.findall(line)[1:]]
            else:
                raise ScoreError(f"{where}: '{head}' is no instrument of this score")
            continue
        if head == "part":
            if len(words) != 2 or words[1] in score.parts:
                raise ScoreError(f"{where}: a part needs a new name")
            part = [words[1], where, []]
        elif head == "instrument":
            parse_instrument(words, score, where)
        elif head == "song":
            for word in words[1:]:
                m = re.match(r"^(.+?)(?:([+-]\d+))?$", word)
                name, shift = m.group(1), int(m.group(2) or 0)
                if name not in score.parts:
                    raise ScoreError(f"{where}: the song names '{name}', no part above")
                score.song.append((name, shift))
        elif head == "loop" and len(words) == 1:
            score.loop = True
        elif head in ("tempo", "tail", "level", "beats") and len(words) == 2:
            try:
                value = float(words[1])
            except ValueError:
                raise ScoreError(f"{where}: {head} '{words[1]}' is not a number")
            if head == "beats":
                score.beats = number_in(words[1], 1, 32, "beats", where)
            elif head == "tempo" and value <= 0:
                raise ScoreError(f"{where}: the tempo must be above 0")
            elif head == "tail" and value < 0:
                raise ScoreError(f"{where}: the tail cannot be negative")
            else:
                setattr(score, head, value)
        elif head == "sox" and len(words) > 1:
            score.shaping += words[1:]
        elif head == "room" and len(words) == 3:
            try:
                score.room, score.wet = float(words[1]), float(words[2])
            except ValueError:
                raise ScoreError(f"{where}: the room takes two numbers, size and level")
            if not (0 <= score.room <= 1 and 0 <= score.wet <= 1):
                raise ScoreError(f"{where}: the room's size and level lie from 0 to 1")
        else:
            raise ScoreError(f"{where}: '{line.strip()}' is not a setting")
    if part is not None:
        raise ScoreError(f"{source}: part '{part[0]}' has no 'end'")
    if not score.song:
        score.song = [(name, 0) for name in score.parts]
    if not score.song:
        raise ScoreError(f"{source}: the score has no part")
    return score


def play_voice(voice, score):
    """Plays a voice's tokens in order; ':|' goes back to the last '|:' (or the start)
    once, or as often as 'x3' after it tells."""
    tokens = voice.tokens
    i, repeat_from, repeats_left = 0, 0, None
    while i < len(tokens):
        token, where = tokens[i]
        m = re.match(r"^:\|(?:x(\d+))?$", token)
        if m:
            play_token(voice, "|", score, where)
            if repeats_left is None:
                repeats_left = int(m.group(1) or 2) - 1
            if repeats_left > 0:
                repeats_left -= 1
                i = repeat_from
                continue
            repeat_from, repeats_left = i + 1, None  # a later ':|' repeats from here
        elif token == "|:":
            play_token(voice, "|", score, where)
            repeat_from, repeats_left = i + 1, None
        else:
            play_token(voice, token, score, where)
        i += 1


def part_end(part, score, where):
    name, start, voices = part
    if not voices:
        raise ScoreError(f"{start}: part '{name}' has no voice")
    for v in voices:
        play_voice(v, score)
    length = max(v.beat for v in voices)
    for v in voices:
        if v.beat != length:
            raise ScoreError(f"{start}: in part '{name}' the voice of line {v.line} "
                             f"({v.instrument.name}) lasts {float(v.beat):g} beats, the "
                             f"longest {float(length):g}")
    score.parts[name] = (length, voices)


def song_events(score):
    """Every event of the song in play order, in beats from its start; and its length."""
    events = []
    for instrument in score.instruments.values():
        c = instrument.channel
        setup = [(0, 121, 0), (0, 0, instrument.bank), (0, 7, instrument.volume),
                 (0, 10, instrument.pan), (0, 91, instrument.reverb),
                 (0, 93, instrument.chorus)]
        for _, controller, value in setup:
            events.append((Fraction(0), -2, bytes([0xB0 | c, controller, value])))
        events.append((Fraction(0), -1, bytes([0xC0 | c, instrument.program])))
    at = Fraction(0)
    for name, shift in score.song:
        length, voices = score.parts[name]
        for v in voices:
            for beat, order, data in v.events:
                events.append((at + beat, order, transposed(data, shift)))
        at += length
    events.sort(key=lambda e: (e[0], e[1]))
    return events, at


def transposed(data, shift):
    """A note event moved by `shift` semitones; drums and other events stay."""
    if not shift or data[0] & 0xE0 != 0x80 or data[0] & 0x0F == 9:
        return data
    note = data[1] + shift
    if not 0 <= note <= 127:
        raise ScoreError(f"a part transposed by {shift} leaves the MIDI range")
    return bytes([data[0], note, data[2]])


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def midi_tempo(score):
    """Microseconds a beat, as a MIDI file stores the tempo."""
    return round(60_000_000 / score.tempo)


def midi_file(score, events, end_beat):
    """A format 0 file. Its end lies `end_beat` in, past the last note, so that the
    synthesiser renders the ring-out too."""
    track = bytearray()
    track += b"\x00\xff\x51\x03" + midi_tempo(score).to_bytes(3, "big")
    last = 0
    for beat, _, data in events:
        tick = round(beat * TICKS)
        track += variable_length(tick - last) + data
        last = tick
    track += variable_length(max(0, round(end_beat * TICKS) - last)) + b"\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS)
    return header + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)


def run(command):
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise ScoreError(f"{command[0]} failed: {done.stderr.strip() or done.stdout.strip()}")
    return done.stdout + done.stderr


def stats(path):
    """(seconds, RMS dBFS, peak dBFS) of a sound file."""
    text = run(["sox", str(path), "-n", "stats"])
    values = {}
    for line in text.splitlines():
        m = re.match(r"^(Pk lev dB|RMS lev dB|Length s)\s+(\S+)", line)
        if m:
            values[m.group(1)] = float(m.group(2))
    return values["Length s"], values["RMS lev dB"], values["Pk lev dB"]


def render(score_path, out_path, soundfont, keep):
    source = Path(score_path)
    score = parse(source.read_text(encoding="utf-8"), source.name)
    events, song_beats = song_events(score)
    seconds_per_beat = midi_tempo(score) / 1e6  # as the synthesiser will count it
    song_frames = round(float(song_beats) * seconds_per_beat * RATE)
    tail_frames = round(score.tail * RATE)
    if score.loop and tail_frames >= song_frames:
        raise ScoreError(f"{source.name}: the tail is longer than the loop")
    end_beat = song_beats + Fraction(score.tail / seconds_per_beat)

    out = Path(out_path)
    work = Path(tempfile.mkdtemp(prefix=out.name + ".", dir=out.parent))
    try:
        midi = work / "score.mid"
        midi.write_bytes(midi_file(score, events, end_beat))
        played = work / "played.wav"
        run(["fluidsynth", "-n", "-i", "-q", "-r", str(RATE), "-g", str(FLUID_GAIN),
             "-o", "audio.file.format=float", "-o", "synth.reverb.active=1",
             "-o", f"synth.reverb.room-size={score.room}",
             "-o", f"synth.reverb.level={score.wet}",
             "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.width=0.9",
             "-o", "synth.chorus.active=1", "-o", "synth.dynamic-sample-loading=1",
             "-F", str(played), str(soundfont), str(midi)])
        shaped = work / "shaped.wav"
        if score.loop:
            # What rings past the loop's end sounds again over its start.
            head, tail = work / "head.wav", work / "tail.wav"
            run(["sox", str(played), str(head), "trim", "0", f"{song_frames}s"])
            run(["sox", str(played), str(tail), "trim", f"{song_frames}s",
                 f"{tail_frames}s"])
            run(["sox", "-m", "-v", "1", str(head), "-v", "1", str(tail), str(shaped),
                 "trim", "0", f"{song_frames}s", *score.shaping])
        else:
            total = song_frames + tail_frames
            fade = min(tail_frames, round(0.6 * RATE))
            run(["sox", str(played), str(shaped), "trim", "0", f"{total}s", *score.shaping,
                 "fade", "h", "0", f"{total}s", f"{fade}s"])
        _, rms, peak = stats(shaped)
        if math.isinf(rms):
            raise ScoreError(f"{source.name}: the rendered sound is silent")
        gain = min(score.level - rms, PEAK_CEILING - peak)
        levelled = work / "levelled.wav"
        # -R: the same dither every time, so a build renders the same file again.
        run(["sox", "-R", str(shaped), "-b", "16", str(levelled), "gain", f"{gain:.3f}"])
        encoded = work / "encoded.ogg"
        run(["oggenc", "-Q", "-q", "5", "-s", "1", "-o", str(encoded), str(levelled)])
        encoded.replace(out)  # whole or not at all, so a failed build renders anew
        if keep:
            for f in (midi, played, levelled):
                shutil.copy(f, out.with_suffix("." + f.name))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--soundfont")
    parser.add_argument("--keep", action="store_true")
    parser.add_argument("--stats", action="store_true")
    args = parser.parse_args()
    try:
        if args.stats:
            print(f"{'file':<28} {'length s':>9} {'RMS dB':>8} {'peak dB':>8}")
            for name in args.files:
                length, rms, peak = stats(name)
                print(f"{Path(name).name:<28} {length:9.2f} {rms:8.1f} {peak:8.1f}")
            return 0
        if len(args.files) != 2 or not args.soundfont:
            parser.error("give SCORE OUT.ogg --soundfont FILE")
        render(args.files[0], args.files[1], args.soundfont, args.keep)
    except (ScoreError, OSError) as error:
        print(f"render_score: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
