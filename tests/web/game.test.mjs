// The web build played in headless Chromium: a player's journey kept across a reload, the tab
// closed in the middle of a round, and the lobby and the table as the desktop draws them.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import { Site, desktopFile } from './harness.mjs';

const BALANCE = 'dddddddd';
const STAKE = 'table_stake';
const CREDITED = 'purchasesCredited';

// A new player at seed 7: takes the welcome gift (2,500 chips) and sits at the second casino's
// table, whose play button is in the middle of the lobby.
const SIT_DOWN = 'until AskWelcomePack/buy_btn 5\nwait 0.6\ntap AskWelcomePack/buy_btn\nwait 0.6\n' +
                 'tap right_btn\nwait 1\ntouch 640 130\nuntil deal_btn 5\nwait 0.6\n';
// Three hits at the hit button's place: a bust, 21 or five cards end the turn by themselves, and
// a touch after the turn deals nothing, so the round ends whatever the cards.
const PLAY_A_ROUND = 'tap chips_node/chip_50\nwait 0.4\ntap deal_btn\nwait 5\n' +
                     'touch 1150 150\nwait 1.6\n'.repeat(3) + 'until deal_btn 15\nwait 3\n';
const STAKE_200 = 'tap chips_node/chip_100\nwait 0.3\ntap chips_node/chip_100\nwait 0.3\n';
// The marker file that tells the test the moment has come; the run then waits for the tab to go.
const HOLD = (marker) => `dump ${marker}\nwait 3600\n`;
// A launch at the first casino's table that ends as soon as it is shown.
const RELAUNCH = 'until deal_btn 10\nwait 0.5\nquit\n';

const chips = (n) => `$ ${Number(n).toLocaleString('en-US')}`;

let site;
before(async () => { site = await Site.start(); });
after(async () => { await site?.stop(); });

describe('a player in the browser', () => {
  test('keeps the balance and the stake across a reload, after a round and a purchase', async () => {
    const player = await site.player();
    // No interstitial comes between the round and the store.
    site.writeScenario('journey.txt', SIT_DOWN + PLAY_A_ROUND +
      'tap buychips_btn\nwait 0.5\ntap listview/item/button\nwait 1\ntap back_btn\nwait 0.5\nuntil deal_btn 2\n' +
      STAKE_200 + HOLD('staked.json'));
    const tab = await player.open({ seed: 7, sandbox: ['store=approve', 'inters-ready=no'], script: 'journey.txt' });
    await tab.line(/^blackjack: first frame at \d+ ms$/);
    await tab.fileAndStorage('/staked.json');
    const before = await tab.savedEntries('com_ko_rel.xml');
    // The round's stake of 50 stays on the table for the next, and 200 join it.
    assert.equal(before[STAKE], '250', 'the stake is saved as it is placed');
    assert.equal(before[CREDITED], 'sandbox-000001', 'the purchase was credited');
    const total = Number(before[BALANCE]) + 250;
    assert.ok(total > 5000, `the store's 5,000 chips are in the balance (${before[BALANCE]})`);

    site.writeScenario('reloaded.txt', `until deal_btn 10\nwait 0.5\nexpect-text chips_text ${chips(total)}\nquit\n`);
    await tab.go(site.url({ seed: 7, table: 0, script: 'reloaded.txt' }));
    assert.equal(await tab.scenario(), 'passed');
    await tab.storageIdle();
    const reloaded = await tab.savedEntries('com_ko_rel.xml');
    assert.equal(Number(reloaded[BALANCE]), total, 'the stake left between rounds is back in the balance');
    assert.equal(reloaded[STAKE], '0');
    assert.equal(reloaded[CREDITED], 'sandbox-000001', 'credited once, not again');
    await tab.close();
  });

  // As on the desktop: chips staked before the deal come back, a dealt round is forfeited.
  for (const { name, moment, balance } of [
    { name: 'the stake comes back when the tab closes before the deal', moment: STAKE_200, balance: 2500 },
    { name: 'a round dealt when the tab closes is forfeited', moment: STAKE_200 + 'tap deal_btn\nuntil hit_btn 10\n', balance: 2300 },
  ]) {
    test(name, async () => {
      const player = await site.player();
      site.writeScenario('closed.txt', SIT_DOWN + moment + HOLD('moment.json'));
      const tab = await player.open({ seed: 7, script: 'closed.txt' });
      await tab.fileAndStorage('/moment.json');
      await tab.close();

      site.writeScenario('relaunch.txt', RELAUNCH);
      const again = await player.open({ seed: 7, table: 0, script: 'relaunch.txt' });
      assert.equal(await again.scenario(), 'passed');
      await again.storageIdle();
      const saved = await again.savedEntries('com_ko_rel.xml');
      assert.equal(Number(saved[BALANCE]), balance);
      assert.equal(saved[STAKE], '0');
      await again.close();
    });
  }
});

