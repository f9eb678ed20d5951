#!/usr/bin/env python3
"""Lists every behaviour of the game and where it is placed.

A behaviour is placed when scene data in src/content adds it (`add<T>`, `addWith<T>`, `getOrAdd<T>`, or a template
helper that passes its type on to one of those) from a function that the game reaches, or when code that runs in the
game adds it at run time: the start-up and the engine, another behaviour that is placed itself, or a maker that such
code calls. A base is placed when a behaviour built on it is. A class added only by tests or the probe is placed by no
scene. Functions are followed by name, so two functions of one name are reached together: where that matters, the
list errs towards placed, and the chain printed beside each class shows the way it was reached.

With --check, fails on a behaviour whose comment and place disagree: an unplaced one must say so with a line that
starts "No scene places it", and a placed one must not.
"""

import argparse
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MARK = "No scene places it"
ADDERS = ("add", "addWith", "getOrAdd")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "noexcept", "requires"}


HIDDEN = re.compile(r"//[^\n]*|/\*.*?\*/|R\"(?P<tag>[^(\s]*)\(.*?\)(?P=tag)\"|\"(?:\\.|[^\"\\\n])*\""
                    r"|(?<!\w)'(?:\\.|[^'\\\n])*'|^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.S | re.M)


def blank(text):
    """The text with comments, strings and preprocessor lines turned to spaces, keeping every offset and newline."""
    return HIDDEN.sub(lambda hidden: re.sub(r"[^\n]", " ", hidden.group(0)), text)


CLASS_HEAD = re.compile(
    r"^(?:template\s*<(?P<params>.*)>\s*)?(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(?P<name>\w+)\s*(?:final\s*)?"
    r"(?::(?P<bases>.*))?$", re.S)
NAMESPACE_HEAD = re.compile(r"^(?:inline\s+)?namespace\s*(?P<name>[\w:\s]*)$", re.S)
ACCESS = re.compile(r"^(?:(?:public|private|protected)\s*:(?!:)\s*)+")
TEMPLATE_PARAMS = re.compile(r"^template\s*<(?P<params>[^{}]*?)>\s*(?=[A-Za-z_])", re.S)


def split_top(text, sep=","):
    parts, depth, start = [], 0, 0
    for k, c in enumerate(text):
        if c in "<([":
            depth += 1
        elif c in ">)]":
            depth -= 1
        elif c == sep and depth == 0:
            parts.append(text[start:k])
            start = k + 1
    parts.append(text[start:])
    return [p.strip() for p in parts if p.strip()]


def plain_type(text):
    """`public vehicles::Foo<Bar>` to `vehicles::Foo`."""
    text = re.sub(r"^(?:public|protected|private|virtual)\s+", "", text.strip())
    text = re.sub(r"^(?:public|protected|private|virtual)\s+", "", text)
    text = re.sub(r"<.*", "", text, flags=re.S).strip()
    return text.replace(" ", "")


def param_names(params):
    names = []
    for param in split_top(params or ""):
        found = re.match(r"^(?:class|typename|[\w:]+(?:<[^>]*>)?)\s*(?:\.\.\.)?\s*(\w+)", param)
        names.append(found.group(1) if found else "")
    return names


class Scope:
    """A braced part of a file: a namespace, a class, a function's body, or a block or expression within them."""

    def __init__(self, kind, name="", params=None, start=0):
        self.kind, self.name, self.params, self.start = kind, name, params or [], start
        self.head = 0


class Source:
    """One file, read once: its classes, its functions and where their bodies lie."""

    def __init__(self, path):
        self.path = path
        self.rel = path.relative_to(ROOT).as_posix()
        self.text = path.read_text(encoding="utf-8", errors="replace")
        self.code = blank(self.text)
        self.classes = []  # (qualified name, bases, offset of the head, line)
        self.functions = []  # (start, end, qualified function name, enclosing class or "", template params, ns)
        self.heads = []  # (start of a function's head, start of its body, its name)
        self.aliases = dict(re.findall(r"\bnamespace\s+(\w+)\s*=\s*(?:::)?([\w:]+)\s*;", self.code))
        self.scan()

    def expand(self, ref):
        """`rules::Foo` to `korvanta::parking::Foo` where the file says `namespace rules = ::korvanta::parking`."""
        first, _, rest = ref.partition("::")
        return self.aliases[first] + "::" + rest if rest and first in self.aliases else ref

    def line_of(self, offset):
        return self.code.count("\n", 0, offset) + 1

    def scan(self):
        code, stack, last = self.code, [], 0
        for k, c in enumerate(code):
            if c in ";":
                last = k + 1
            elif c == "{":
                head = code[last:k].strip()
                head = ACCESS.sub("", head).strip()
                if self.within_expression(head, stack):
                    stack.append(Scope("expression"))
                    continue
                scope = self.open_scope(head, k, stack)
                scope.head = last
                stack.append(scope)
                last = k + 1
            elif c == "}":
                if stack and stack[-1].kind == "expression":
                    stack.pop()
                    continue
                if stack:
                    scope = stack.pop()
                    if scope.kind == "function":
                        self.functions.append((scope.start, k, scope.name, self.class_of(stack, scope),
                                               scope.params, self.namespace_of(stack)))
                        self.heads.append((scope.head, scope.start, scope.name.rsplit("::", 1)[-1]))
                last = k + 1

    @staticmethod
    def within_expression(head, stack):
        """A brace inside an expression of a head: an argument or a member's start in a constructor's list."""
        if any(s.kind in ("function", "block") for s in stack):
            return False
        if head.count("(") > head.count(")"):
            return True
        initialisers = re.search(r"\)\s*(?:const\s*)?(?:noexcept\s*)?:(?!:)", head)
        return bool(initialisers) and not re.search(r"[)}]$", head)

    @staticmethod
    def namespace_of(stack):
        return "::".join(s.name for s in stack if s.kind == "namespace" and s.name)

    def class_of(self, stack, scope):
        inner = [s.name for s in stack if s.kind == "class"]
        if inner:
            return "::".join([self.namespace_of(stack)] + inner)
        if "::" in scope.name:
            return self.namespace_of(stack) + "::" + scope.name.rsplit("::", 1)[0]
        return ""

    def open_scope(self, head, offset, stack):
        if any(s.kind in ("function", "block") for s in stack):
            return Scope("block")
        found = NAMESPACE_HEAD.match(head)
        if found:
            # Inline namespaces add nothing to a name: `korvanta::inline scene::Behaviour` is `korvanta::Behaviour`.
            if head.startswith("inline"):
                return Scope("namespace", "")
            kept = [m.group(2) for m in re.finditer(r"(inline\s+)?(\w+)", found.group("name")) if not m.group(1)]
            return Scope("namespace", "::".join(kept))
        if re.match(r"^(?:enum|union)\b", head) or re.search(r"=\s*$", head):
            return Scope("block")
        found = CLASS_HEAD.match(head)
        if found and "(" not in head:
            bases = [plain_type(b) for b in split_top(found.group("bases") or "")]
            outer = [s.name for s in stack if s.kind == "class"]
            qualified = "::".join(p for p in [self.namespace_of(stack)] + outer + [found.group("name")] if p)
            self.classes.append((qualified, bases, offset, self.line_of(offset)))
            return Scope("class", found.group("name"))
        # A function body: the name before the first bracket of the head.
        params = []
        tp = TEMPLATE_PARAMS.match(head)
        if tp:
            params = param_names(tp.group("params"))
            head = head[tp.end():]
        called = re.match(r"^(?P<before>[^()]*?)(?P<name>(?:\w+::)*~?\w+|(?:\w+::)*operator\s*[^\s(]+)\s*\(", head, re.S)
        if called and called.group("name").split("::")[-1] not in KEYWORDS and "]" not in called.group("before"):
            return Scope("function", called.group("name").replace(" ", ""), params, offset)
        return Scope("block")

    def function_at(self, offset):
        best = None
        for start, end, name, cls, params, ns in self.functions:
            if start <= offset <= end and (best is None or start < best[0]):
                best = (start, end, name, cls, params, ns)
        return best


def sources():
    for folder in ("src", "tests", "tools"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                yield Source(path)


class Classes:
    def __init__(self, files):
        self.by_name = {}
        for source in files:
            if not source.rel.startswith("src/"):
                continue
            for qualified, bases, offset, line in source.classes:
                self.by_name.setdefault(qualified, (bases, source, offset, line))
        self.short = defaultdict(list)
        for qualified in self.by_name:
            self.short[qualified.rsplit("::", 1)[-1]].append(qualified)

    def resolve(self, ref, namespace):
        """The classes that `ref`, written in `namespace`, may name."""
        ref = ref.strip().lstrip(":")
        parts = namespace.split("::") if namespace else []
        for depth in range(len(parts), -1, -1):
            candidate = "::".join(parts[:depth] + [ref])
            if candidate in self.by_name:
                return [candidate]
        # Names brought in by `using`: any class whose name ends so.
        return [q for q in self.short.get(ref.rsplit("::", 1)[-1], []) if q == ref or q.endswith("::" + ref)]

    def behaviours(self):
        known = {"korvanta::Behaviour"}
        changed = True
        while changed:
            changed = False
            for qualified, (bases, source, _, _) in self.by_name.items():
                if qualified in known:
                    continue
                ns = qualified.rsplit("::", 1)[0]
                for base in bases:
                    if any(b in known for b in self.resolve(base, ns)):
                        known.add(qualified)
                        changed = True
                        break
        known.discard("korvanta::Behaviour")
        return known

    def bases_of(self, qualified):
        bases, _, _, _ = self.by_name[qualified]
        ns = qualified.rsplit("::", 1)[0]
        return [b for base in bases for b in self.resolve(base, ns)]


ADD_CALL = re.compile(r"\b(?P<adder>\w+)\s*<\s*(?P<args>[\w:\s,]+?)\s*>\s*\(")


def kind_of(rel):
    if rel.startswith("tests/"):
        return "test"
    if rel.startswith("tools/"):
        return "tool"
    if rel.startswith("src/content/"):
        return "content"
    if rel.startswith("src/app/") or rel.startswith("src/platform/"):
        return "engine"
    return "behaviour"


def find_sites(files, classes):
    """Every place that adds a class, as (class, source, line, enclosing function, enclosing class)."""
    # Template helpers that hand a type parameter on to an adder, by name: the positions of those parameters.
    helpers = defaultdict(set)
    for source in files:
        for match in ADD_CALL.finditer(source.code):
            if match.group("adder") not in ADDERS:
                continue
            found = source.function_at(match.start())
            if found and found[4]:
                ref = match.group("args").strip()
                if ref in found[4]:
                    helpers[found[2].rsplit("::", 1)[-1]].add(found[4].index(ref))
    for name in list(helpers):
        if name in ADDERS:
            del helpers[name]
    sites = []
    for source in files:
        for match in ADD_CALL.finditer(source.code):
            adder = match.group("adder")
            args = split_top(match.group("args"))
            if adder in ADDERS:
                refs = args[:1]
            elif adder in helpers:
                refs = [args[k] for k in helpers[adder] if k < len(args)]
            else:
                continue
            found = source.function_at(match.start())
            ns = found[5] if found else ""
            if found and any(r in found[4] for r in refs):
                continue  # the helper itself
            for ref in refs:
                for qualified in classes.resolve(source.expand(ref), (found[3] if found and found[3] else ns)):
                    sites.append((qualified, source, source.line_of(match.start()), found[2] if found else "",
                                  found[3] if found else ""))
    return sites


IDENT = re.compile(r"\b[A-Za-z_]\w*\b")


def live_functions(files):
    """Names of the functions that the game can reach: those referred to from the start-up, the engine, the
    behaviours or a table, and those that such a function refers to, over and over."""
    refers = defaultdict(set)  # name -> names of the functions that refer to it ("" for a table or the game's code)
    for source in files:
        if not source.rel.startswith("src/"):
            continue
        rooted = kind_of(source.rel) != "content"
        functions = sorted(source.functions)
        # The name in a function's own definition is no reference to it.
        own = {start + found.start() for start, body, name in source.heads
               for found in re.finditer(rf"\b{re.escape(name)}\b", source.code[start:body])}
        open_functions, next_function = [], 0
        for match in IDENT.finditer(source.code):
            at, name = match.start(), match.group(0)
            while next_function < len(functions) and functions[next_function][0] <= at:
                open_functions.append(functions[next_function])
                next_function += 1
            open_functions = [f for f in open_functions if f[1] >= at]
            if at in own:
                continue
            if open_functions:
                referrer = "" if rooted else open_functions[0][2].rsplit("::", 1)[-1]
                if referrer != name:
                    refers[name].add(referrer)
                continue
            after = source.code[match.end():match.end() + 80].lstrip()
            before = source.code[max(0, at - 80):at].rstrip()
            if after.startswith("(") and before and (before[-1].isalnum() or before[-1] in "_&*>:"):
                continue  # a declaration
            refers[name].add("")
    live = {"": ""}  # name -> the live function that refers to it first
    changed = True
    while changed:
        changed = False
        for name, referrers in refers.items():
            if name not in live and referrers & live.keys():
                live[name] = min(referrers & live.keys())
                changed = True
    return live


def chain(live, name):
    """How the game reaches a function: its callers, up to the engine, the start-up or a table."""
    steps = [name]
    while live.get(steps[-1]) and len(steps) < 40:
        steps.append(live[steps[-1]])
    return " <- ".join(steps + ["the game"])


def calls_of(files, function, owner):
    """Where a maker in a behaviour's folder is called: `Owner::make` for a class's own maker, `make` for a free one."""
    name = function.rsplit("::", 1)[-1]
    if not name:
        return []
    pattern = re.compile(rf"\b{re.escape(owner.rsplit('::', 1)[-1])}::{re.escape(name)}\b" if owner
                         else rf"\b{re.escape(name)}\b")
    found = []
    for source in files:
        heads = [(start, body) for start, body, head in source.heads if head == name]
        for match in pattern.finditer(source.code):
            if not any(start <= match.start() < body for start, body in heads):
                found.append((source, match.start()))
    return found


def placements(files):
    classes = Classes(files)
    behaviours = classes.behaviours()
    sites = find_sites(files, classes)
    live = live_functions(files)

    def live_function(name):
        return name.rsplit("::", 1)[-1] in live

    placed = {}  # class -> reason
    tested = defaultdict(list)
    pending = []
    for qualified, source, line, function, owner in sites:
        if qualified not in behaviours:
            continue
        where = f"{source.rel}:{line}"
        kind = kind_of(source.rel)
        if kind in ("test", "tool"):
            tested[qualified].append(where)
        elif kind == "engine":
            placed.setdefault(qualified, f"by the engine at {where}")
        elif kind == "content":
            if not function or live_function(function):
                placed.setdefault(qualified, f"by scene data at {where}, in {chain(live, function.rsplit('::', 1)[-1])}")
            else:
                tested[qualified].append(f"{where} (in {function}, which nothing calls)")
        else:
            pending.append((qualified, where, owner, function))
    callers = {id(site): calls_of(files, site[3], site[2]) for site in pending}

    def runs(source, offset):
        """Whether the code at that offset runs in the game."""
        kind = kind_of(source.rel)
        if kind in ("test", "tool"):
            return False
        found = source.function_at(offset)
        if kind == "engine" or not found:
            return True
        if kind == "content":
            return live_function(found[2])
        return found[3] in placed if found[3] else live_function(found[2])

    changed = True
    while changed:
        changed = False
        for site in pending:
            qualified, where, owner, function = site
            if qualified in placed:
                continue
            if owner and owner in placed:
                placed[qualified] = f"by {owner.rsplit('::', 1)[-1]} at {where}"
                changed = True
                continue
            # A maker that is not a placed behaviour's own: placed if the game calls it.
            for source, offset in callers[id(site)]:
                if runs(source, offset):
                    placed[qualified] = f"by {function.rsplit('::', 1)[-1]} at {where}, called at " \
                                        f"{source.rel}:{source.line_of(offset)}"
                    changed = True
                    break
        # A base is placed with the behaviours built on it.
        for qualified in behaviours:
            if qualified in placed:
                for base in classes.bases_of(qualified):
                    if base in behaviours and base not in placed:
                        placed[base] = f"as the base of {qualified.rsplit('::', 1)[-1]}"
                        changed = True
    return classes, behaviours, placed, tested


def comment_of(classes, qualified):
    """The `///` lines just above a class."""
    _, source, offset, _ = classes.by_name[qualified]
    # Back to the line that holds the head's start.
    head_line = source.line_of(offset)
    text_lines = source.text.split("\n")
    k = head_line - 1
    while k > 0 and not re.match(r"^\s*(template\s*<.*>\s*)?(class|struct)\b", text_lines[k]):
        k -= 1
    k -= 1
    if k >= 0 and re.match(r"^\s*template\s*<", text_lines[k]):
        k -= 1
    comment = []
    while k >= 0 and text_lines[k].strip().startswith("///"):
        comment.insert(0, text_lines[k].strip()[3:].strip())
        k -= 1
    return " ".join(comment)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="fail where a comment and a place disagree")
    parser.add_argument("--unplaced", action="store_true", help="list only the behaviours that no scene places")
    args = parser.parse_args()
    files = list(sources())
    classes, behaviours, placed, tested = placements(files)
    wrong = []
    for qualified in sorted(behaviours, key=lambda q: classes.by_name[q][1].rel + q):
        _, source, _, line = classes.by_name[qualified]
        comment = comment_of(classes, qualified)
        said = MARK in comment
        where = f"{source.rel}:{line}"
        name = qualified.removeprefix("korvanta::")
        if qualified in placed:
            if said:
                wrong.append(f"{where}: {name} is placed {placed[qualified]}, but its comment says no scene places it")
            if not args.check and not args.unplaced:
                print(f"placed    {name}  {placed[qualified]}")
        else:
            if not said:
                wrong.append(f"{where}: {name} is placed by no scene: say why in its comment (\"{MARK}: ...\")")
            if not args.check:
                only = "; added only in " + ", ".join(tested[qualified][:3]) if tested[qualified] else "; added nowhere"
                print(f"unplaced  {name}  {where}{only}")
    if args.check:
        for line in wrong:
            print(line)
        if wrong:
            print(f"{len(wrong)} of {len(behaviours)} behaviours: the comment and the place disagree.", file=sys.stderr)
            return 1
    else:
        print(f"{len(behaviours)} behaviours, {len(behaviours) - len(placed)} placed by no scene", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
