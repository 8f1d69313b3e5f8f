#!/usr/bin/env bash
# Builds the .deb and has Debian's checker pass it, unpacks it into a temporary root, validates
# the desktop entries and the metainfo there, composes from them the catalogue a software centre
# reads, runs the packaged programs, and installs and removes the package in a scratch root.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/zelovit_"$version"_*.deb) || fail "no zelovit_${version}_*.deb"
echo "built $(basename "$deb")"

# Debian's own checker: no error and no warning. An override, if one is ever needed, goes into
# the package with a comment that says why.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in libqt6widgets6 libqt6svg6 libstdc++6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
  [[ "$depends" == *"$need"* ]] || fail "Depends lacks $need"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/zelovit usr/bin/zelovit-batch usr/bin/zelovit-advise usr/bin/zelovit-advisor \
         usr/share/applications/example.zelovit.zelovit.desktop \
         usr/share/applications/example.zelovit.advisor.desktop \
         usr/share/metainfo/example.zelovit.zelovit.metainfo.xml \
         usr/share/metainfo/example.zelovit.advisor.metainfo.xml \
         usr/share/icons/hicolor/32x32/apps/example.zelovit.zelovit.png \
         usr/share/icons/hicolor/scalable/apps/example.zelovit.zelovit.svg \
         usr/share/man/man1/zelovit.1.gz usr/share/man/man1/zelovit-batch.1.gz \
         usr/share/man/man1/zelovit-advise.1.gz usr/share/man/man1/zelovit-advisor.1.gz \
         usr/share/doc/zelovit/copyright usr/share/doc/zelovit/changelog.gz; do
  [[ -e "$root/$f" ]] || fail "missing $f"
done

