"""Whatever a script passes, the module answers with a value or one of its exceptions
(a TypeError for a value of the wrong type), never with a crash."""

import numpy as np
import pytest

import t406
from conftest import LETTER_CAPS

PIECES = [LETTER_CAPS, "0123456789", "\n\r\t ", "{}[]\":,=", "6K 3k АА1АА", "\x00\x1b\u202e\ufeff",
          "\ud800", "€ŠšŽž", "𝔸😀"]


def random_text(rng, length):
    return "".join(rng.choice(rng.choice(PIECES)) for _ in range(length))


def answers(call, *args, **kwargs):
    try:
        call(*args, **kwargs)
    except (t406.T406Error, TypeError):
        pass


@pytest.mark.parametrize("trial", range(200))
def test_random_texts_and_values_raise_only_the_module_s_errors(rng, trial):
    text = random_text(rng, rng.randrange(0, 60))
    session = t406.Session(mode=rng.choice(["plain", "decipher", "encipher"]),
                           chars=rng.choice(["letters", "numerals"]))
    answers(t406.Session, key=text)
    answers(t406.read_key, text)
    answers(t406.read_key_list, text)
    answers(t406.read_keys, text)
    answers(t406.read_keys, text.encode("utf-8", "surrogatepass")[: rng.randrange(0, 80)])
    answers(session.type, text, skip_dead=rng.random() < 0.5)
    answers(session.strike, text[:rng.randrange(0, 3)])
    answers(session.strike, rng.randrange(-40, 40))
    answers(session.code, np.array([rng.randrange(-200, 200) for _ in range(rng.randrange(0, 20))]))
    answers(session.code, np.array([rng.random()]))
    answers(session.apply_key, text)
    answers(setattr, session, "positions", tuple(rng.randrange(-5, 35) for _ in range(rng.choice([9, 10, 11]))))
    answers(setattr, session, rng.choice(["mode", "chars", "special", "print", "groups"]), text[:8])
    session.undo()
    assert isinstance(session.tape, str) and len(session.positions) == 10
    assert session.trace is None or isinstance(session.trace, dict)
