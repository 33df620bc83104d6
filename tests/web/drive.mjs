// Plays the game's page in a real browser, Debian's chromium (headless) or firefox-esr (in
// the X server of $DISPLAY), through puppeteer-core, as a person would: the mouse and keys
// through the browsers' own remote protocols, the board read back from screenshots by the
// Linux build's picture reader. One scenario per run; see web_test.sh.
//
//   node drive.mjs BROWSER SCENARIO URL READ_BOARD PICTURES OUTDIR [ARGUMENT]
//
// BROWSER: chromium or firefox; URL: the served page; READ_BOARD: e2e_read_board;
// PICTURES: tests/app/pictures; OUTDIR: where screenshots go. ARGUMENT: for play, the Linux
// program's reply to 10 -> 14; for errors, the URLs of a folder without quindle.wasm and of
// a server that cuts quindle.wasm short, and the page's file, separated by spaces.
import { execFileSync, spawnSync } from "node:child_process";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [browserName, scenario, url, reader, pictures, out, argument = ""] = process.argv.slice(2);
const kStart = "wwwwwwwwwwww........bbbbbbbbbbbb";
const kTitle = "Quindle v0.2b";
const kBoard = 400;
const kCell = 40;
const kWaitMs = 15000;
const kLoadMs = 60000;
const kPlyCap = 300;
// Fewer two-coloured blocks than this on a board at ratio 2 means an enlarged picture
// (tests/e2e/e2e_scale2.sh counts the same).
const kMinMixedBlocks = 100;
const kViewport = { width: 1024, height: 768 };
// A page frozen by a nested event loop that never waits (Qt 6.4 without the project's patch)
// takes no more input: the protocol's calls give up after this.
const kProtocolMs = 60000;

let browser;
let page;
let ratio = 1;
let shots = 0;
let board = null; // the board's top-left corner in CSS pixels: {x, y}

function fail(words) {
    throw new Error(words);
}

function step(words) {
    console.log(`--- ${words}`);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---------------------------------------------------------------- the browser

// Starts the browser with the page's language `language` and device pixel ratio `scale`;
// `without` switches off "webgl2" or "wasm".
async function launch({ language = "en-US", scale = 1, without = null } = {}) {
    ratio = scale;
    if (browserName === "chromium") {
        const args = ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
            `--lang=${language}`, `--accept-lang=${language}`];
        if (without === "webgl2") args.push("--disable-webgl2");
        browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true,
            args, protocolTimeout: kProtocolMs });
    } else {
        const prefs = { "intl.accept_languages": language, "intl.locale.requested": language };
        if (without === "webgl2") prefs["webgl.enable-webgl2"] = false;
        if (without === "wasm") prefs["javascript.options.wasm"] = false;
        // Headless Firefox has no WebGL here: it draws through Mesa in the test's X server.
        browser = await puppeteer.launch({ browser: "firefox",
            executablePath: "/usr/bin/firefox-esr", headless: false, extraPrefsFirefox: prefs,
            protocolTimeout: kProtocolMs });
    }
    page = await browser.newPage();
    // Chromium has no switch that leaves WebAssembly out: the page's scripts find none.
    if (without === "wasm" && browserName === "chromium")
        await page.evaluateOnNewDocument(() => delete globalThis.WebAssembly);
    page.on("console", (message) => console.log(`console: ${message.text()}`));
    page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
    await page.setViewport({ ...kViewport, deviceScaleFactor: scale });
}

async function close() {
    if (browser) await browser.close();
    browser = undefined;
}

async function state() {
    return page.evaluate(() => document.body.dataset.state);
}

// Waits until the page's state is `wanted`; returns the page's message.
async function waitState(wanted, ms = kWaitMs) {
    const until = Date.now() + ms;
    let now;
    while (Date.now() < until) {
        now = await state();
        if (now === wanted) return page.evaluate(() => document.getElementById("text").textContent);
        await sleep(100);
    }
    fail(`the page is ${now}, not ${wanted}, after ${ms / 1000} s`);
}

