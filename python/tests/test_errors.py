"""Every fault reaches Python as its own ValueError, with its place, never as a crash."""

import pytest

import t406


@pytest.mark.parametrize("text,kind,position,line,column", [
    ("HELLO!", t406.NoCapError, 6, 1, 6),
    ("AB\nC#", t406.NoCapError, 5, 2, 2),  # a line break is a character of the text
    ("HELLO 2", t406.DeadKeyError, 7, 1, 7),
])
def test_a_text_fault_names_its_place(text, kind, position, line, column):
    session = t406.Session()
    with pytest.raises(kind) as raised:
        session.type(text)
    error = raised.value
    assert isinstance(error, ValueError)
    assert (error.position, error.line, error.column) == (position, line, column)
    # Nothing was struck.
    assert session.tape == "" and session.positions == (0,) * 10


def test_the_messages_use_the_tool_s_words():
    with pytest.raises(t406.DeadKeyError, match="the cap 2 \\(Й\\), typed as '2' \\(U\\+0032\\) at position 1, is dead with mode='encipher', chars='letters'"):
        t406.Session().type("2")
    with pytest.raises(t406.NoCapError, match=r"'!' \(U\+0021\) at position 1 names no key cap"):
        t406.Session().type("!")


def test_skip_dead_strikes_the_live_keys():
    assert t406.Session().type("HEL2LO", skip_dead=True) == "JNKZX "


@pytest.mark.parametrize("key", [
    "",
    "6K АА1АА",
    "6K АА1АА ББ1АА ВВ1АА ГГ1АА ДД1АА ЕЕ1АА ЖЖ1АА ЗЗ1АА ИИ1АА ЙЙ1АА АААААААААА = AAAAA",
    '{"settings": {"series": "9k"}}',
    "{not json",
])
def test_a_bad_key_is_a_key_string_error(key):
    with pytest.raises(t406.KeyStringError):
        t406.Session(key=key)
    with pytest.raises(t406.KeyStringError):
        t406.read_key(key)


@pytest.mark.parametrize("option,word", [("mode", "cipher"), ("chars", "digits"), ("special", "ger"),
                                         ("print", "bold"), ("groups", "maybe")])
def test_a_mode_word_the_tool_does_not_take_is_a_setting_error(option, word):
    with pytest.raises(t406.SettingError, match=option + " '" + word + "' is none of"):
        t406.Session(**{option: word})


@pytest.mark.parametrize("cap,kind", [(31, t406.NoCapError), (-1, t406.NoCapError), ("!", t406.NoCapError),
                                      ("sbtn_X1", t406.NoCapError), ("", t406.NoCapError),
                                      ("HE", t406.NoCapError), (2**70, t406.NoCapError),
                                      ("\ud800", t406.NotUtf8Error),
                                      ("2", t406.DeadKeyError), (29, t406.DeadKeyError)])
def test_strike_refuses_what_is_no_live_cap(cap, kind):
    session = t406.Session()
    with pytest.raises(kind):
        session.strike(cap)
    assert session.tape == ""


@pytest.mark.parametrize("seed", [-1, 2**64, "x", 1.5, True])
def test_a_seed_out_of_range_is_a_setting_error(seed):
    with pytest.raises(t406.SettingError):
        t406.KeyGenerator(seed)


def test_text_that_is_no_utf8():
    with pytest.raises(t406.NotUtf8Error, match="byte 3"):
        t406.Session().type(b"HE\xffLLO")
    with pytest.raises(t406.NotUtf8Error):
        t406.Session().type("HE\ud800LLO")


@pytest.mark.parametrize("positions,kind", [((30,) + (0,) * 9, t406.SettingError),
                                            ((0,) * 9 + (-1,), t406.SettingError),
                                            ((0,) * 9, TypeError)])
def test_positions_out_of_range_are_refused_and_leave_the_reels(positions, kind):
    session = t406.Session()
    session.type("HELLO")
    standing = session.positions
    with pytest.raises(kind):
        session.positions = positions
    assert session.positions == standing


def test_a_mode_set_to_a_word_the_tool_does_not_take_leaves_the_mode():
    session = t406.Session(mode="decipher")
    with pytest.raises(t406.SettingError):
        session.mode = "cipher"
    assert session.mode == "decipher"
