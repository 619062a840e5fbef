"""The module and t406-cli are two front ends on one session: the same setups give the
same tape, counters and positions."""

import pytest

import t406
from conftest import cli_json, random_modes, random_text


@pytest.mark.parametrize("trial", range(40))
def test_a_random_setup_and_text_print_the_tape_of_the_tool(rng, trial):
    key = next(t406.KeyGenerator(rng.getrandbits(64), series=rng.choice(["6k", "3k"])))
    modes = random_modes(rng)
    text = random_text(rng, modes, rng.randrange(1, 400))
    session = t406.Session(key=key, **modes)
    printed = session.type(text, skip_dead=True)
    tool = cli_json(modes, key, text)
    assert printed == tool["tape"]
    assert session.tape == tool["tape"]
    assert list(session.positions) == tool["positions"]
    assert (session.group_count, session.letter_count) == (tool["group_count"], tool["letter_count"])


def test_striking_key_by_key_prints_what_typing_prints(rng):
    key = next(t406.KeyGenerator(77))
    # Without the two names of the cap that is dead in "Encipher".
    text = random_text(rng, {"mode": "encipher", "chars": "letters"}, 200).replace("2", "").replace("Й", "")
    typed = t406.Session(key=key)
    struck = t406.Session(key=key)
    assert "".join(struck.strike(ch) for ch in text) == typed.type(text)
    assert struck.positions == typed.positions
