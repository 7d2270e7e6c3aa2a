#!/usr/bin/env python3
"""Serves the web build (build/web) with the cross-origin isolation headers the threaded build needs.

Only the build's own page files are served: whittle.html, .js, .wasm, .data, the manifest and the
icons straight inside the folder, never a subfolder, a link out of it or a directory listing. A
file goes out as the brotli or gzip copy that tools/pack_web.py left beside it when the browser
takes that encoding, with a strong ETag of the bytes sent, so a reload costs a "not modified".
It listens on 127.0.0.1 unless --lan is given, which makes it reachable from a phone on the same
network.
"""
import argparse
import hashlib
import http.server
import os
import sys
import threading
import urllib.parse
from functools import partial

SERVED_SUFFIXES = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                   ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
                   ".png": "image/png"}
# Preferred first; each copy counts only while it is newer than its file.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class Tags:
    """The ETag of each file's bytes, hashed once for each change of the file."""

    def __init__(self):
        self.known = {}
        self.lock = threading.Lock()

    def of(self, path, stat):
        key = (path, stat.st_mtime_ns, stat.st_size)
        with self.lock:
            tag = self.known.get(key)
        if tag is None:
            digest = hashlib.sha256()
            with open(path, "rb") as f:
                for block in iter(lambda: f.read(1 << 20), b""):
                    digest.update(block)
            tag = '"' + digest.hexdigest()[:32] + '"'
            with self.lock:
                self.known[key] = tag
        return tag


def accepted_encodings(header):
    """The content codings an Accept-Encoding header takes (q=0 refuses one)."""
    taken = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q="):
            try:
                if float(q[2:]) == 0:
                    continue
            except ValueError:
                continue
        if name:
            taken.add(name.strip().lower())
    return taken


class BuildHandler(http.server.BaseHTTPRequestHandler):
    # Keep-alive, and every answer has its length. Chromium kept this server's HTTP/1.0 answers out
    # of its cache (a reload downloaded the game again); in HTTP/1.1 it asks with the ETag.
    protocol_version = "HTTP/1.1"

    def __init__(self, *args, root, tags, **kwargs):
        self.root = root
        self.tags = tags
        super().__init__(*args, **kwargs)

    def resolve(self):
        """The file a request names, or None when it is not one of the build's page files."""
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip("/") or "whittle.html"
        if "/" in name or "\\" in name or name.startswith("."):
            return None, None
        suffix = os.path.splitext(name)[1]
        if suffix not in SERVED_SUFFIXES:
            return None, None
        full = os.path.realpath(os.path.join(self.root, name))
        if os.path.dirname(full) != self.root or not os.path.isfile(full):
            return None, None
        return full, SERVED_SUFFIXES[suffix]

    def send_isolation_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")

    def representation(self, full):
        """The file to send for a page file, and its content coding (None for the file itself)."""
        taken = accepted_encodings(self.headers.get("Accept-Encoding"))
        source = os.stat(full)
        for coding, suffix in ENCODINGS:
            if coding not in taken:
                continue
            try:
                copy = os.stat(full + suffix)
            except OSError:
                continue
            if copy.st_mtime_ns >= source.st_mtime_ns:
                return full + suffix, coding
        return full, None

    def not_modified(self, tag):
        asked = self.headers.get("If-None-Match")
        return asked is not None and (asked.strip() == "*" or tag in [t.strip() for t in asked.split(",")])

    def answer(self, with_body):
        full, kind = self.resolve()
        if full is None:
            self.send_error(404)
            return
        sent, coding = self.representation(full)
        with open(sent, "rb") as f:
            stat = os.fstat(f.fileno())
            tag = self.tags.of(sent, stat)
            if self.not_modified(tag):
                self.send_response(304)
                self.send_header("ETag", tag)
                self.send_header("Vary", "Accept-Encoding")
                self.send_isolation_headers()
                self.end_headers()
                return
            body = f.read() if with_body else b""
        self.send_response(200)
        self.send_header("Content-Type", kind)
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        self.send_isolation_headers()
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def do_GET(self):
        self.answer(True)

    def do_HEAD(self):
        self.answer(False)

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default=os.path.join(here, "..", "build", "web"), help="the build folder")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--lan", action="store_true", help="listen on every interface, for a phone on this network")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    options = parser.parse_args()
    root = os.path.realpath(options.dir)
    if not os.path.isfile(os.path.join(root, "whittle.html")):
        sys.exit(f"serve_web: there is no {root}/whittle.html; run cmake --build --preset web first")
    host = "0.0.0.0" if options.lan else "127.0.0.1"
    server = http.server.ThreadingHTTPServer((host, options.port), partial(BuildHandler, root=root, tags=Tags()))
    server.quiet = options.quiet
    print(f"serve_web: http://{host}:{server.server_address[1]}/whittle.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
