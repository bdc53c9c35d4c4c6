#!/usr/bin/env python3
"""Makes the package's files that come from CHANGELOG.md and LICENSE, so that
the version, the release dates and the licence text are each kept once.

  package_files.py CHANGELOG VERSION debian-changelog MAINTAINER OUT
      The Debian changelog of every release (OUT ending in .gz is gzipped).
  package_files.py CHANGELOG VERSION fill TEMPLATE OUT [NAME=VALUE]... [--license LICENSE]
      TEMPLATE with @VERSION@ (VERSION), @DATE@ (the newest release's date),
      @RELEASES@ (the releases as AppStream <release> elements), @EXPAT_TERMS@
      (LICENSE's terms as a DEP-5 licence text) and each @NAME@ replaced.

CHANGELOG holds releases newest first, each a heading `## VERSION - YYYY-MM-DD`
and a list of `- ` items (an item goes on over indented lines); anything
before the first release is its preamble. Exits 1 with a message when the
newest release is not VERSION or a line of a release is not understood, so
the build stops instead of shipping a wrong version or a lost change.
Used by packaging/CMakeLists.txt.
"""
import datetime
import gzip
import re
import sys
import textwrap
from xml.sax.saxutils import escape

HEADING = re.compile(r"^## (\S+) - (\d{4}-\d{2}-\d{2})$")


class ChangelogError(Exception):
    pass


def parse_changelog(path):
    """[(version, date, [item, ...]), ...], newest first."""
    releases = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        heading = HEADING.match(line)
        if heading:
            version, date = heading.groups()
            try:
                day = datetime.date.fromisoformat(date)
            except ValueError:
                raise ChangelogError(f"{where}: {date} is not a date")
            if any(version == r[0] for r in releases):
                raise ChangelogError(f"{where}: release {version} is there twice")
            if releases and day > releases[-1][1]:
                raise ChangelogError(f"{where}: release {version} is newer than the one above it")
            releases.append((version, day, []))
        elif line.startswith("#") and releases:
            raise ChangelogError(f"{where}: not a release heading `## VERSION - YYYY-MM-DD`: {line}")
        elif not releases or not line.strip():
            continue
        elif line.startswith("- "):
            releases[-1][2].append(line[2:].strip())
        elif line.startswith("  ") and releases[-1][2]:
            releases[-1][2][-1] += " " + line.strip()
        else:
            raise ChangelogError(f"{where}: not a `- ` item or its indented continuation: {line}")
    if not releases:
        raise ChangelogError(f"{path}: no release `## VERSION - YYYY-MM-DD`")
    for version, _, items in releases:
        if not items:
            raise ChangelogError(f"{path}: release {version} lists no change")
    return releases


def plain(item):
    """An item as plain text: Markdown's code marks dropped."""
    return item.replace("`", "")


def debian_changelog(releases, maintainer):
    out = []
    for version, day, items in releases:
        out.append(f"qmx ({version}) unstable; urgency=medium\n\n")
        for item in items:
            out.append(textwrap.fill(plain(item), 78, initial_indent="  * ", subsequent_indent="    ",
                                     break_on_hyphens=False) + "\n")
        stamp = datetime.datetime.combine(day, datetime.time(), datetime.timezone.utc)
        out.append(f"\n -- {maintainer}  {stamp.strftime('%a, %d %b %Y %H:%M:%S +0000')}\n\n")
    return "".join(out).rstrip("\n") + "\n"


def appstream_releases(releases):
    out = []
    for version, day, items in releases:
        out.append(f'    <release version="{escape(version)}" date="{day.isoformat()}">\n')
        out.append("      <description>\n        <ul>\n")
        for item in items:
            out.append(f"          <li>{escape(plain(item))}</li>\n")
        out.append("        </ul>\n      </description>\n    </release>\n")
    return "".join(out).rstrip("\n")


def dep5_license_text(path):
    """LICENSE's terms (from `Permission` on) as a DEP-5 License: body."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start = text.find("Permission")
    if start < 0:
        raise ChangelogError(f"{path}: no licence terms starting with `Permission`")
    return "\n".join(" " + line if line.strip() else " ." for line in text[start:].strip().splitlines())


def write(path, text):
    data = text.encode("utf-8")
    with open(path, "wb") as f:
        if path.endswith(".gz"):
            # Best compression, no name and no time stamp: the same bytes on every build.
            with gzip.GzipFile(filename="", mode="wb", fileobj=f, compresslevel=9, mtime=0) as z:
                z.write(data)
        else:
            f.write(data)


def main(argv):
    if len(argv) < 5 or argv[3] not in ("debian-changelog", "fill"):
        print(__doc__, file=sys.stderr)
        return 2
    changelog, version, command = argv[1:4]
    releases = parse_changelog(changelog)
    if releases[0][0] != version:
        raise ChangelogError(f"{changelog}: the newest release is {releases[0][0]}, but the build's version "
                             f"(project() in CMakeLists.txt) is {version}: add its release or fix the version")
    if command == "debian-changelog":
        if len(argv) != 6:
            print(__doc__, file=sys.stderr)
            return 2
        write(argv[5], debian_changelog(releases, argv[4]))
        return 0
    template, out, rest = argv[4], argv[5] if len(argv) > 5 else None, argv[6:]
    if out is None:
        print(__doc__, file=sys.stderr)
        return 2
    values = {"VERSION": version, "DATE": releases[0][1].isoformat(),
              "RELEASES": appstream_releases(releases)}
    while rest:
        arg = rest.pop(0)
        if arg == "--license" and rest:
            values["EXPAT_TERMS"] = dep5_license_text(rest.pop(0))
        elif "=" in arg:
            name, value = arg.split("=", 1)
            values[name] = value
        else:
            print(__doc__, file=sys.stderr)
            return 2
    with open(template, encoding="utf-8") as f:
        text = f.read()
    for name, value in values.items():
        text = text.replace(f"@{name}@", value)
    left = sorted(set(re.findall(r"@[A-Z_]+@", text)))
    if left:
        raise ChangelogError(f"{template}: nothing given for {' '.join(left)}")
    write(out, text)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (ChangelogError, OSError) as e:
        print(f"package_files.py: {e}", file=sys.stderr)
        sys.exit(1)
