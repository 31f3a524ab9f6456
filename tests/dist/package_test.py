#!/usr/bin/env python3
"""What the build installs, and the Debian package made from it.

  package_test.py install --build DIR
      `cmake --install --strip` (the README's line) into a scratch prefix:
      bin/kxsetenv runs and has no debug sections, share/man/man1/kxsetenv.1
      names the prefix's folders, share/kxsetenv/ holds KXSETENV.COM (and
      the release disk when built), and share/doc/kxsetenv/ the README, whose
      links lead to installed files, the pictures it shows, the guide, the
      copyright and the changelog.
  package_test.py deb --build DIR --cpack CPACK
      `cpack -G DEB`: dpkg-deb lists /usr/bin/kxsetenv and the rest, the
      control fields are there, its dependencies are met here, dpkg -i puts it
      into a scratch root (dpkg --root) where the program runs, and lintian
      reports neither error nor warning.  Without lintian that last check is
      left out and the test is reported skipped (exit status 77).  With
      dpkg-shlibdeps hidden (in a mount namespace), cpack fails and makes no
      package; where no namespace can be made, that check is skipped too.
  package_test.py fresh --build DIR --cpack CPACK --cmake CMAKE
      The README's steps in a build folder of their own, with nothing built
      before: configure (without the tests and benchmarks, which the package
      does not hold), a plain `ninja`, then `cpack -G DEB`; the package holds
      KXSETENV.COM and the README's pictures.
  package_test.py bare --build DIR --cmake CMAKE
      A configure with GoogleTest and Google Benchmark hidden builds
      kxsetenv and KXSETENV.COM and installs them, saying that the tests and
      benchmarks are off; one that requires them fails."""

import argparse
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
SKIP = 77
VERSION_LINE = re.compile(r"^kxsetenv \d+\.\d+\n")


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, **kw)


def doc_files(build):
    """The documentation folder's files, with the bytes each must have."""
    files = {
        "KXSETENV.TXT": (ROOT / "docs" / "KXSETENV.TXT").read_bytes(),
        "copyright": (ROOT / "cmake" / "debian" / "copyright").read_bytes(),
    }
    for picture in sorted((ROOT / "docs" / "screens").glob("*.svg")):
        files["docs/screens/" + picture.name] = picture.read_bytes()
    return files


def data_files(build):
    """share/kxsetenv's files: the DOS program, and the release disk where the
    build made it; None for one that is not built."""
    files = {}
    for name in ("dos/KXSETENV.COM", "dist/KXSETUP.IMG"):
        path = build / name
        if path.exists() or name.endswith(".COM"):
            files[Path(name).name] = path.read_bytes() if path.exists() else None
    return files


LINK = re.compile(r"\[([^]\n]*)\]\(([^)\n]*)\)")


def link_text(text):
    """Markdown text with every link reduced to its text."""
    return LINK.sub(lambda m: m.group(1), text)


def check_readme(doc, problems):
    """The installed README is the checkout's, and each of its links to a
    file leads to an installed one."""
    path = doc / "README.md"
    if not path.exists():
        problems.append("no %s" % path)
        return
    text = path.read_text(encoding="utf-8")
    if link_text(text) != link_text((ROOT / "README.md").read_text(encoding="utf-8")):
        problems.append("%s is not the checkout's README" % path)
    for _, target in LINK.findall(text):
        if re.match(r"#|https?:", target):
            continue
        if not (doc / target).is_file():
            problems.append("%s links to %s, which is not installed" % (path, target))


def man_page_for(prefix):
    """docs/kxsetenv.1 as installed under `prefix`: naming its folders."""
    page = (ROOT / "docs" / "kxsetenv.1").read_text(encoding="utf-8")
    roff = lambda p: str(p).replace("-", "\\-")
    page = page.replace("/usr/share/doc/kxsetenv", "@DOC@").replace("/usr/share/kxsetenv", "@DATA@")
    page = page.replace("@DOC@", roff(prefix / "share" / "doc" / "kxsetenv"))
    return page.replace("@DATA@", roff(prefix / "share" / "kxsetenv")).encode("utf-8")


