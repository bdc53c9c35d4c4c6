#!/usr/bin/env python3
"""packaging/package_files.py: the package's changelog, metadata and copyright
made from CHANGELOG.md and LICENSE. A changelog that does not name the
build's version, or has a line the script does not understand, stops the
build with a message that points at it; what is understood reaches the
Debian changelog and the AppStream releases whole and escaped.
usage: test_package_files.py (from CTest; exits 1 on a failure)
"""
import gzip
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "package_files.py")

GOOD = """# Changelog

Preamble text, not a release.

## 1.2.0 - 2026-12-24

- Knives & forks: <sharper> than `before`, and this item goes on
  over a second line.
- A second change.

## 1.1.0 - 2026-01-31

- The first change.
"""


def run(folder, changelog, *args):
    path = os.path.join(folder, "CHANGELOG.md")
    with open(path, "w", encoding="utf-8") as f:
        f.write(changelog)
    return subprocess.run([sys.executable, SCRIPT, path, *args], capture_output=True, text=True)


class PackageFiles(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def out(self, name):
        return os.path.join(self.dir, name)

    def test_debian_changelog_of_every_release(self):
        r = run(self.dir, GOOD, "1.2.0", "debian-changelog", "A <a@example.org>", self.out("changelog.gz"))
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(self.out("changelog.gz"), "rb") as f:
            head = f.read(10)
        self.assertEqual(head[4:8], b"\0\0\0\0", "a time stamp in the gzip header")
        self.assertEqual(head[8], 2, "not gzip's best compression")
        with gzip.open(self.out("changelog.gz"), "rt", encoding="utf-8") as f:
            text = f.read()
        self.assertLessEqual(max(len(line) for line in text.splitlines()), 80, "lintian's line length")
        self.assertEqual(
            text,
            "qmx (1.2.0) unstable; urgency=medium\n\n"
            "  * Knives & forks: <sharper> than before, and this item goes on over a second\n"
            "    line.\n"
            "  * A second change.\n\n"
            " -- A <a@example.org>  Thu, 24 Dec 2026 00:00:00 +0000\n\n"
            "qmx (1.1.0) unstable; urgency=medium\n\n"
            "  * The first change.\n\n"
            " -- A <a@example.org>  Sat, 31 Jan 2026 00:00:00 +0000\n")

    def test_template_filled_with_version_date_releases_and_licence(self):
        with open(self.out("t.in"), "w") as f:
            f.write("v=@VERSION@ d=@DATE@ x=@EXTRA@\n@RELEASES@\nLicense: Expat\n@EXPAT_TERMS@\n")
        with open(self.out("LICENSE"), "w") as f:
            f.write("MIT License\n\nCopyright (c) 2026 Someone\n\nPermission is granted.\n\nNo warranty.\n")
        r = run(self.dir, GOOD, "1.2.0", "fill", self.out("t.in"), self.out("t"), "EXTRA=a=b", "--license",
                self.out("LICENSE"))
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(self.out("t"), encoding="utf-8") as f:
            text = f.read()
        self.assertIn("v=1.2.0 d=2026-12-24 x=a=b\n", text)
        self.assertIn('<release version="1.2.0" date="2026-12-24">', text)
        self.assertIn("<li>Knives &amp; forks: &lt;sharper&gt; than before, and this item goes on over a "
                      "second line.</li>", text)
        self.assertLess(text.index('"1.2.0"'), text.index('"1.1.0"'), "releases not newest first")
        self.assertIn("License: Expat\n Permission is granted.\n .\n No warranty.\n", text)

    def test_mistakes_stop_the_build_with_a_message(self):
        cases = [
            # (what, changelog, version, words the message must hold)
            ("an older version built", GOOD, "1.3.0", ["newest release is 1.2.0", "1.3.0"]),
            ("no release at all", "# Changelog\n\nNothing yet.\n", "1.0.0", ["no release"]),
            ("a heading without a date", GOOD.replace("## 1.1.0 - 2026-01-31", "## 1.1.0"), "1.2.0",
             ["CHANGELOG.md:11", "not a release heading"]),
            ("a date that does not exist", GOOD.replace("2026-01-31", "2026-02-30"), "1.2.0",
             ["2026-02-30 is not a date"]),
            ("a release twice", GOOD.replace("1.1.0", "1.2.0"), "1.2.0", ["1.2.0 is there twice"]),
            ("releases out of order", GOOD.replace("2026-01-31", "2027-01-31"), "1.2.0", ["newer than"]),
            ("a line that is no item", GOOD.replace("- A second change.", "A second change."), "1.2.0",
             ["CHANGELOG.md:9", "not a `- ` item"]),
            ("a release without changes", GOOD.replace("- The first change.\n", ""), "1.2.0",
             ["1.1.0 lists no change"]),
        ]
        for what, changelog, version, words in cases:
            with self.subTest(what):
                r = run(self.dir, changelog, version, "debian-changelog", "A <a@example.org>",
                        self.out("changelog.gz"))
                self.assertEqual(r.returncode, 1, r.stderr)
                for word in words:
                    self.assertIn(word, r.stderr)

    def test_a_template_value_not_given_is_an_error(self):
        with open(self.out("t.in"), "w") as f:
            f.write("@VERSION@ @HOMEPAGE@\n")
        r = run(self.dir, GOOD, "1.2.0", "fill", self.out("t.in"), self.out("t"))
        self.assertEqual(r.returncode, 1)
        self.assertIn("nothing given for @HOMEPAGE@", r.stderr)
        self.assertFalse(os.path.exists(self.out("t")))


if __name__ == "__main__":
    unittest.main()
