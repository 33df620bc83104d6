// Starts the game in the page with Qt's loader, and puts a message in its place where the
// browser cannot run it, where it cannot be loaded, and once it has ended. The body's
// data-state tells where the page is: loading, running, ended or failed. The game's texts
// follow the browser's language: emscripten's runtime sets LANG from it (de-DE: de_DE.UTF-8).
"use strict";

(function () {
    const screen = document.getElementById("screen");
    const message = document.getElementById("message");
    const text = document.getElementById("text");
    const again = document.getElementById("again");
    again.addEventListener("click", () => location.reload());

    // Shows `words` in place of the game; `offerAgain` adds the button that reloads the page.
    function say(state, words, offerAgain) {
        document.body.dataset.state = state;
        text.textContent = words;
        again.hidden = !offerAgain;
        message.hidden = false;
        screen.style.display = "none";
    }

    function fail(words) {
        say("failed", words, false);
    }

    function webGl2Supported() {
        try {
            return document.createElement("canvas").getContext("webgl2") !== null;
        } catch (error) {
            return false;
        }
    }

    if (location.protocol === "file:") {
        fail("This page was opened as a file, and a browser loads no game from a file. Serve " +
            "its folder with a web server and open the page from it, for instance with " +
            "python3 -m http.server -d FOLDER --bind 127.0.0.1 8000 and " +
            "http://127.0.0.1:8000/.");
        return;
    }
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
        fail("This browser does not run WebAssembly, which the game is made of. A current " +
            "Chromium, Firefox, Safari or Edge runs it.");
        return;
    }
    if (!webGl2Supported()) {
        fail("This browser offers no WebGL 2, which the game draws with. It may be switched " +
            "off in the browser's settings, or the graphics driver may not allow it.");
        return;
    }

    let running = false;
    let ended = false;
    window.addEventListener("quindle-language", (event) => {
        document.documentElement.lang = event.detail || "en";
    });
    window.addEventListener("quindle-ended", () => {
        ended = true;
        say("ended", "The game has ended.", true);
    });

    const loader = QtLoader({
        canvasElements: [screen],
        showLoader(status) {
            const doing = status === "Compiling" ? "Preparing" : "Loading";
            say("loading", doing + " the game\u2026", false);
        },
        // A file missing on the server or cut short (Qt's loader tells the latter as a body
        // read twice, when it tries to compile what it fetched once more).
        showError(error) {
            say("failed", "The game could not be loaded: one of its files on the server is " +
                "missing or incomplete, or the connection broke off (" + error + ").", true);
        },
        showCanvas() {
            running = true;
            document.body.dataset.state = "running";
            message.hidden = true;
            screen.style.display = "block";
            screen.focus();
        },
        showExit() {
            if (ended) return;
            const why = loader.exitText !== undefined ? loader.exitText : "exit code " +
                loader.exitCode;
            if (running) {
                say("failed", "The game stopped unexpectedly (" + why + ").", true);
            } else {
                // A missing or truncated file ends the load here.
                say("failed", "The game could not be loaded: its files on the server are " +
                    "missing or incomplete (" + why + ").", true);
            }
        },
    });
    loader.loadEmscriptenModule("quindle");
})();
