#!/usr/bin/env python3
"""Serves the web build (build/web) with the cross-origin isolation headers the threaded build needs.

Only the build's own page files are served: whittle.html, .js, .wasm and .data straight inside the
folder, never a subfolder, a link out of it or a directory listing. It listens on 127.0.0.1
unless --lan is given, which makes it reachable from a phone on the same network.
"""
import argparse
import http.server
import os
import sys
import urllib.parse
from functools import partial

SERVED_SUFFIXES = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                   ".data": "application/octet-stream"}


class BuildHandler(http.server.BaseHTTPRequestHandler):
    def __init__(self, *args, root, **kwargs):
        self.root = root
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

    def answer(self, with_body):
        full, kind = self.resolve()
        if full is None:
            self.send_error(404)
            return
        with open(full, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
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
    server = http.server.ThreadingHTTPServer((host, options.port), partial(BuildHandler, root=root))
    server.quiet = options.quiet
    print(f"serve_web: http://{host}:{server.server_address[1]}/whittle.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