// Opens the page and waits until the game runs and shows the start position; returns the
// milliseconds from the navigation to the first board read.
async function openGame(address = url) {
    const started = Date.now();
    await page.goto(address);
    await waitState("running", kLoadMs);
    await waitBoard((cells) => cells === kStart, "after the start", kLoadMs);
    const took = Date.now() - started;
    const title = await page.title();
    if (title !== kTitle) fail(`the page's title is "${title}", not "${kTitle}"`);
    return took;
}

// ---------------------------------------------------------------- the board

async function shot(name) {
    const file = path.join(out, `${String(++shots).padStart(3, "0")}-${name}.png`);
    await page.screenshot({ path: file });
    return file;
}

function read(file, extra = []) {
    const where = board ? [String(board.x * ratio), String(board.y * ratio)] : ["--find"];
    try {
        return execFileSync(reader, [file, ...where, "--ratio", String(ratio), ...extra],
            { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }).trim().split("\n");
    } catch (error) {
        return [];
    }
}

// The position the board shows ('?' for a square covered), or "" where no board is seen.
async function look(name = "poll") {
    const lines = read(await shot(name));
    if (!board && lines.length > 1 && lines[0].startsWith("at ")) {
        const [, x, y] = lines[0].split(" ").map(Number);
        board = { x: x / ratio, y: y / ratio };
        console.log(`the board at (${board.x}, ${board.y}) CSS pixels`);
        return lines[1];
    }
    return board ? lines[0] || "" : "";
}

// Waits until the board shows a position for which `wanted` holds, twice in a row (a window
// closing leaves a picture that is repainted a moment later); returns it.
async function waitBoard(wanted, when, ms = kWaitMs) {
    const until = Date.now() + ms;
    let seen = null;
    let cells;
    while (Date.now() < until) {
        cells = await look();
        if (wanted(cells)) {
            if (cells === seen) return cells;
            seen = cells;
            continue;
        }
        seen = null;
        await sleep(50);
    }
    fail(`${when}: the board shows ${cells || "no board"}`);
}

// Waits until the start position shows with the board's left edge at `left`, looked for
// afresh in every screenshot.
async function waitCentred(left, when) {
    const until = Date.now() + kWaitMs;
    while (Date.now() < until) {
        board = null;
        if ((await look()) === kStart && board.x === left) return;
        await sleep(100);
    }
    fail(`${when}: the board is not at ${left} but at ${board ? board.x : "no place"}`);
}

const readable = (cells) => cells.length === 32 && !cells.includes("?");
const withSquare = (cells, square, letter) =>
    cells.slice(0, square - 1) + letter + cells.slice(square);

// Waits until a window (a dialog, a menu) covers part of the board.
async function waitCovered(when) {
    await waitBoard((cells) => !readable(cells), `${when}: nothing covers the board`);
}

// Checks that `after` is `before` with one man of `side` ('w' or 'b') moved one step.
function expectOneStep(before, after, side) {
    const left = [];
    const reached = [];
    for (let i = 0; i < 32; ++i) {
        if (before[i] === after[i]) continue;
        if (before[i] === side && after[i] === ".") left.push(i + 1);
        else if (before[i] === "." && after[i] === side) reached.push(i + 1);
        else fail(`square ${i + 1} changed from ${before[i]} to ${after[i]}: ${before} -> ${after}`);
    }
    if (left.length !== 1 || reached.length !== 1)
        fail(`expected one '${side}' man to move: ${before} -> ${after}`);
}

// The centre of square `square` in CSS pixels.
function squarePoint(square) {
    const row = Math.floor((square + 3) / 4);
    const column = 2 * (((square - 1) % 4) + 1) - (row % 2);
    return { x: board.x + kCell * column + kCell / 2, y: board.y + kBoard - kCell * (row + 1) +
        kCell / 2 };
}

async function press(square) {
    const point = squarePoint(square);
    await page.mouse.move(point.x, point.y);
    await page.mouse.down();
}

