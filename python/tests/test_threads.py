"""Threads type at once: each session on its own, or one session shared, without a crash
and with every key struck once."""

import sys
import threading

import pytest

import t406

TEXT = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG " * 2000


def run_threads(count, work):
    results = [None] * count
    errors = []

    def run(index):
        try:
            results[index] = work(index)
        except Exception as error:  # noqa: BLE001 - reported below
            errors.append(error)

    threads = [threading.Thread(target=run, args=(i,)) for i in range(count)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert not errors
    return results


def test_sessions_of_their_own_type_as_one_thread_alone():
    expected = t406.Session().type(TEXT)
    assert run_threads(4, lambda _: t406.Session().type(TEXT)) == [expected] * 4


def test_one_shared_session_strikes_every_key_of_every_thread_once():
    shared = t406.Session(mode="plain", groups="off")
    pieces = run_threads(4, lambda index: shared.type("ABCDEFGH"[index] * 5000))
    assert sorted(pieces) == sorted(letter * 5000 for letter in "ABCD")
    # Each call's keys were struck together, one call after the other.
    assert sorted(shared.tape[i:i + 5000] for i in range(0, 20000, 5000)) == sorted(pieces)


@pytest.mark.parametrize("call", ["type", "code"])
def test_a_long_call_lets_other_threads_run_while_it_strikes(call):
    # With a switch interval far longer than the call, the interpreter changes threads only
    # where a thread lets go of it: this thread can look at the flag while the other one is
    # still inside the call only if the call let go.
    text = "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG " * 400000
    argument = text if call == "type" else t406.read_keys(text)
    session = t406.Session()
    in_call = threading.Event()
    returned = threading.Event()

    def strike():
        in_call.set()
        getattr(session, call)(argument)
        returned.set()

    interval = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    try:
        worker = threading.Thread(target=strike)
        worker.start()
        in_call.wait()
        seen_inside = not returned.is_set()
        worker.join()
    finally:
        sys.setswitchinterval(interval)
    assert seen_inside
    assert returned.is_set()
