#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 for the page's tests, on a free port that it prints first.

    serve.py FOLDER [--cut FILE]

--cut FILE sends only the first half of FILE, announcing its whole length, and then closes
the connection: a server that cuts the download short.
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    cut = None

    def log_message(self, format, *args):  # pylint: disable=redefined-builtin
        sys.stderr.write("%s\n" % (format % args))

    def do_GET(self):
        if self.cut is None or os.path.basename(self.path.split("?")[0]) != self.cut:
            super().do_GET()
            return
        path = self.translate_path(self.path)
        with open(path, "rb") as file:
            data = file.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data[: len(data) // 2])
        self.wfile.flush()
        self.close_connection = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--cut")
    args = parser.parse_args()
    Handler.cut = args.cut
    Handler.extensions_map = {**Handler.extensions_map, ".wasm": "application/wasm"}
    handler = functools.partial(Handler, directory=args.folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        print(server.server_address[1], flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
