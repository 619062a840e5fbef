"""The session as an operator uses it: typing, striking, undo and what it shows."""

import itertools

import numpy as np
import pytest

import t406
from conftest import random_text

# The caps C, X, Y and 8 have no contact in "LAT  (26 ch)": they code to nothing (-1).
NO_CONTACT_IN_LAT = [16, 22, 28, 27]

START_KEY = t406.read_key("6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА КК1АА АААААААААА")


def test_the_worked_example_enciphers_and_deciphers_back():
    assert t406.Session().type("HELLO WORLD") == "JNKZX E8L5U A"
    assert t406.Session(mode="decipher").type("JNKZX E8L5U A") == "HELLO WORLD"


@pytest.mark.parametrize("special,text", [("rus", "HELLO WORLD THE QUICK BROWN FOX 578"),
                                          ("lat", "MEET ME AT NOON"),
                                          ("rus", "ПРИВЕТ МИР")])
@pytest.mark.parametrize("groups", ["on", "off"])
def test_deciphering_the_tape_gives_the_caps_of_the_text_back(special, text, groups):
    sent = t406.Session(special=special, groups=groups).type(text)
    got = t406.Session(mode="decipher", special=special, groups=groups).type(sent)
    # Each letter prints as its cap's large legend; the space bar is coded as a key of its own.
    assert got == t406.Session(mode="plain", groups="off").type(text)


@pytest.mark.parametrize("chars,special,print_,groups",
                         list(itertools.product(("letters", "numerals"), ("rus", "lat"),
                                                ("letters", "mixed", "numbers"), ("off", "on"))))
def test_deciphering_what_enciphering_coded_gives_each_key_back(rng, chars, special, print_, groups):
    modes = dict(chars=chars, special=special, print=print_, groups=groups)
    key = next(t406.KeyGenerator(rng.getrandbits(64)))
    keys = t406.read_keys(random_text(rng, {"mode": "encipher", "chars": chars}, 300), chars=chars, skip_dead=True)
    if special == "lat" and chars == "letters":
        keys = keys[~np.isin(keys, NO_CONTACT_IN_LAT)]
    sender = t406.Session(key=key, mode="encipher", **modes)
    receiver = t406.Session(key=key, mode="decipher", **modes)
    for struck in keys.tolist():
        sender.strike(struck)
        receiver.strike(sender.trace["result"])
        assert receiver.trace["result"] == (29 if struck == 30 else struck)
    assert receiver.positions == sender.positions


def test_plain_text_prints_what_was_struck_and_turns_no_reel():
    session = t406.Session(mode="plain", groups="off")
    assert session.type("HELLO") == "HELLO"
    assert session.positions == (0,) * 10


def test_type_returns_only_what_that_call_printed():
    session = t406.Session()
    first = session.type("HELLO")
    second = session.type(" WORLD")
    assert first + second == "JNKZX E8L5U A"
    assert session.tape == "JNKZX E8L5U A"


def test_counters_and_positions_follow_the_keys():
    session = t406.Session(key=START_KEY)
    session.type("HELLO WORLD")
    assert (session.group_count, session.letter_count) == (2, 1)
    assert len(session.positions) == 10
    assert session.positions != (0,) * 10


@pytest.mark.parametrize("cap", [15, "H", "h", "Р", "sbtn_H"])
def test_a_cap_is_struck_by_its_key_index_its_character_or_its_name(cap):
    session = t406.Session()
    assert session.strike(cap) == "J"


def test_undo_takes_back_the_last_act_and_says_when_there_is_none():
    session = t406.Session()
    session.type("HELLO")
    before = (session.tape, session.positions, session.group_count, session.letter_count)
    session.strike("W")
    assert session.undo() is True
    assert (session.tape, session.positions, session.group_count, session.letter_count) == before
    assert session.undo() is True  # the typed text as one step
    assert (session.tape, session.positions) == ("", (0,) * 10)
    assert session.undo() is False


def test_the_key_as_started_and_as_it_stands():
    session = t406.Session(key=START_KEY)
    session.type("HELLO")
    assert session.start_key == START_KEY
    assert session.key != START_KEY
    # The key as it stands starts a session where this one stands.
    following = t406.Session(key=session.key)
    # The group space after JNKZX was the first session's to print.
    assert following.type(" WORLD") == "E8L5U A"


def test_modes_read_and_set_in_the_tool_s_words():
    session = t406.Session(mode="decipher", print="mixed")
    assert (session.mode, session.chars, session.special, session.print, session.groups) == (
        "decipher", "letters", "rus", "mixed", "on")
    session.mode = "ENCIPHER"
    assert session.mode == "encipher"
    assert session.type("HELLO") == "JNKZX "


def test_in_lat_the_caps_without_a_contact_code_to_nothing():
    session = t406.Session(special="lat")
    for cap in NO_CONTACT_IN_LAT:
        session.strike(cap)
        assert session.trace["result"] == -1
    assert session.code(np.array(NO_CONTACT_IN_LAT)).tolist() == [-1] * 4


@pytest.mark.parametrize("act,after", [
    ("rotor_phase", lambda s: s.tape == "" and s.positions == (0,) * 10 and s.group_count == 0),
    ("clear_tape", lambda s: s.tape == "" and s.positions != (0,) * 10 and s.group_count == 1),
    ("reset_counters", lambda s: s.tape == "JNKZX E8L" and (s.group_count, s.letter_count) == (0, 0)),
])
def test_each_act_on_the_tape_and_counters_is_undone_as_one_step(act, after):
    session = t406.Session()
    session.type("HELLO WO")
    before = (session.tape, session.positions, session.group_count, session.letter_count)
    getattr(session, act)()
    assert after(session)
    assert session.undo() is True
    assert (session.tape, session.positions, session.group_count, session.letter_count) == before


def test_setting_positions_or_a_key_starts_afresh_from_them():
    session = t406.Session()
    session.type("HELLO")
    session.positions = (0,) * 10
    assert session.undo() is False  # the reels were set: what undo held meant other strokes
    assert session.type("HELLO") == "JNKZX "
    key = next(t406.KeyGenerator(21))
    session.apply_key(key)
    assert session.key == session.start_key == key
    assert session.type("HELLO") == t406.Session(key=key).type("HELLO")


def test_a_session_shows_its_modes_positions_and_tape_length():
    session = t406.Session(mode="decipher", groups="off")
    session.type("JNKZX")
    assert repr(session) == ("<t406.Session mode='decipher' chars='letters' special='rus' print='letters' groups='off'"
                             " positions=" + repr(session.positions) + " tape=5 characters>")