def check_tree(tree, build, man_name, problems, prefix=None):
    """The installed files under `tree` (a prefix, or the package's /usr
    unpacked somewhere); `prefix` is where it was installed for (`tree`
    when not given)."""
    program = tree / "bin" / "kxsetenv"
    if not os.access(program, os.X_OK):
        problems.append("%s is missing or not executable" % program)
    else:
        out = run([str(program), "--version"])
        if out.returncode != 0 or not VERSION_LINE.match(out.stdout) or \
                "License MIT" not in out.stdout:
            problems.append("%s --version: status %d, %r" % (program, out.returncode, out.stdout))
    page = tree / "share" / "man" / "man1" / man_name
    want_page = man_page_for(prefix or tree)
    if not page.exists():
        problems.append("no %s" % page)
    else:
        got = page.read_bytes()
        if man_name.endswith(".gz"):
            got = gzip.decompress(got)
        if got != want_page:
            problems.append("%s is not docs/kxsetenv.1 with the prefix's folders" % page)
    doc = tree / "share" / "doc" / "kxsetenv"
    for folder, files in ((doc, doc_files(build)), (tree / "share" / "kxsetenv", data_files(build))):
        for name, content in files.items():
            path = folder / name
            if content is None:
                problems.append("%s is not built: the build's default target makes it" % name)
            elif not path.exists() or path.read_bytes() != content:
                problems.append("%s is missing or differs from the build's" % path)
    for name in ("KXSETENV.COM", "KXSETUP.IMG"):
        if (doc / name).exists():
            problems.append("%s is in the documentation folder" % (doc / name))
    check_readme(doc, problems)
    changelog = doc / "changelog.gz"
    if not changelog.exists() or gzip.decompress(changelog.read_bytes()) != \
            (ROOT / "cmake" / "debian" / "changelog").read_bytes():
        problems.append("%s is missing or not the changelog" % changelog)


def cmd_install(args):
    problems = []
    with tempfile.TemporaryDirectory(prefix="kxinstall-") as tmp:
        prefix = Path(tmp) / "prefix"
        out = run(["cmake", "--install", str(args.build), "--prefix", str(prefix), "--strip"])
        if out.returncode != 0:
            problems.append("cmake --install failed:\n" + out.stdout)
        else:
            check_tree(prefix, args.build, "kxsetenv.1", problems)
            sections = run(["readelf", "-S", "-W", str(prefix / "bin" / "kxsetenv")])
            if sections.returncode != 0 or ".debug_info" in sections.stdout:
                problems.append("bin/kxsetenv is not stripped:\n" + sections.stdout[-400:])
    return report(problems)


def cmd_fresh(args):
    """A fresh build folder, a plain ninja, cpack: KXSETENV.COM is packed."""
    with tempfile.TemporaryDirectory(prefix="kxfresh-") as tmp:
        build = Path(tmp) / "b"
        steps = [[args.cmake, "-S", str(ROOT), "-B", str(build), "-G", "Ninja",
                  "-DKX_TESTS=OFF", "-DKX_BENCH=OFF"],
                 ["ninja", "-C", str(build), "-j", "4"],
                 [args.cpack, "-G", "DEB"]]
        for step in steps:
            out = run(step, cwd=build if step[0] == args.cpack else None)
            if out.returncode != 0:
                return report(["%s failed:\n%s" % (" ".join(step), out.stdout[-2000:])])
        debs = sorted(build.glob("*.deb"))
        if len(debs) != 1:
            return report(["cpack made %d packages" % len(debs)])
        listing = run(["dpkg-deb", "-c", str(debs[0])]).stdout
        paths = {line.split()[-1] for line in listing.splitlines() if line.strip()}
        doc = "./usr/share/doc/kxsetenv/"
        want = ["./usr/share/kxsetenv/KXSETENV.COM", doc + "KXSETENV.TXT", doc + "README.md"]
        want += [doc + "docs/screens/" + p.name for p in (ROOT / "docs" / "screens").glob("*.svg")]
        return report(["the package has no %s" % w for w in want if w not in paths])