describe('the page', () => {
  test('asks the publisher server that served it for the remote configuration and promotion pictures', async () => {
    const since = site.requests.length;
    const player = await site.player();
    const tab = await player.open({ seed: 4 });
    await site.request(/^GET \/appData 200$/, since);
    await site.request(/^GET \/image 200$/, since);
    assert.deepEqual(tab.errors, []);
    await tab.close();
  });

  test('scales the canvas to the window, keeping the game\'s shape', async () => {
    const player = await site.player();
    const tab = await player.open({ seed: 4, size: '1024x768' });
    await tab.line(/^blackjack: first frame at \d+ ms$/);
    const cssSize = () => tab.page.evaluate(() => [Module.canvas.style.width, Module.canvas.style.height]);
    assert.deepEqual(await cssSize(), ['960px', '720px'], 'the 4:3 game fits the 1280x720 window\'s height');
    await tab.page.setViewport({ width: 800, height: 900 });
    await tab.page.waitForFunction(() => Module.canvas.style.width === '800px');
    assert.deepEqual(await cssSize(), ['800px', '600px'], 'and a tall window\'s width');
    assert.deepEqual(await tab.page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [1024, 768],
                     'the game still draws at its own size');
    await tab.close();
  });
});

// The window test's rule: a pixel differs when a channel is more than 24 apart, and fewer than
// one pixel in fifty may differ.
function differingPixels(a, b) {
  assert.equal(a.width, b.width);
  assert.equal(a.height, b.height);
  let differing = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    if (Math.abs(a.data[i] - b.data[i]) > 24 || Math.abs(a.data[i + 1] - b.data[i + 1]) > 24 ||
        Math.abs(a.data[i + 2] - b.data[i + 2]) > 24) differing++;
  }
  return differing;
}

describe('the page draws as the desktop does', () => {
  for (const { name, params, flags, scenario } of [
    { name: 'lobby', params: { seed: 4 }, flags: ['--seed', '4'], scenario: 'until pageview 5\nwait 1\n' },
    { name: 'table', params: { seed: 4, table: 0 }, flags: ['--seed', '4', '--table', '0'], scenario: 'until deal_btn 5\nwait 1\n' },
  ]) {
    test(`the ${name}`, async () => {
      const steps = `${scenario}screenshot ${name}.png\nquit\n`;
      // Key navigation's focus ring shows in a window (a page is one) and not headless, unless asked.
      const desktop = PNG.sync.read(desktopFile([...flags, '--navigation', 'on'], steps, `${name}.png`));
      const player = await site.player();
      site.writeScenario(`${name}.txt`, steps);
      const tab = await player.open({ ...params, navigation: 'on', script: `${name}.txt` });
      assert.equal(await tab.scenario(), 'passed');
      const web = PNG.sync.read(await tab.readFile(`/${name}.png`));
      const differing = differingPixels(desktop, web);
      console.log(`${name}: ${differing} of ${web.width * web.height} pixels differ`);
      if (differing >= (web.width * web.height) / 50) {
        const shown = site.keepPictures(name, PNG.sync.write(desktop), PNG.sync.write(web));
        assert.fail(`${differing} pixels differ: ${shown}`);
      }
      await tab.close();
    });
  }
});
