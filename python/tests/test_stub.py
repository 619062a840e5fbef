"""The type stub and help() describe the module as it is."""

import ast
import os
import pydoc

import t406

STUB = os.path.join(os.path.dirname(t406.__file__), "t406.pyi")


def stub_names():
    tree = ast.parse(open(STUB, encoding="utf-8").read())
    top = {node.name for node in tree.body if isinstance(node, (ast.ClassDef, ast.FunctionDef))}
    members = {}
    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            names = {item.name for item in node.body if isinstance(item, ast.FunctionDef)}
            names |= {item.target.id for item in node.body if isinstance(item, ast.AnnAssign)}
            members[node.name] = names
    return top, members


def public(names):
    return {name for name in names if not name.startswith("_")}


def test_the_stub_names_every_public_name_of_the_module_and_no_other():
    top, members = stub_names()
    assert top == public(dir(t406)) - {"Text", "KeyArray"}
    for cls in ("Session", "KeyGenerator"):
        assert public(members[cls]) == public(dir(getattr(t406, cls)))


def test_help_describes_every_public_name():
    page = pydoc.render_doc(t406, renderer=pydoc.plaintext)
    for name in public(dir(t406)):
        assert name in page
    for name in public(dir(t406.Session)):
        assert getattr(t406.Session, name).__doc__, name
