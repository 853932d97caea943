// The web build's figures, measured in headless Chromium with software WebGL (tools/web/web.sh
// measure): the page's download, compressed as a web host would send it; the first frame after
// navigation; and the frame rate of the lobby and the table. Each figure is printed with what the
// run counted.
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { PAGE, Site } from './harness.mjs';

const LOADS = 5;
const SECONDS = 5;
const FILES = ['index.html', 'blackjack.js', 'blackjack.wasm', 'blackjack.data'];

function downloads() {
  let raw = 0;
  let compressed = 0;
  for (const file of FILES) {
    const path = join(PAGE, file);
    raw += statSync(path).size;
    compressed += gzipSync(readFileSync(path), { level: 9 }).length;
  }
  console.log(`download: ${(compressed / 1e6).toFixed(2)} MB gzip -9 (${(raw / 1e6).toFixed(2)} MB as served), ` +
              `budget 8 MB; files: ${FILES.join(' ')}`);
}

async function firstFrames(site) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const player = await site.player();
    const tab = await player.open({ seed: 4 });
    const line = await tab.line(/^blackjack: first frame at \d+ ms$/);
    times.push(Number(/(\d+) ms/.exec(line)[1]));
    await player.context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`first frame: median ${times[Math.floor(LOADS / 2)]} ms after navigation, slowest ${times[LOADS - 1]} ms ` +
              `(${LOADS} fresh loads: ${times.join(', ')} ms), budget 1000 ms`);
}

// Frames the main loop ran, and frames drawn (those that made draw calls), over
// SECONDS of the browser's own time, with every frame drawn in full: the worst case of a screen.
async function frameRate(site, name, params, shown) {
  const player = await site.player();
  site.writeScenario(`${name}-rate.txt`, `until ${shown} 10\nwait 3600\n`);
  const tab = await player.open({ ...params, 'draw-every-frame': 'on', script: `${name}-rate.txt` });
  await tab.line(/^blackjack: first frame/);
  // Settled: the screen is up and its opening animations are over.
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const counted = await tab.page.evaluate(async (seconds) => {
    // A frame is drawn when it makes draw calls; the browser's frames count them.
    let drew = false;
    const gl = typeof GLctx !== 'undefined' ? GLctx : null;
    // WebGL's draw calls, or the 2D canvas's picture copies of SDL's software renderer.
    const target = gl || CanvasRenderingContext2D.prototype;
    for (const call of gl ? ['drawArrays', 'drawElements'] : ['putImageData']) {
      const original = target[call];
      target[call] = function (...args) { drew = true; return original.apply(this, args); };
    }
    let drawn = 0;
    const count = () => { if (drew) drawn++; drew = false; requestAnimationFrame(count); };
    requestAnimationFrame(count);
    const start = [Browser.mainLoop.currentFrameNumber, performance.now()];
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const end = [Browser.mainLoop.currentFrameNumber, performance.now()];
    return { frames: end[0] - start[0], drawn, ms: end[1] - start[1], renderer: gl ? gl.getParameter(gl.getExtension('WEBGL_debug_renderer_info')?.UNMASKED_RENDERER_WEBGL ?? gl.RENDERER)
                        : 'a 2D canvas (SDL\'s software renderer)' };
  }, SECONDS);
  const perSecond = (n) => (n * 1000 / counted.ms).toFixed(1);
  console.log(`${name}: ${perSecond(counted.frames)} frames/s (${counted.frames} frames in ${(counted.ms / 1000).toFixed(1)} s), ` +
              `${perSecond(counted.drawn)} drawn/s (${counted.drawn} drawn), on ${counted.renderer}`);
  await player.context.close();
}

const site = await Site.start();
try {
  downloads();
  await firstFrames(site);
  await frameRate(site, 'lobby', { seed: 4 }, 'pageview');
  await frameRate(site, 'table', { seed: 4, table: 0 }, 'deal_btn');
} finally {
  await site.stop();
}
