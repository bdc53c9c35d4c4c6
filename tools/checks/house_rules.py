#!/usr/bin/env python3
"""The house rules that the build checks (see HACKING.md):

- only runtime/platform/ includes SDL (and the measurement tools under bench/
  that exist to measure SDL alone, and the test that compares the project's
  BMP decoder with SDL's loader);
- game/ and editor/ include nothing from runtime/platform/;
- each runtime layer includes only the layers below it
  (machine < formats < model < pixels < platform < runtime); the machine's
  services are runtime/platform/machine.h and runtime/platform/machine/;
- formats/ and model/ include no OS header and ask no preprocessor which
  machine they are built for: the machine stands behind platform/machine.h;
- the runtime's modules include each other without a cycle;
- outside runtime/platform/ (tests and benchmarks aside, which measure the
  platform's own parts), nothing includes a backend or a platform helper,
  only the seam (platform/platform.h, platform/machine.h), and nothing names
  a backend: the runtime asks the chosen backend for what it can do;
- no machine's own headers (windows.h, emscripten) outside runtime/platform/.

Prints every breach and exits 1 when there is one. usage: house_rules.py [ROOT]
"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
SOURCE = re.compile(r"\.(c|cc|cpp|h|hpp)$")
SKIP = {"build", ".git", "node_modules"}

# What each runtime layer may include, by the folder prefix of the header.
LAYERS = ["machine", "formats", "model", "pixels", "platform", "runtime"]
SDL_ALLOWED = ("runtime/platform/", "bench/floor/", "bench/frame_probe/", "tests/test_bmp_reader_sdl.cpp")
SEAM_HEADERS = ("platform/platform.h", "platform/machine.h")
BACKEND_NAME = re.compile(r"\b((sdl|headless|win32|web)Backend\b|platform::(sdl|headless|win32|web)::|isHeadless)")
MACHINE_HEADER = re.compile(r"^(windows|winbase|winuser|mmsystem|dsound|wincodec|shlobj|emscripten)(\.h|/)", re.I)
MACHINE_FILES = ("runtime/platform/machine.h", "runtime/platform/machine/")

# Layers that promise no dependency on the machine, and what would break it:
# an OS header or a question to the preprocessor about the machine.
MACHINE_FREE = ("runtime/formats/", "runtime/model/")
OS_HEADER = re.compile(
    r"^(windows|winbase|winnt|io|direct|shlobj|shellapi|wincodec|objbase|unistd|fcntl|dirent|dlfcn|"
    r"iconv|pthread|poll|termios|emscripten|png|SDL)\.h$|^(sys|emscripten|linux|mach)/",
    re.I)
MACHINE_MACRO = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif)\b.*\b(_WIN32|_WIN64|__EMSCRIPTEN__|__linux__|"
                           r"__APPLE__|__unix__|_MSC_VER|__MINGW32__)\b", re.M)


def sources():
    for top, dirs, files in os.walk(ROOT):
        dirs[:] = [d for d in dirs if d not in SKIP and not d.startswith(".")]
        for name in files:
            if SOURCE.search(name):
                path = os.path.join(top, name)
                yield os.path.relpath(path, ROOT).replace(os.sep, "/")


def text_of(path):
    with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
        return f.read()


def includes(path):
    return INCLUDE.findall(text_of(path))


def layer_of_file(path):
    if path.startswith(MACHINE_FILES):
        return "machine"
    if not path.startswith("runtime/"):
        return None
    rest = path[len("runtime/"):]
    return rest.split("/")[0] if "/" in rest else "runtime"


def layer_of_include(name):
    if name == "platform/machine.h" or name.startswith("platform/machine/"):
        return "machine"
    head = name.split("/")[0] if "/" in name else None
    if head in LAYERS:
        return head
    if os.path.exists(os.path.join(ROOT, "runtime", name)) and "/" not in name:
        return "runtime"
    return None  # a system or third-party header


def check(files):
    breaches = []
    for path in files:
        for name in includes(path):
            if re.match(r"SDL", os.path.basename(name)) and not path.startswith(SDL_ALLOWED):
                breaches.append(f"{path}: includes {name}; only runtime/platform/ talks to SDL")
            if path.startswith(("game/", "editor/")) and name.startswith("platform/"):
                breaches.append(f"{path}: includes {name}; game and editor stay off the platform seam")
            outside = not path.startswith(("runtime/platform/", "tests/", "bench/"))
            if outside and name.startswith("platform/") and name not in SEAM_HEADERS:
                breaches.append(f"{path}: includes {name}; outside the platform only its seam is included")
            if MACHINE_HEADER.match(name) and not path.startswith("runtime/platform/"):
                breaches.append(f"{path}: includes {name}; only runtime/platform/ knows the machine")
            mine, theirs = layer_of_file(path), layer_of_include(name)
            if mine and theirs and LAYERS.index(theirs) > LAYERS.index(mine):
                breaches.append(f"{path}: includes {name}; layer {mine} may not use layer {theirs}")
            if path.startswith(MACHINE_FREE) and OS_HEADER.search(name):
                breaches.append(f"{path}: includes {name}; formats/ and model/ reach the machine through "
                                "platform/machine.h only")
        if path.startswith(MACHINE_FREE):
            for m in MACHINE_MACRO.finditer(text_of(path)):
                breaches.append(f"{path}: asks which machine it is built for ({m.group(0).strip()}); "
                                "that belongs behind platform/machine.h")
    for path in files:
        if path.startswith(("runtime/platform/", "tests/", "bench/")):
            continue
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                if BACKEND_NAME.search(line):
                    breaches.append(f"{path}:{number}: names a backend; ask the chosen one what it can do")
    return breaches


def module(path):
    return re.sub(r"\.(cpp|h)$", "", path)


def runtime_cycles(files):
    """Cycles among runtime modules (a module is a .h with its .cpp)."""
    graph = {}
    for path in files:
        if not path.startswith("runtime/"):
            continue
        deps = graph.setdefault(module(path), set())
        folder = os.path.dirname(path)
        for name in includes(path):
            for candidate in (os.path.join("runtime", name), os.path.join(folder, name)):
                if os.path.exists(os.path.join(ROOT, candidate)):
                    dep = module(os.path.normpath(candidate).replace(os.sep, "/"))
                    if dep != module(path):
                        deps.add(dep)
                    break
    cycles, state = [], {}

    def visit(node, stack):
        state[node] = "open"
        stack.append(node)
        for dep in sorted(graph.get(node, ())):
            if state.get(dep) == "open":
                cycles.append(stack[stack.index(dep):] + [dep])
            elif dep not in state:
                visit(dep, stack)
        stack.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [])
    return [" -> ".join(c) for c in cycles]


def main():
    files = sorted(sources())
    breaches = check(files) + [f"include cycle: {c}" for c in runtime_cycles(files)]
    for b in breaches:
        print(b)
    if breaches:
        return 1
    print(f"house rules: {len(files)} files, every include in its place, no cycle in runtime/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
