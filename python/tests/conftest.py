"""What the module's tests share: t406-cli of the same build, and random setups."""

import json
import os
import random
import subprocess

import pytest

# The caps' large legends and Cyrillic letters, as the key reader names them.
LETTER_CAPS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ2578 ЙЦУКЕНГШЩЗХФЫВАПРОЛДЖЯЧСМИТЬБЮ"
MODE_WORDS = {
    "mode": ("plain", "decipher", "encipher"),
    "chars": ("letters", "numerals"),
    "special": ("rus", "lat"),
    "print": ("letters", "mixed", "numbers"),
    "groups": ("off", "on"),
}


def run_cli(*args, stdin=None):
    """t406-cli's standard output for these arguments; it must succeed."""
    if "T406_CLI" not in os.environ:
        pytest.skip("t406-cli is not built here (T406_BUILD_CLI is off)")
    done = subprocess.run([os.environ["T406_CLI"], *args], input=stdin, capture_output=True,
                          text=True, encoding="utf-8", check=False)
    assert done.returncode == 0, done.stderr
    return done.stdout


def cli_json(modes, key, text):
    """t406-cli --json for the modes (keyword words), the key string and the text."""
    args = ["--json", "--skip-dead", "--key", key]
    for option, word in modes.items():
        args += ["--" + option, word]
    return json.loads(run_cli(*args, stdin=text))


def random_modes(rng):
    return {option: rng.choice(words) for option, words in MODE_WORDS.items()}


def random_text(rng, modes, length):
    """Characters that name caps in the modes (dead ones among them, for --skip-dead)."""
    ciphering = modes["mode"] != "plain"
    alphabet = "0123456789" if ciphering and modes["chars"] == "numerals" else LETTER_CAPS
    return "".join(rng.choice(alphabet) for _ in range(length))


@pytest.fixture
def rng(request):
    """A random source seeded by the test's name, so that a failure repeats."""
    return random.Random(request.node.nodeid)
