#!/usr/bin/env python3
"""Readies a web build folder for serving and for playing offline, after each link.

Writes the service worker (whittle-sw.js) from web/sw.js with a cache name made from the build's
own files, so a new build is a new cache; and beside every page file a gzip copy, and a brotli
one where this python has the brotli module (Debian's python3-brotli), for tools/serve_web.py to
send to browsers that take them.
"""
import argparse
import gzip
import hashlib
import json
import os
import sys

try:
    import brotli
except ImportError:
    brotli = None

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATE = os.path.join(HERE, "..", "web", "sw.js")
WORKER = "whittle-sw.js"
# What the worker stores when it is installed, so the next load plays without the network.
OFFLINE = ["whittle.html", "whittle.js", "whittle.wasm", "whittle.data", "whittle.webmanifest",
           "whittle-32.png", "whittle-192.png", "whittle-512.png"]
THREADED = ["whittle-threads.js", "whittle-threads.wasm", "whittle-threads.worker.js"]
COMPRESSED_SUFFIXES = (".html", ".js", ".wasm", ".data", ".webmanifest")


def build_id(folder, names):
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(folder, name), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    return digest.hexdigest()[:16]


def write_if_changed(path, data):
    """Writes only a change, so a worker that is the same stays the same file; a kept copy is
    touched, as the server serves a copy only while it is newer than its file."""
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                os.utime(path)
                return
    except FileNotFoundError:
        pass
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)


def compress(folder, name):
    source = os.path.join(folder, name)
    with open(source, "rb") as f:
        data = f.read()
    write_if_changed(source + ".gz", gzip.compress(data, 9, mtime=0))
    if brotli:
        write_if_changed(source + ".br", brotli.compress(data, quality=11))
    elif os.path.exists(source + ".br"):
        os.remove(source + ".br")  # a stale copy from a python that had brotli


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", help="the web build folder")
    folder = os.path.realpath(parser.parse_args().folder)
    missing = [n for n in OFFLINE if not os.path.isfile(os.path.join(folder, n))]
    if missing:
        sys.exit(f"pack_web: {folder} lacks {', '.join(missing)}")
    stored = OFFLINE + [n for n in THREADED if os.path.isfile(os.path.join(folder, n))]
    with open(TEMPLATE, encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace("@CACHE@", "whittle-" + build_id(folder, stored)).replace("@FILES@", json.dumps(stored))
    write_if_changed(os.path.join(folder, WORKER), worker.encode())
    for name in stored + [WORKER]:
        if name.endswith(COMPRESSED_SUFFIXES):
            compress(folder, name)


if __name__ == "__main__":
    main()
