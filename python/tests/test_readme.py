"""The README's Python example runs as written and does what the README says."""

import contextlib
import io
import os
import re


def python_examples():
    # CTest names the README; run by hand, the one of this checkout.
    path = os.environ.get("T406_README", os.path.join(os.path.dirname(__file__), "..", "..", "README.md"))
    with open(path, encoding="utf-8") as readme:
        text = readme.read()
    section = text.split("\n## Python\n", 1)[1].split("\n## ", 1)[0]
    return re.findall(r"```python\n(.*?)```", section, re.S)


def test_the_readme_example_prints_what_it_says():
    examples = python_examples()
    assert examples
    for example in examples:
        shown = io.StringIO()
        with contextlib.redirect_stdout(shown):
            exec(compile(example, "README.md", "exec"), {})  # noqa: S102 - the README's own code
        # Each line the example prints is written after it as a "# " comment.
        expected = [line.split("# ", 1)[1] for line in example.splitlines() if line.startswith("print(")]
        assert shown.getvalue().splitlines() == expected