def cmd_bare(args):
    """A configure that finds neither GoogleTest nor Google Benchmark builds
    (a plain ninja) and installs the program, saying in one line each that
    they are off; asked to require them, it fails and names what is missing."""
    hide = ["-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON", "-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON"]
    problems = []
    with tempfile.TemporaryDirectory(prefix="kxbare-") as tmp:
        build, prefix = Path(tmp) / "b", Path(tmp) / "prefix"
        configure = [args.cmake, "-S", str(ROOT), "-B", str(build), "-G", "Ninja"] + hide
        out = run(configure)
        if out.returncode != 0:
            return report(["the configure without the test frameworks failed:\n" + out.stdout])
        for line in ("Tests are off: GoogleTest is missing (install libgtest-dev",
                     "Benchmarks are off: Google Benchmark is missing (install libbenchmark-dev"):
            if not any(l.startswith(line) for l in out.stdout.splitlines()):
                problems.append("the configure does not say %r:\n%s" % (line, out.stdout))
        for step in (["ninja", "-C", str(build), "-j", "4"],
                     [args.cmake, "--install", str(build), "--prefix", str(prefix)]):
            out = run(step)
            if out.returncode != 0:
                return report(problems + ["%s failed:\n%s" % (" ".join(step), out.stdout[-2000:])])
        version = run([str(prefix / "bin" / "kxsetenv"), "--version"])
        if version.returncode != 0 or not VERSION_LINE.match(version.stdout):
            problems.append("the installed kxsetenv --version: %r" % version.stdout)
        if not (prefix / "share" / "kxsetenv" / "KXSETENV.COM").exists():
            problems.append("KXSETENV.COM is not installed")
        out = run(configure + ["-DKX_REQUIRE_TEST_FRAMEWORKS=ON"])
        if out.returncode == 0 or "GoogleTest is missing, and the tests need it" not in out.stdout:
            problems.append("the configure that requires the tests passed or said nothing of "
                            "GoogleTest:\n" + out.stdout[-1500:])
    return report(problems)


def depends_met(depends, problems):
    """Every "name (>= version)" of the Depends field is installed here."""
    for item in filter(None, (d.strip() for d in depends.split(","))):
        m = re.fullmatch(r"([a-z0-9.+-]+)(?::any)?(?: \(([<>=]+) ([^)]+)\))?", item)
        if not m:
            problems.append("cannot read the dependency %r" % item)
            continue
        name, op, version = m.groups()
        have = run(["dpkg-query", "-W", "-f", "${Version}", name])
        if have.returncode != 0:
            problems.append("depends on %s, which is not installed here" % name)
        elif op and run(["dpkg", "--compare-versions", have.stdout.strip(),
                         {">=": "ge", "<=": "le", ">>": "gt", "<<": "lt", "=": "eq"}[op],
                         version]).returncode != 0:
            problems.append("depends on %s %s %s; here it is %s" % (name, op, version, have.stdout))


