#!/usr/bin/env python3
"""Packs a built Promptwright.exe into the release zip, the same bytes every time.

    pack-release.py EXE GUIDE VERSION PLATFORM EPOCH OUTDIR

writes OUTDIR/Promptwright-VERSION-PLATFORM.zip holding Promptwright.exe,
README.txt (GUIDE: release/README.txt as the build filled it in, with the
version and the addresses, in the build's generated/README.txt) and LICENSE.txt
(the LICENSE file), the two texts with CR LF line ends, and OUTDIR/SHA256SUMS
naming the zip. The entries come in that fixed order, each with the time
EPOCH (the commit's time, in seconds), fixed permissions and the same
compression, so the same sources give the same zip in any folder at any time.
"""
import hashlib
import pathlib
import sys
import time
import zipfile

ROOT = pathlib.Path(__file__).resolve().parent.parent


def crlf_text(text: str) -> bytes:
    """The text with CR LF line ends, as Windows' own editors expect them."""
    return text.replace("\r\n", "\n").replace("\n", "\r\n").encode("ascii")


def entry(name: str, epoch: int, mode: int) -> zipfile.ZipInfo:
    # A zip keeps local time with two seconds' precision: the commit's time
    # in UTC, whatever the machine's time zone.
    info = zipfile.ZipInfo(name, date_time=time.gmtime(max(epoch, 315532800))[:6])
    info.compress_type = zipfile.ZIP_DEFLATED
    info.create_system = 3  # Unix, so that the permissions below are read
    info.external_attr = (0o100000 | mode) << 16
    return info


def main(exe: str, guide: str, version: str, platform: str, epoch: str, outdir: str) -> None:
    out = pathlib.Path(outdir)
    out.mkdir(parents=True, exist_ok=True)
    readme = pathlib.Path(guide).read_text(encoding="ascii")
    entries = [
        ("Promptwright.exe", pathlib.Path(exe).read_bytes(), 0o755),
        ("README.txt", crlf_text(readme), 0o644),
        ("LICENSE.txt", crlf_text((ROOT / "LICENSE").read_text(encoding="ascii")), 0o644),
    ]
    name = f"Promptwright-{version}-{platform}.zip"
    zip_path = out / name
    with zipfile.ZipFile(zip_path, "w") as archive:
        for entry_name, data, mode in entries:
            archive.writestr(entry(entry_name, int(epoch), mode), data, compresslevel=9)
    digest = hashlib.sha256(zip_path.read_bytes()).hexdigest()
    # The format of sha256sum, so that "sha256sum -c SHA256SUMS" checks it.
    (out / "SHA256SUMS").write_bytes(f"{digest}  {name}\n".encode("ascii"))
    print(f"{zip_path}: {zip_path.stat().st_size} bytes, SHA-256 {digest}")


if __name__ == "__main__":
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