# The copyright file is in Debian's machine-readable format, one paragraph for every file, and
# gives back LICENSE: the Copyright field is its notice, the License field, once the field's
# indentation and " ." lines are undone, its text.
copyright="$root/usr/share/doc/zelovit/copyright"
[[ "$(head -n1 "$copyright")" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] \
  || fail "copyright: Format line"
grep -qx 'Files: \*' "$copyright" || fail "copyright: no Files: * paragraph"
# A continuation line is a blank and text, or " ." for an empty line; anything else is marked.
licence_text=$(sed -n '/^License: /,$p' "$copyright" | tail -n +2 |
               sed '/^ \.$/{s/.*//;b}; /^ ./!s/^/(not a continuation line) /; s/^ //')
holder=$(sed -n 's/^Copyright: //p' "$copyright")
diff "$(dirname "$0")/../../LICENSE" <(printf 'Copyright (c) %s\n\n%s\n' "$holder" "$licence_text") \
  || fail "copyright: differs from LICENSE"
licence=$(sed -n 's/^License: //p' "$copyright")
[[ "$licence" == Zlib ]] || fail "licence: copyright says '$licence', expected Zlib"

# The changelog, read by Debian's own parser: its latest entry is this version, and each metainfo
# lists every entry as a release, on the day of its sign-off.
zcat "$root/usr/share/doc/zelovit/changelog.gz" >"$work/changelog"
[[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" == "$version" ]] \
  || fail "the changelog's latest entry is not $version"
releases=$(dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 |
           while read -r key value; do
             case $key in
               Version:) printf '<release version="%s" ' "$value" ;;
               Date:) printf 'date="%s"/>\n' "$(date -d "$(cut -d' ' -f2-4 <<<"$value")" +%F)" ;;
             esac
           done)
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  name=$(basename "$metainfo")
  diff <(echo "$releases") <(grep -o '<release [^>]*>' "$metainfo") || fail "$name: releases differ from the changelog's"
  [[ "$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")" == Zlib ]] \
    || fail "$name: project_license is not Zlib"
  # The one note let through: the validator knows no top-level domain "example", which is ours.
  appstreamcli validate --pedantic --no-net "$metainfo" >"$work/validate.log" 2>&1 \
    || { cat "$work/validate.log"; fail "$name: appstreamcli validate"; }
  grep -E '^[EWIP]: ' "$work/validate.log" | grep -v ' cid-maybe-not-rdns ' && fail "$name: notes from appstreamcli"
done

# Each desktop entry is valid and starts the program that gives itself the entry's name, by which
# Wayland matches the program's windows to the entry; a program holds the name as text or, from
# QStringLiteral, as UTF-16.
for entry in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry"
  id=$(basename "$entry" .desktop)
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  { strings -a "$root/usr/bin/$program"; strings -a -el "$root/usr/bin/$program"; } | grep -x "$id" >/dev/null \
    || fail "$program does not name its desktop entry $id"
done
advisor_entry="$root/usr/share/applications/example.zelovit.advisor.desktop"
grep -qx 'Exec=zelovit-advisor %f' "$advisor_entry" || fail "advisor Exec"
grep -qx 'MimeType=application/x-zelovit-design;' "$advisor_entry" || fail "advisor MimeType"

# The design files' type, as a desktop finds it in the installed tree: the MIME database that
# shared-mime-info builds from the package's file names *.zelovit and a design's first bytes
# ours, and xdg-mime, asked with that tree as its only data folder, names the advisor's entry to
# open them (a dpkg trigger builds the same databases on an installed system).
share="$root/usr/share"
[[ -f "$share/mime/packages/example.zelovit.advisor.xml" ]] || fail "no MIME type installed"
XDG_DATA_DIRS="$share" update-mime-database "$share/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log"; fail "update-mime-database"; }
[[ ! -s "$work/mime.log" ]] || { cat "$work/mime.log"; fail "update-mime-database has notes"; }
grep -qx '50:application/x-zelovit-design:\*\.zelovit' "$share/mime/globs2" || fail "*.zelovit is not the design type"
grep -q 'application/x-zelovit-design' "$share/mime/magic" || fail "a design's first bytes are not the design type"
update-desktop-database "$share/applications" || fail "update-desktop-database"
printf '{\n  "format": "zelovit-design",\n  "version": 1\n}\n' >"$work/проект.zelovit"
xdg() { env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION XDG_DATA_HOME="$work/nohome" XDG_DATA_DIRS="$share" \
  XDG_CONFIG_HOME="$work/noconfig" XDG_CONFIG_DIRS="$work/noconfig" xdg-mime "$@"; }
opener=$(xdg query default application/x-zelovit-design)
[[ "$opener" == example.zelovit.advisor.desktop ]] || fail "xdg-mime query default: '$opener'"
type=$(XDG_DATA_DIRS="$share" gio info -a standard::content-type "$work/проект.zelovit" | sed -n 's/^ *standard::content-type: //p')
[[ "$type" == application/x-zelovit-design ]] || fail "a .zelovit file is '$type'"
man --warnings -l "$root/usr/share/man/man1/zelovit-advisor.1.gz" 2>&1 >/dev/null | grep . && fail "advisor man page warnings"
dpkg-deb -f "$deb" Description | grep zelovit-advisor >/dev/null || fail "the description does not mention zelovit-advisor"
for page in zelovit.1.gz zelovit-batch.1.gz; do
  [[ "$(zcat "$root/usr/share/man/man1/$page" | sed -n 1p)" == *"\"Зеловит $version\""* ]] \
    || fail "$page does not carry version $version"
done

# The catalogue a software centre reads, composed from the installed tree: both windows are
# applications in it, each with its icon and a desktop entry of the package, and every installed
# program is provided by one of them.
appstreamcli compose --no-net --origin=zelovit --result-root="$work/compose" "$root" >"$work/compose.log" 2>&1 \
  || { cat "$work/compose.log"; fail "appstreamcli compose"; }
python3 - "$work/compose/usr/share/swcatalog/xml/zelovit.xml.gz" "$root" <<'PY' || fail "the composed catalogue"
import gzip, sys, xml.etree.ElementTree as ET
from pathlib import Path
catalogue, root = ET.parse(gzip.open(sys.argv[1])).getroot(), Path(sys.argv[2])
apps = {c.findtext("id"): c for c in catalogue.iter("component") if c.get("type") == "desktop-application"}
wrong = []
if sorted(apps) != ["example.zelovit.advisor", "example.zelovit.zelovit"]:
    wrong.append(f"applications: {sorted(apps)}")
provided = []
for cid, c in apps.items():
    launchable = c.findtext("launchable")
    if not (root / "usr/share/applications" / str(launchable)).is_file():
        wrong.append(f"{cid}: launchable {launchable} is not installed")
    if c.find("icon[@type='cached']") is None:
        wrong.append(f"{cid}: no icon")
    provided += [b.text for b in c.iter("binary")]
installed = sorted(p.name for p in (root / "usr/bin").iterdir())
if sorted(provided) != installed:
    wrong.append(f"programs provided {sorted(provided)}, installed {installed}")
print("\n".join(wrong))
sys.exit(1 if wrong else 0)
PY

[[ "$("$root/usr/bin/zelovit-batch" --version)" == "zelovit-batch $version" ]] || fail "--version"
answer=$(printf '0,2\t12\t5\t24\t310\t32\t20\t9\t2\t1\t0,5\t50\n' | "$root/usr/bin/zelovit-batch" --separator=,)
[[ "$answer" == adequate$'\t'113,1$'\t'0,35$'\t'71* ]] || fail "worked example: $answer"
[[ "$("$root/usr/bin/zelovit-advise" --version)" == "zelovit-advise $version" ]] || fail "zelovit-advise --version"
zgrep -q "@PROJECT_VERSION@" "$root/usr/share/man/man1/zelovit-advise.1.gz" && fail "zelovit-advise.1 without its version"

# The packaged window program, on a virtual screen, until its window shows.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  if timeout 20 xdotool search --sync --onlyvisible --name "^Зеловит$" >/dev/null; then status=0; else status=1; fi
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  exit $status' _ "$root/usr/bin/zelovit" || fail "the packaged window did not show"
# The packaged advisor, with its own settings folder, until its window shows.
XDG_CONFIG_HOME="$work/config" xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$1" & pid=$!
  if timeout 20 xdotool search --sync --onlyvisible --name "^Зеловит — подбор кольца$" >/dev/null; then status=0; else status=1; fi
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  exit $status' _ "$root/usr/bin/zelovit-advisor" || fail "the packaged advisor window did not show"

# apt install ./zelovit_*.deb, then apt remove zelovit: apt finds all the package depends on, and
# in a scratch root, where dpkg is told to take the dependencies as there, the removal leaves
# nothing but dpkg's own records, and no longer the package's name in them.
apt-get install --simulate -q "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install the package"; }
scratch="$work/scratch"
mkdir -p "$scratch/var/lib/dpkg/info" "$scratch/var/lib/dpkg/updates"
touch "$scratch/var/lib/dpkg/status"
dpkg --root="$scratch" --force-depends --install "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --install"; }
[[ -x "$scratch/usr/bin/zelovit-advisor" ]] || fail "the scratch install has no zelovit-advisor"
dpkg --root="$scratch" --remove zelovit >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --remove"; }
left=$(cd "$scratch" && find . -mindepth 1 ! -path ./var ! -path ./var/lib ! -path './var/lib/dpkg*')
[[ -z "$left" ]] || fail "left behind after removal: $left"
dpkg-query --admindir="$scratch/var/lib/dpkg" -W zelovit >/dev/null 2>&1 && fail "dpkg still knows zelovit after removal"
echo "1 passed, 0 failed"
