#!/usr/bin/python3
"""The web page in a second engine: Debian's firefox-esr, headless.

Firefox is driven through WebDriver BiDi, the protocol built into it (no
driver program is needed): a WebSocket on 127.0.0.1 whose address Firefox
writes into its profile. The page is opened from disk (file://) and from a
server on 127.0.0.1, at desktop (1280×900) and phone (390×844) size, under an
English and a German browser locale. For each, the page must come up without
a load error, and Firefox's own screenshot must show the plate in the
preview: the canvas's rectangle on the first screen, its pixels inked with
the plate's dark lines and its red altitude circles, not a blank area.

The plain `firefox-esr --screenshot` takes its picture at the load event,
before the kit's module has compiled and drawn the preview, so it shows an
empty panel; the protocol lets the check wait for the page.

--keep DIR keeps the screenshots (PNG) for a person to look at.
"""

import argparse
import base64
import functools
import http.server
import io
import json
import os
import pathlib
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

from PIL import Image

# (name, CSS pixels wide and high)
SCREENS = [("desktop", 1280, 900), ("phone", 390, 844)]
# (locale, the page's language, its label of the latitude)
LOCALES = [("en-GB", "en", "Latitude"), ("de-DE", "de", "Geographische Breite")]

# Preferences that keep a test profile quiet: no first-run pages, no updates,
# no reports, nothing fetched from the network but the page.
QUIET_PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.auto": False,
    "app.update.disabledForTesting": True,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "extensions.update.enabled": False,
    "media.hardware-video-decoding.enabled": False,
}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class WebSocket:
    """A WebSocket client (RFC 6455) for text messages, enough for the protocol."""

    def __init__(self, host, port, path):
        self.socket = socket.create_connection((host, port), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.socket.sendall((f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
                             f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n").encode())
        response = b""
        while b"\r\n\r\n" not in response:
            chunk = self.socket.recv(4096)
            check(chunk, "the browser closed the connection during the handshake")
            response += chunk
        head, self.buffer = response.split(b"\r\n\r\n", 1)
        check(head.startswith(b"HTTP/1.1 101"), f"the browser refused the WebSocket: {head[:80]!r}")

    def send(self, text):
        data = text.encode()
        header = bytes([0x81])  # a final text frame
        if len(data) < 126:
            header += bytes([0x80 | len(data)])
        elif len(data) < 1 << 16:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(data))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(data))
        mask = os.urandom(4)  # a client masks every frame
        self.socket.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def read(self, count):
        while len(self.buffer) < count:
            chunk = self.socket.recv(1 << 16)
            check(chunk, "the browser closed the connection")
            self.buffer += chunk
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def receive(self):
        """The next text message, its fragments joined."""
        message = b""
        while True:
            first, second = self.read(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self.read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self.read(8))[0]
            payload = self.read(length)  # the server does not mask
            opcode = first & 0x0F
            if opcode in (0x1, 0x0):
                message += payload
                if first & 0x80:
                    return message.decode()
            elif opcode == 0x8:
                raise Failure("the browser closed the WebSocket")


class Firefox:
    """firefox-esr, headless, in a fresh profile, and a session of the protocol."""

    def __init__(self, executable, profile, locale):
        profile.mkdir()
        preferences = {**QUIET_PREFERENCES, "intl.accept_languages": locale}
        (profile / "user.js").write_text(
            "".join(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n" for k, v in preferences.items()))
        self.process = subprocess.Popen(
            [executable, "--headless", "--no-remote", "-profile", str(profile), "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        address = profile / "WebDriverBiDiServer.json"
        deadline = time.monotonic() + 60
        while not address.exists() or not address.read_text().strip().endswith("}"):
            check(time.monotonic() < deadline and self.process.poll() is None, "firefox-esr did not start its protocol")
            time.sleep(0.1)
        server = json.loads(address.read_text())
        self.socket = WebSocket(server["ws_host"], server["ws_port"], "/session")
        self.next_id = 0
        self.command("session.new", {"capabilities": {}})
        self.context = self.command("browsingContext.getTree", {})["contexts"][0]["context"]

    def command(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.receive())
            if message.get("id") == self.next_id:
                check(message.get("type") == "success", f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]

    def evaluate(self, expression):
        result = self.command("script.evaluate", {"expression": expression, "target": {"context": self.context},
                                                  "awaitPromise": True})
        check(result.get("type") == "success", f"{expression}: {result.get('exceptionDetails', {}).get('text')}")
        return json.loads(result["result"]["value"]) if result["result"].get("type") == "string" else None

    def open(self, url, width, height):
        self.command("browsingContext.setViewport",
                     {"context": self.context, "viewport": {"width": width, "height": height}})
        self.command("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})
        deadline = time.monotonic() + 60
        while True:
            state = self.evaluate("JSON.stringify({ready: document.documentElement.dataset.ready === 'true', "
                                  "error: document.getElementById('load-error').hidden ? '' : "
                                  "document.getElementById('load-error').textContent})")
            check(not state["error"], f"{url}: the page says {state['error']!r}")
            if state["ready"]:
                return
            check(time.monotonic() < deadline, f"{url}: the page did not come up in 60 s")
            time.sleep(0.1)

    def screenshot(self):
        data = self.command("browsingContext.captureScreenshot", {"context": self.context})["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def quit(self):
        try:
            self.command("browser.close", {})
        except (Failure, OSError):
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def preview_inks(image, box):
    """(share of dark pixels, share of red pixels) in the box (left, top, right, bottom) of the screenshot."""
    region = image.crop(box)
    pixels = list(region.getdata())
    dark = sum(1 for r, g, b in pixels if r + g + b < 384)
    red = sum(1 for r, g, b in pixels if r > 150 and g < 120 and b < 120)
    return dark / len(pixels), red / len(pixels)


def check_page(firefox, url, what, width, height, language, latitude_label, keep):
    firefox.open(url, width, height)
    shown = firefox.evaluate("""JSON.stringify({
        lang: document.documentElement.lang,
        label: document.querySelector('label[for=latitude]').textContent,
        viewport: [innerWidth, innerHeight],
        ratio: devicePixelRatio,
        boxes: ['latitude', 'download-kit', 'preview-image'].map((id) => {
          const r = document.getElementById(id).getBoundingClientRect();
          return [r.left, r.top, r.right, r.bottom];
        }),
        drawn: document.getElementById('preview-image').dataset.latitude,
      })""")
    check(shown["viewport"] == [width, height], f"{what}: the viewport is {shown['viewport']}")
    check((shown["lang"], shown["label"]) == (language, latitude_label),
          f"{what}: the page speaks {shown['lang']!r}, labels the latitude {shown['label']!r}")
    check(shown["drawn"] == "51.1", f"{what}: the preview is not the plate for 51.1 ({shown['drawn']!r})")
    for name, box in zip(["the latitude", "the download", "the preview"], shown["boxes"]):
        check(box[0] >= 0 and box[1] >= 0 and box[2] <= width and box[3] <= height,
              f"{what}: {name} at {[round(v) for v in box]} is not on the first screen")
    image = firefox.screenshot()
    if keep:
        image.save(keep / f"{what.replace(' ', '_').replace('/', '')}.png")
    scale = image.width / width
    left, top, right, bottom = (round(v * scale) for v in shown["boxes"][2])
    dark, red = preview_inks(image, (left, top, right, bottom))
    # The plate: a few per cent of the sheet in dark lines and texts, its altitude circles red.
    check(0.005 < dark < 0.5 and red > 0.002, f"{what}: the preview in the screenshot is {dark:.2%} dark, {red:.2%} red")
    return dark, red


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", required=True, type=pathlib.Path)
    parser.add_argument("--firefox", default="/usr/bin/firefox-esr")
    parser.add_argument("--keep", type=pathlib.Path)
    args = parser.parse_args()
    if args.keep:
        args.keep.mkdir(parents=True, exist_ok=True)

    handler = functools.partial(QuietHandler, directory=str(args.web_dir))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    origins = {"file": (args.web_dir.resolve() / "index.html").as_uri(),
               "http": f"http://127.0.0.1:{server.server_address[1]}/index.html"}
    try:
        with tempfile.TemporaryDirectory() as temp:
            for locale, language, label in LOCALES:
                start = time.monotonic()
                firefox = Firefox(args.firefox, pathlib.Path(temp) / f"profile-{locale}", locale)
                try:
                    for origin, url in origins.items():
                        for screen, width, height in SCREENS:
                            what = f"{locale} {origin} {screen}"
                            dark, red = check_page(firefox, url, what, width, height, language, label, args.keep)
                            print(f"{what}: the preview {dark:.1%} dark, {red:.1%} red")
                finally:
                    firefox.quit()
                print(f"{locale}: passed in {time.monotonic() - start:.1f} s")
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
