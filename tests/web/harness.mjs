// Runs the web build in headless Chromium for the browser tests: a publisher server on 127.0.0.1
// serves the page from a folder of the test's own (the build's files and the test's scenarios),
// and each test plays in a browser context of its own, so its IndexedDB starts empty and lasts
// across the reloads and tabs of that test only.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readdirSync, rmSync, symlinkSync, writeFileSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

const ROOT = process.env.BLACKJACK_ROOT || new URL('../..', import.meta.url).pathname;
export const PAGE = join(ROOT, 'build-web/platform/web');
const SERVER = join(ROOT, 'build/tools/publisher_server');
export const DESKTOP = join(ROOT, 'build/platform/desktop/blackjack');

// Every wait is for something the game does, never for a time; this only bounds a run that hangs,
// far beyond what the slowest machine takes (the journey is about 2,000 frames).
const HANG_GUARD_MS = 600000;
// What the page prints when the game cannot go on; any wait ends there.
const FAILED_START = /^blackjack: the game did not start/;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH (set CHROMIUM to its path)');
}

// Chromium as the machine's documentation gives it for a closed network; its sandbox is turned
// off only for root, which it refuses to run as otherwise.
function chromiumFlags() {
  const flags = ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--window-size=1280,720'];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags;
}

export class Site {
  static async start() {
    const site = new Site();
    site.folder = mkdtempSync(join(tmpdir(), 'blackjack-web-'));
    site.page = join(site.folder, 'page');
    mkdirSync(site.page);
    for (const file of readdirSync(PAGE)) {
      if (/^(index\.html|blackjack\.(js|wasm|data))$/.test(file)) symlinkSync(join(PAGE, file), join(site.page, file));
    }
    site.requests = [];
    site.server = spawn(SERVER, ['--host', '127.0.0.1', '--port', '0', '--page', site.page,
                                 '--db', join(site.folder, 'publisher.sqlite'), '--log'],
                        { stdio: ['ignore', 'pipe', 'pipe'] });
    const serving = await new Promise((resolve, reject) => {
      const lines = createInterface({ input: site.server.stdout });
      lines.on('line', (line) => {
        const found = /serving (http:\/\/127\.0\.0\.1:\d+\/)/.exec(line);
        if (found) resolve(found[1]);
        else site.requests.push(line);
      });
      site.server.on('exit', (code) => reject(new Error(`the publisher server exited with ${code}`)));
    });
    site.base = serving;
    site.browser = await puppeteer.launch({ executablePath: findChromium(), headless: true,
                                            args: chromiumFlags(),
                                            userDataDir: join(site.folder, 'profile') });
    return site;
  }