def cmd_deb(args):
    problems = []
    skipped = False
    with tempfile.TemporaryDirectory(prefix="kxdeb-") as tmp:
        tmp = Path(tmp)
        out = run([args.cpack, "-G", "DEB", "-B", str(tmp / "out"), "--config",
                   str(args.build / "CPackConfig.cmake")], cwd=args.build)
        debs = sorted((tmp / "out").glob("*.deb"))
        if out.returncode != 0 or len(debs) != 1:
            return report(["cpack -G DEB failed:\n" + out.stdout])
        deb = debs[0]
        print("package: %s" % deb.name)

        listing = run(["dpkg-deb", "-c", str(deb)]).stdout
        paths = {line.split()[-1] for line in listing.splitlines() if line.strip()}
        for want in ["./usr/bin/kxsetenv", "./usr/share/man/man1/kxsetenv.1.gz",
                     "./usr/share/doc/kxsetenv/copyright", "./usr/share/doc/kxsetenv/changelog.gz",
                     "./usr/share/doc/kxsetenv/README.md", "./usr/share/doc/kxsetenv/KXSETENV.TXT",
                     "./usr/share/kxsetenv/KXSETENV.COM"]:
            if want not in paths:
                problems.append("dpkg-deb -c does not list %s:\n%s" % (want, listing))
        # The DOS program and its disk are data, not documentation.
        for path in paths:
            if path.startswith("./usr/share/doc/") and path.endswith((".COM", ".IMG")):
                problems.append("dpkg-deb -c lists %s under /usr/share/doc" % path)

        fields = {}
        for name in ["Package", "Version", "Architecture", "Maintainer", "Section", "Priority",
                     "Depends", "Description"]:
            value = run(["dpkg-deb", "-f", str(deb), name]).stdout.strip()
            if not value:
                problems.append("the control file has no %s" % name)
            fields[name] = value
        if fields["Package"] != "kxsetenv":
            problems.append("Package: %r" % fields["Package"])
        if "libc6" not in fields["Depends"]:
            problems.append("Depends %r: the shared libraries were not looked at"
                            % fields["Depends"])
        depends_met(fields["Depends"], problems)

        # dpkg -i into a scratch root of its own.
        root = tmp / "root"
        for d in ["var/lib/dpkg/info", "var/lib/dpkg/updates"]:
            (root / d).mkdir(parents=True)
        (root / "var/lib/dpkg/status").touch()
        out = run(["dpkg", "--root=%s" % root, "--log=/dev/null", "--force-depends",
                   "--force-script-chrootless", "--force-not-root", "-i", str(deb)])
        if out.returncode != 0:
            problems.append("dpkg -i failed:\n" + out.stdout)
        else:
            check_tree(root / "usr", args.build, "kxsetenv.1.gz", problems, Path("/usr"))

        # Without dpkg-shlibdeps the dependencies cannot be computed: no
        # package.  It is hidden in a mount namespace of the run's own, where
        # the machine allows one.
        hide = ["unshare", "--mount", "sh", "-c",
                'for f in "$@"; do mount --bind /dev/null "$f" || exit 77; done; exec %s -G DEB '
                '-B "%s" --config "%s"' % (args.cpack, tmp / "no-shlibdeps",
                                            args.build / "CPackConfig.cmake"), "sh"]
        hide += sorted({str(Path(p).resolve()) for p in
                        (shutil.which("dpkg-shlibdeps"), "/usr/bin/dpkg-shlibdeps",
                         "/bin/dpkg-shlibdeps") if p and os.path.exists(p)})
        out = run(hide, cwd=args.build) if shutil.which("unshare") else None
        if out is None or out.returncode == 77 or "unshare: " in out.stdout:
            print("dpkg-shlibdeps cannot be hidden here: the package without it is not tried")
            skipped = True
        elif out.returncode == 0 or list((tmp / "no-shlibdeps").glob("*.deb")):
            problems.append("cpack -G DEB without dpkg-shlibdeps made a package (status %d):\n%s"
                            % (out.returncode, out.stdout[-1500:]))
        elif "dpkg-shlibdeps is missing" not in out.stdout:
            problems.append("cpack -G DEB without dpkg-shlibdeps does not say why:\n"
                            + out.stdout[-1500:])

        lintian = shutil.which("lintian")
        if not lintian:
            print("lintian is not installed: its check is skipped")
            skipped = True
        else:
            out = run([lintian, "--tag-display-limit", "0", str(deb)])
            bad = [line for line in out.stdout.splitlines() if re.match(r"^[EW]: ", line)]
            if bad or out.returncode not in (0, 1) or (out.returncode == 1 and not bad):
                problems.append("lintian (status %d):\n%s" % (out.returncode, out.stdout))
            else:
                print("lintian: no error, no warning")
    if problems:
        return report(problems)
    return SKIP if skipped else report([])


def report(problems):
    for p in problems:
        print(p)
    print("ok" if not problems else "FAIL")
    return 1 if problems else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("mode", choices=["install", "deb", "fresh", "bare"])
    ap.add_argument("--build", type=Path, required=True)
    ap.add_argument("--cpack", default="cpack")
    ap.add_argument("--cmake", default="cmake")
    args = ap.parse_args()
    args.build = args.build.resolve()
    return {"install": cmd_install, "deb": cmd_deb, "fresh": cmd_fresh,
            "bare": cmd_bare}[args.mode](args)


if __name__ == "__main__":
    sys.exit(main())
