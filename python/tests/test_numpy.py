"""Coding numpy arrays of key indices: what striking the keys would code, without a tape."""

import numpy as np
import pytest

import t406
from conftest import random_text


@pytest.mark.parametrize("mode,chars,special", [("encipher", "letters", "rus"), ("encipher", "letters", "lat"),
                                               ("decipher", "letters", "rus"), ("encipher", "numerals", "rus"),
                                               ("decipher", "numerals", "lat"), ("plain", "letters", "rus")])
def test_coding_an_array_gives_the_results_that_striking_traces(rng, mode, chars, special):
    key = next(t406.KeyGenerator(rng.getrandbits(64)))
    modes = dict(mode=mode, chars=chars, special=special)
    keys = t406.read_keys(random_text(rng, modes, 600), mode=mode, chars=chars, skip_dead=True)
    coder = t406.Session(key=key, **modes)
    striker = t406.Session(key=key, **modes)
    coded = coder.code(keys)
    results = []
    for key_index in keys.tolist():
        striker.strike(key_index)
        results.append(key_index if mode == "plain" else striker.trace["result"])
    assert coded.dtype == np.int8 and coded.shape == keys.shape
    assert coded.tolist() == results
    assert coder.positions == striker.positions
    assert coder.tape == ""


def test_coding_enciphers_as_typing_prints(rng):
    key = next(t406.KeyGenerator(3))
    text = random_text(rng, {"mode": "encipher", "chars": "letters"}, 3000)
    keys = t406.read_keys(text, skip_dead=True)
    printed = t406.Session(key=key, groups="off").type(text, skip_dead=True)
    assert np.array_equal(t406.Session(key=key).code(keys), t406.read_keys(printed, mode="decipher"))


def test_deciphering_the_coded_array_gives_the_keys_back(rng):
    key = next(t406.KeyGenerator(5))
    keys = np.array([rng.randrange(29) for _ in range(10000)], dtype=np.int8)
    coded = t406.Session(key=key).code(keys)
    assert np.array_equal(t406.Session(key=key, mode="decipher").code(coded), keys)


@pytest.mark.parametrize("dtype", [np.int8, np.int32, np.int64, np.uint8])
def test_any_integer_array_is_taken(dtype):
    keys = np.array([15, 18, 4, 4, 24], dtype=dtype)
    assert t406.Session().code(keys).tolist() == t406.Session().code([15, 18, 4, 4, 24]).tolist()


@pytest.mark.parametrize("keys,kind,position", [([15, 31, 4], t406.NoCapError, 2),
                                                ([15, -3], t406.NoCapError, 2),
                                                ([15, 18, 29], t406.DeadKeyError, 3)])
def test_a_key_that_is_no_live_cap_stops_the_coding_before_it_starts(keys, kind, position):
    session = t406.Session()
    with pytest.raises(kind) as raised:
        session.code(np.array(keys))
    assert raised.value.position == position
    assert session.positions == (0,) * 10


def test_read_keys_names_caps_as_the_typed_text_does():
    assert t406.read_keys("HELLO WORLD").tolist() == [15, 18, 4, 4, 24, 30, 21, 24, 9, 4, 2]
    # The light-cyan caps carry the digits: 5 on F, 8 on A, 3 on U, 4 on Z.
    assert t406.read_keys("5834", chars="numerals").tolist() == [0, 1, 3, 12]
    with pytest.raises(t406.NoCapError):
        t406.read_keys("5834")


def test_an_array_of_any_shape_or_stride_is_coded_in_its_order():
    keys = t406.read_keys("THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG " * 10)[:400]
    flat = t406.Session().code(keys)
    grid = t406.Session().code(keys.reshape(20, 20))
    assert grid.shape == (20, 20) and np.array_equal(grid.ravel(), flat)
    wide = np.zeros(800, dtype=np.int8)
    wide[::2] = keys
    assert np.array_equal(t406.Session().code(wide[::2]), flat)
    assert t406.Session().code(np.array([], dtype=np.int8)).shape == (0,)