async function release(square) {
    const point = squarePoint(square);
    await page.mouse.move(point.x, point.y);
    await page.mouse.up();
}

async function keys(...names) {
    for (const name of names) {
        await page.keyboard.press(name);
        await sleep(100);
    }
}

async function altKey(key) {
    await page.keyboard.down("Alt");
    await page.keyboard.press(key);
    await page.keyboard.up("Alt");
    await sleep(200);
}

// Presses on 10 and releases on 14; returns Black's reply.
async function play10to14() {
    await press(10);
    const highlighted = withSquare(withSquare(kStart, 13, "*"), 14, "*");
    await waitBoard((cells) => cells === highlighted, "pressed on square 10");
    await release(14);
    const moved = withSquare(withSquare(kStart, 10, "."), 14, "w");
    const reply = await waitBoard((cells) => readable(cells) && ![kStart, highlighted, moved]
        .includes(cells), "after 10 -> 14");
    expectOneStep(moved, reply, "b");
    return reply;
}

// Options > Preferences... by keyboard: Alt+O, P; Down makes White Computer - Easy, Tab and
// Up make Black Computer - Easy, Enter presses OK.
async function setBothEasy() {
    await altKey("o");
    await keys("p");
    await waitCovered("Preferences");
    await keys("ArrowDown", "Tab", "ArrowUp", "Enter");
    await waitBoard(readable, "after Preferences closed");
}

// A click in the board's margin: with the computer on both sides, one turn.
let corner = 0;
async function clickMargin() {
    const offset = corner ? kBoard - kCell / 2 : kCell / 2;
    corner = 1 - corner;
    await page.mouse.click(board.x + offset, board.y + offset);
}

// With Black to move and both sides played by the computer, clicks in the margin until the
// "Game over" question covers the board. Returns the number of turns.
async function playToGameOver(name) {
    let cells = await waitBoard(readable, "before the game");
    for (let ply = 1; ply <= kPlyCap; ++ply) {
        const before = cells;
        await clickMargin();
        cells = await waitBoard((now) => now !== before, `turn ${ply} of ${name}`);
        if (!readable(cells)) {
            console.log(`${name}: "Game over" after ${ply - 1} turns, from ${before}`);
            return ply - 1;
        }
    }
    fail(`no "Game over" after ${kPlyCap} turns`);
}

// ---------------------------------------------------------------- the scenarios