  // Waits until the server has answered a request whose logged line ("GET /path 200") matches,
  // among those after the first `since`.
  async request(pattern, since = 0) {
    const started = Date.now();
    while (!this.requests.slice(since).some((line) => pattern.test(line))) {
      if (Date.now() - started > HANG_GUARD_MS) throw new Error(`no request ${pattern} in:\n${this.requests.join('\n')}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  // A scenario file beside the page, for ?script=NAME.
  writeScenario(name, text) {
    writeFileSync(join(this.page, name), text);
  }

  // The page's address with these flags; an array value repeats its parameter.
  url(params) {
    const query = new URLSearchParams();
    for (const [key, value] of Object.entries(params)) for (const one of [].concat(value)) query.append(key, one);
    return `${this.base}play/index.html?${query}`;
  }

  // Keeps two pictures that should have matched, to look at; where they are.
  keepPictures(name, desktop, web) {
    const folder = join(ROOT, 'build-web/test-pictures');
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, `${name}.desktop.png`), desktop);
    writeFileSync(join(folder, `${name}.web.png`), web);
    return `build-web/test-pictures/${name}.{desktop,web}.png`;
  }

  // A player of their own: a fresh browser context, with storage of its own.
  async player() {
    return new Player(await this.browser.createBrowserContext(), this);
  }

  async stop() {
    await this.browser?.close();
    this.server?.kill();
    rmSync(this.folder, { recursive: true, force: true });
  }
}

export class Player {
  constructor(context, site) {
    this.context = context;
    this.site = site;
  }

  // Opens the game in a new tab; the tab's console lines are kept in `tab.lines`.
  async open(params) {
    const page = await this.context.newPage();
    page.setDefaultTimeout(HANG_GUARD_MS);
    await page.setViewport({ width: 1280, height: 720 });
    const tab = new Tab(page);
    await tab.go(this.site.url(params));
    return tab;
  }
}

export class Tab {
  constructor(page) {
    this.page = page;
    this.lines = [];
    this.errors = [];
    page.on('console', (message) => this.lines.push(message.text()));
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  // Navigates this tab (a reload, with the address's flags).
  async go(url) {
    this.lines = [];
    await this.page.goto(url);
  }

  // Waits for a console line matching `pattern`; the line.
  async line(pattern) {
    const started = Date.now();
    for (;;) {
      const found = this.lines.find((line) => pattern.test(line));
      if (found) return found;
      this.throwIfFailed();
      if (Date.now() - started > HANG_GUARD_MS) {
        throw new Error(`no console line ${pattern} in:\n${this.lines.join('\n')}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  throwIfFailed() {
    if (this.errors.length) throw new Error(`the page failed: ${this.errors.join('; ')}`);
    if (this.lines.some((line) => FAILED_START.test(line))) throw new Error(`the game did not start:\n${this.lines.join('\n')}`);
  }

  // The scenario's outcome line: "scenario: passed" or "scenario: line N: why".
  async scenario() {
    return (await this.line(/^scenario: /)).replace(/^scenario: /, '');
  }

  // Waits until `path` exists in the page's files (a scenario's dump or screenshot) and every
  // write of the game has reached IndexedDB. A scenario that ends before is a failure.
  async fileAndStorage(path) {
    const started = Date.now();
    for (;;) {
      const ended = this.lines.find((line) => /^scenario: /.test(line));
      if (ended) throw new Error(`before ${path} appeared: ${ended}`);
      this.throwIfFailed();
      const ready = await this.page.evaluate(
        (file) => typeof FS !== 'undefined' && FS.analyzePath(file).exists && Module.storage.idle(), path);
      if (ready) return;
      if (Date.now() - started > HANG_GUARD_MS) throw new Error(`${path} did not appear`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  async storageIdle() {
    await this.page.waitForFunction(() => Module.storage.idle(), { timeout: HANG_GUARD_MS });
  }

  async readFile(path) {
    return Buffer.from(await this.page.evaluate((file) => Array.from(FS.readFile(file)), path));
  }

  // Entry name to text of a flat XML file of the writable folder (the save file, the settings).
  async savedEntries(name) {
    const text = (await this.readFile(`/persistent/${name}`)).toString('utf8');
    const entries = {};
    for (const match of text.matchAll(/<([A-Za-z_][\w.-]*)>([^<]*)<\/\1>/g)) entries[match[1]] = match[2];
    return entries;
  }

  async close() {
    await this.page.close();
  }
}

// Runs the desktop game headless on a scenario, in a folder of its own that goes afterwards;
// the bytes of the file `name` that the scenario wrote.
export function desktopFile(flags, scenario, name) {
  const folder = mkdtempSync(join(tmpdir(), 'blackjack-desktop-'));
  try {
    writeFileSync(join(folder, 'scenario.txt'), scenario);
    execFileSync(DESKTOP, ['--headless', '--writable', join(folder, 'writable'), ...flags,
                           '--script', join(folder, 'scenario.txt')],
                 { cwd: folder, stdio: 'pipe', timeout: HANG_GUARD_MS });
    return readFileSync(join(folder, name));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
