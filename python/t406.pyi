"""The Tolvan T406-8B rotor cipher machine: the operator's session, key texts and random keys."""

from typing import Iterator, Optional, Sequence, Tuple, Union

import numpy as np
import numpy.typing as npt

Text = Union[str, bytes]
KeyArray = Union[npt.NDArray[np.integer], Sequence[int]]

class T406Error(ValueError):
    """A value the machine cannot take; position, line and column (from 1) where known."""
    position: Optional[int]
    line: Optional[int]
    column: Optional[int]
    def __init__(self, message: str, position: Optional[int] = ..., line: Optional[int] = ...,
                 column: Optional[int] = ...) -> None: ...

class KeyStringError(T406Error):
    """A key string, JSON record or key list that cannot be read."""

class NoCapError(T406Error):
    """A character or cap name that names no key cap."""

class DeadKeyError(T406Error):
    """A key cap that is dead in the current modes."""

class NotUtf8Error(T406Error):
    """Bytes that are not UTF-8 text."""

class SettingError(T406Error):
    """A mode word or a reel setting that the machine does not have."""

class Session:
    """An operator at the machine: reels, tape, counters, modes, undo and the last keystroke."""
    mode: str
    chars: str
    special: str
    print: str
    groups: str
    positions: Tuple[int, ...]
    def __init__(self, key: Optional[str] = ..., *, mode: str = ..., chars: str = ..., special: str = ...,
                 print: str = ..., groups: str = ...) -> None: ...
    def type(self, text: Text, *, skip_dead: bool = ...) -> str:
        """Strikes the keys the text names; what they printed."""
    def strike(self, cap: Union[int, str]) -> str:
        """Strikes one cap (key index 0..30, name such as "sbtn_H", or one character); what it printed."""
    def undo(self) -> bool:
        """Takes back the last act; False when there is none."""
    def code(self, keys: KeyArray) -> npt.NDArray[np.int8]:
        """Codes key indices, stepping the reels, without printing: the results, of the same shape."""
    def rotor_phase(self) -> None: ...
    def clear_tape(self) -> None: ...
    def reset_counters(self) -> None: ...
    def apply_key(self, key: str) -> None: ...
    @property
    def tape(self) -> str: ...
    @property
    def group_count(self) -> int: ...
    @property
    def letter_count(self) -> int: ...
    @property
    def key(self) -> str:
        """The key string, with its check group, as the reels stand now."""
    @property
    def start_key(self) -> str:
        """The key string, with its check group, as the key started."""
    @property
    def trace(self) -> Optional[dict]:
        """The last keystroke with the fields of a t406-cli --trace line, or None."""

class KeyGenerator(Iterator[str]):
    """Random key strings without end; with a seed those of t406-cli --keygen N --seed SEED."""
    def __init__(self, seed: Optional[int] = ..., series: str = ...) -> None: ...
    def __iter__(self) -> "KeyGenerator": ...
    def __next__(self) -> str: ...

def read_key(text: str) -> str:
    """The key string, with its check group, of a key line or JSON record."""

def read_key_list(text: str) -> list[Tuple[Optional[int], str]]:
    """The keys of a key sheet or key list: (number, key string) in the order of its lines."""

def read_keys(text: Text, *, mode: str = ..., chars: str = ..., skip_dead: bool = ...) -> npt.NDArray[np.int8]:
    """The key indices a text names in the modes, for Session.code."""