const scenarios = {
    // The start picture, the window centred, the hand cursor, a move by mouse with the Linux
    // program's reply, F2, and in a program started anew a move by keys.
    async play() {
        await launch();
        const took = await openGame();
        console.log(`first board ${took} ms after the navigation`);
        step("the start picture equals tests/app/pictures/start.png bit for bit");
        const file = await shot("start");
        const crop = path.join(out, "start-board.png");
        execFileSync("convert", [file, "-crop", `${kBoard}x${kBoard}+${board.x}+${board.y}`,
            "+repage", crop]);
        // compare prints the count of differing pixels on its error output.
        const differ = spawnSync("compare", ["-metric", "AE", crop,
            path.join(pictures, "start.png"), "null:"], { encoding: "utf8" }).stderr.trim();
        if (differ !== "0") fail(`the start picture differs in ${differ} pixels`);
        step("the main window at its own size, centred in the page");
        const left = (kViewport.width - kBoard) / 2;
        if (Math.abs(board.x - left) > 1) fail(`the board's left is ${board.x}, not ${left}`);
        const middle = board.y + kBoard / 2;
        if (Math.abs(middle - kViewport.height / 2) > 40)
            fail(`the board's middle is at ${middle}, far from the page's ${kViewport.height / 2}`);
        step("a page made smaller: the window centred in it again");
        const smaller = { width: 800, height: 700 };
        await page.setViewport({ ...smaller, deviceScaleFactor: ratio });
        await waitCentred((smaller.width - kBoard) / 2, "in the smaller page");
        await page.setViewport({ ...kViewport, deviceScaleFactor: ratio });
        await waitCentred(left, "in the page again");

        step("the hand cursor over a movable piece, the arrow elsewhere");
        const cursor = () => page.$eval("#screen", (canvas) => canvas.style.cursor);
        for (const [square, wanted] of [[10, "pointer"], [16, "default"], [11, "pointer"],
            [1, "default"]]) {
            const point = squarePoint(square);
            await page.mouse.move(point.x, point.y);
            const until = Date.now() + kWaitMs;
            let now = await cursor();
            while (now !== wanted && Date.now() < until) {
                await sleep(50);
                now = await cursor();
            }
            if (now !== wanted) fail(`over square ${square} the cursor is ${now}, not ${wanted}`);
        }

        step("a move by mouse, 10 -> 14, and the Linux program's reply");
        const reply = await play10to14();
        if (reply !== argument) fail(`the reply is ${reply}; the Linux program's is ${argument}`);

        step("F2: the start position");
        await keys("F2");
        await waitBoard((cells) => cells === kStart, "after F2");

        // The computer's play is the same from the start of the program: the reply above is
        // the first, as the Linux program's was. The keys are tried in a program started anew.
        step("the page reloaded: a new program");
        await page.reload();
        await waitState("running", kLoadMs);
        await waitBoard((cells) => cells === kStart, "after the reload", kLoadMs);
        step("keys: Space on e3 shows its targets; Right, Up, Space plays e3 to f4 (11 -> 15)");
        await keys(" ");
        const highlighted = withSquare(withSquare(kStart, 14, "*"), 15, "*");
        await waitBoard((cells) => cells === highlighted, "Space on e3");
        await keys("ArrowRight", "ArrowUp", " ");
        const moved = withSquare(withSquare(kStart, 11, "."), 15, "w");
        const after = await waitBoard((cells) => readable(cells) &&
            ![kStart, highlighted, moved].includes(cells), "after e3 to f4");
        expectOneStep(moved, after, "b");
    },

    // The dialogs: About opens and closes, and the game goes on (a nested event loop that
    // returns); Preferences by keyboard sets a level that the next game uses.
    async dialogs() {
        await launch();
        await openGame();
        step("Help > About... by keyboard opens over the board; Enter closes it");
        await altKey("h");
        await keys("Enter");
        await waitCovered("About");
        await shot("about");
        await keys("Enter");
        await waitBoard((cells) => cells === kStart, "after About closed");
        step("the game goes on: a move by mouse gets a reply");
        await play10to14();

        step("Preferences by keyboard: White Computer - Easy; F2 then shows White's opening");
        await altKey("o");
        await keys("p");
        await waitCovered("Preferences");
        await shot("preferences");
        await keys("ArrowDown", "Enter");
        await waitBoard(readable, "after Preferences closed");
        await keys("F2");
        const opening = await waitBoard((cells) => readable(cells) && cells !== kStart &&
            !cells.includes("*"), "after F2");
        expectOneStep(kStart, opening, "w");
    },

    // Two whole games between the computer players: Yes starts a new one, No ends the program
    // and the page says so; its button starts the game again. F10 ends it too.
    async game() {
        await launch();
        await openGame();
        step("both players Computer - Easy; F2 shows White's opening move");
        await setBothEasy();
        await keys("F2");
        let cells = await waitBoard((now) => readable(now) && now !== kStart, "after F2");
        expectOneStep(kStart, cells, "w");

        step("a whole game, one turn per click in the margin, to \"Game over\"; Y answers Yes");
        await playToGameOver("the first game");
        await shot("game-over");
        await keys("y");
        cells = await waitBoard(readable, "after Yes");
        expectOneStep(kStart, cells, "w");
        if ((await state()) !== "running") fail("the page left the game after Yes");

        step("a second game to \"Game over\"; N answers No: the program ends, the page says so");
        await playToGameOver("the second game");
        await keys("n");
        const words = await waitState("ended");
        if (!/ended/.test(words)) fail(`the page says "${words}"`);
        const offered = await page.$eval("#again", (button) => !button.hidden &&
            button.offsetWidth > 0);
        if (!offered) fail("the page offers no way to start the game again");
        await shot("ended");

        step("the page's button starts the game again; F10 ends it");
        await page.click("#again");
        await waitState("running", kLoadMs);
        board = null;
        await waitBoard((now) => now === kStart, "after the reload", kLoadMs);
        await keys("F10");
        await waitState("ended");
    },

    // The board drawn at the screen's resolution at a device pixel ratio of 2.
    async ratio2() {
        await launch({ scale: 2 });
        await openGame();
        const lines = read(await shot("ratio2"), ["--blocks"]);
        const blocks = Number((lines.find((line) => line.startsWith("blocks ")) || "blocks 0")
            .split(" ")[1]);
        console.log(`two-coloured 2x2 blocks on the board: ${blocks}`);
        if (blocks < kMinMixedBlocks)
            fail(`only ${blocks} two-coloured 2x2 blocks: the board looks enlarged, not drawn`);
    },

    // The browser's language German: the game's texts in German, the menus opening by their
    // German access keys (Alt+S for Spiel) and not by the English ones (Alt+G).
    async german() {
        await launch({ language: "de-DE" });
        await openGame();
        const language = await page.evaluate(() => document.documentElement.lang);
        if (language !== "de") fail(`the game's language is "${language}", not de`);
        step("Alt+G opens no menu; Alt+S opens Spiel");
        await altKey("g");
        await sleep(1000);
        const still = await look();
        if (still !== kStart) fail(`Alt+G changed the board: ${still}`);
        await altKey("s");
        await waitCovered("Alt+S");
        await shot("spiel");
        await keys("Escape");
        await waitBoard((cells) => cells === kStart, "after Esc");
    },

    // A clear message where the game cannot run: a browser without WebAssembly or WebGL 2, a
    // missing or truncated wasm, the page opened from a file.
    async errors() {
        const [missing, cut, file] = argument.split(" ");
        const cases = [
            ["no WebAssembly", { without: "wasm" }, url, /WebAssembly/],
            ["no WebGL 2", { without: "webgl2" }, url, /WebGL 2/],
            ["no quindle.wasm on the server", {}, missing, /missing or incomplete|could not be loaded/],
            ["a server that cuts quindle.wasm short", {}, cut,
                /missing or incomplete|could not be loaded/],
            ["the page opened as a file", {}, file, /opened as a file/],
        ];
        for (const [what, options, address, wanted] of cases) {
            step(what);
            await launch(options);
            await page.goto(address);
            const words = await waitState("failed", kLoadMs);
            console.log(`the page says: ${words}`);
            if (!wanted.test(words)) fail(`${what}: the page says "${words}"`);
            await shot(what.replaceAll(" ", "-"));
            await close();
        }
    },

    // Not a test: prints the milliseconds from the navigation to the first board picture,
    // each load in a browser of its own (an empty cache), then the lines of Hard's longest
    // choice timed in the page at the second URL. ARGUMENT: LOADS BENCH_URL.
    async measure() {
        const [loads, bench] = argument.split(" ");
        const times = [];
        for (let i = 0; i < Number(loads); ++i) {
            await launch();
            board = null;
            times.push(await openGame());
            await close();
        }
        times.sort((a, b) => a - b);
        console.log(`first picture: ${times.join(" ")} ms; median ` +
            `${times[Math.floor(times.length / 2)]} ms`);
        await launch();
        const lines = [];
        page.on("console", (message) => lines.push(message.text()));
        await page.goto(bench);
        const until = Date.now() + 120000;
        while (!lines.some((line) => line.startsWith("longest")) && Date.now() < until)
            await sleep(200);
        if (!lines.some((line) => line.startsWith("longest"))) fail("the choices took too long");
    },
};

try {
    if (!scenarios[scenario]) fail(`no scenario ${scenario}`);
    await scenarios[scenario]();
    console.log("PASS");
} catch (error) {
    console.log(`FAIL: ${error.message}`);
    if (page) await shot("failure").catch(() => {});
    process.exitCode = 1;
} finally {
    await close().catch(() => {});
}
