"""The trace of the last keystroke: the fields of t406-cli --trace, stroke for stroke."""

import json

import pytest

import t406
from conftest import random_modes, random_text, run_cli


@pytest.mark.parametrize("trial", range(6))
def test_each_stroke_s_trace_is_the_tool_s_trace_line(rng, trial):
    key = next(t406.KeyGenerator(rng.getrandbits(64)))
    modes = random_modes(rng)
    text = random_text(rng, modes, 40)
    args = ["--trace", "--skip-dead", "--key", key]
    for option, word in modes.items():
        args += ["--" + option, word]
    lines = [json.loads(line) for line in run_cli(*args, stdin=text).splitlines()[:-1]]
    session = t406.Session(key=key, **modes)
    traces = []
    for ch in text:
        try:
            session.strike(ch)
        except t406.DeadKeyError:
            continue
        traces.append(session.trace)
    assert traces == lines


def test_no_trace_before_a_keystroke_nor_after_its_undo():
    session = t406.Session()
    assert session.trace is None
    session.strike("H")
    assert session.trace["cap"] == "sbtn_H" and session.trace["result_cap"] == "sbtn_J"
    session.undo()
    assert session.trace is None


def test_after_an_undo_the_trace_is_the_keystroke_before_and_counts_it():
    session = t406.Session()
    session.type("HE")
    first = session.trace
    session.strike("L")
    assert session.trace["stroke"] == 3 and session.trace["cap"] == "sbtn_L"
    session.undo()
    assert session.trace == first and first["stroke"] == 2 and first["cap"] == "sbtn_E"
