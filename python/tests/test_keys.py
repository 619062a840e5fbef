"""Key strings, key records and random keys, as t406-cli reads and writes them."""

import itertools
import json

import pytest

import t406
from conftest import run_cli


@pytest.mark.parametrize("seed,series", [(0, "6k"), (1, "6k"), (406, "3k"), (2**64 - 1, "6k")])
def test_seeded_keys_are_those_of_the_tool(seed, series):
    listed = run_cli("--keygen", "25", "--seed", str(seed), "--series", series).splitlines()
    expected = [line.split("\t", 1)[1] for line in listed]
    assert list(itertools.islice(t406.KeyGenerator(seed, series=series), 25)) == expected


def test_unseeded_keys_differ_and_read_back():
    keys = list(itertools.islice(t406.KeyGenerator(), 20))
    assert len(set(keys)) == 20
    assert all(t406.read_key(key) == key for key in keys)


def test_a_key_record_of_the_tool_reads_as_its_key():
    key = next(t406.KeyGenerator(9))
    record = run_cli("--json", "--key", key, "HELLO")
    assert t406.read_key(record) == key
    # The record's final positions are no part of the key it started from.
    assert json.loads(record)["positions"] != [0] * 10


def test_a_session_from_a_record_types_as_one_from_its_key_string():
    key = next(t406.KeyGenerator(11))
    record = run_cli("--print-key", "--json", "--key", key)
    assert t406.Session(key=record).type("ATTACK") == t406.Session(key=key).type("ATTACK")


def test_a_key_list_of_the_tool_reads_as_its_numbered_keys():
    listed = run_cli("--keygen", "12", "--seed", "3")
    expected = [(int(line.split("\t")[0]), line.split("\t")[1]) for line in listed.splitlines()]
    assert t406.read_key_list(listed) == expected
    as_json = run_cli("--keygen", "12", "--seed", "3", "--json")
    assert t406.read_key_list(as_json) == expected
    single = expected[4][1]
    assert t406.read_key_list(single) == [(None, single)]


@pytest.mark.parametrize("text,line", [("01\t{key}\n02\tnonsense\n", 2), ("01\t{key}\n\n01\t{key}\n", 3)])
def test_a_key_list_fault_names_its_line(text, line):
    key = next(t406.KeyGenerator(1))
    with pytest.raises(t406.KeyStringError, match="line " + str(line)):
        t406.read_key_list(text.format(key=key))
