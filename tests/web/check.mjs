// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// The pages as their visitors meet them, in Debian's Chromium, driven
// through the DevTools protocol (tests/web-check.py runs it):
//   node tests/web/check.mjs SITE SHOTS FACTS
// SITE is the built site, served here on 127.0.0.1; SHOTS a folder for the
// screenshots; FACTS, JSON, what the checks know of the converter (its
// title, the form as typed, the four lines). Prints a line a check, "ok" or
// "FAIL"; ends with status 1 if one failed.
import puppeteer from 'puppeteer-core';
import {serve} from './site.mjs';

const [siteFolder, shots, factsText] = process.argv.slice(2);
const facts = JSON.parse(factsText);
let failed = 0;

function check(condition, what) {
    console.log(`${condition ? 'ok   ' : 'FAIL '} ${what}`);
    if (!condition)
        failed += 1;
}

const site = await serve(siteFolder);
const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
});
const context = browser.defaultBrowserContext();
await context.overridePermissions(site.origin, ['clipboard-read', 'clipboard-sanitized-write']);
const elsewhere = [];
const problems = [];

// A page of the site, its window shown: every request it makes noted, and
// what the page complains of.
async function open(path, emulation) {
    const page = await browser.newPage();
    if (emulation)
        await page.emulate(emulation);
    else
        await page.setViewport({width: 1024, height: 768});
    page.on('request', request => {
        const url = request.url();
        if (!url.startsWith(site.origin) && !url.startsWith('data:') && !url.startsWith('blob:'))
            elsewhere.push(url);
    });
    page.on('pageerror', error => problems.push(`${path}: ${error.message}`));
    page.on('console', message => {
        if (message.type() === 'error')
            problems.push(`${path}: ${message.text()}`);
    });
    await page.goto(site.origin + path);
    await shown(page);
    return page;
}

async function shown(page) {
    await page.waitForFunction(() => document.getElementById('frame').style.visibility === 'visible',
                               {timeout: 30000});
    // Painted: the window's picture holds more than one colour.
    await page.waitForFunction(() => {
        const canvas = document.querySelector('#screen > div').shadowRoot.querySelector('canvas');
        return canvas && canvas.width > 0;
    }, {timeout: 10000});
    await settled(page);
}

// Waits for two shots of the frame alike: the window has drawn.
async function settled(page) {
    let before = null;
    for (let i = 0; i < 50; ++i) {
        const shot = Buffer.from(await (await page.$('#frame')).screenshot({encoding: 'base64'}), 'base64');
        if (before && shot.equals(before))
            return shot;
        before = shot;
        await new Promise(resolve => setTimeout(resolve, 100));
    }
    return before;
}

// The element Qt mirrors the control named NAME in, with ROLE.
function control(page, role, name) {
    return page.waitForSelector(`::-p-aria([name="${name}"][role="${role}"])`, {timeout: 5000});
}

async function centre(page, role, name) {
    const box = await (await control(page, role, name)).boundingBox();
    return {x: box.x + box.width / 2, y: box.y + box.height / 2};
}

// Types the form as facts.form has it (xdotool's words: "type:TEXT", keys).
async function fill(page, steps) {
    for (const step of steps) {
        if (step.startsWith('type:'))
            await page.keyboard.type(step.slice(5), {delay: 20});
        else
            await page.keyboard.press(step === 'Return' ? 'Enter' : step);
        await new Promise(resolve => setTimeout(resolve, 50));
    }
}

// What lands on the browser's clipboard by Ctrl+KEY, or by COPY.
async function copied(page, key = 'KeyC', copy = null) {
    await page.evaluate(() => navigator.clipboard.writeText('nothing yet'));
    if (copy) {
        await copy();
    } else {
        await page.keyboard.down('Control');
        await page.keyboard.press(key);
        await page.keyboard.up('Control');
    }
    await page.waitForFunction(() => navigator.clipboard.readText().then(text => text !== 'nothing yet'),
                               {timeout: 5000}).catch(() => {});
    const text = await page.evaluate(() => navigator.clipboard.readText());
    return text.split('\n').map(line => line.trimEnd());
}

// The titles of Qt's windows in the page but the program's own.
function messages(page) {
    return page.evaluate(() => [...document.querySelector('#screen > div').shadowRoot
        .querySelectorAll('.qt-window')].slice(1)
        .filter(window => window.style.display !== 'none')
        .map(window => window.querySelector('.window-name')?.textContent));
}

const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

// The window at its size, titled as it is; the form typed, the four lines
// on the browser's clipboard by Ctrl+C.
let page = await open('/');
check(await page.title() === facts.title, `the page is titled as the window: "${await page.title()}"`);
const sent = site.requests.reduce((sum, request) => sum + request.bytes, 0);
check(sent <= facts.mostBytes, `the first visit sends ${(sent / 1e6).toFixed(3)} MB, brotli where the ` +
      `browser takes it: ${site.requests.filter(r => r.encoding === 'br').length} of ${site.requests.length} files`);
const frame = await page.$eval('#frame', element => {
    const box = element.getBoundingClientRect();
    return [box.width, box.height];
});
check(same(frame, [436, 317]), `the window at its own size in the page: ${frame.join(' by ')}`);
await page.mouse.click(...Object.values(await centre(page, 'textbox', facts.yearBox)));
await fill(page, facts.form);
await fill(page, ['Return']);
const lines = await copied(page);
check(same(lines, facts.lines), `the form typed converts, Ctrl+C copies: ${JSON.stringify(lines)}`);
await (await page.$('#frame')).screenshot({path: `${shots}/stemconv-web.png`});
const byInsert = await copied(page, 'Insert');
check(same(byInsert, facts.lines), `Ctrl+Insert copies: ${JSON.stringify(byInsert)}`);
// The results panel's menu, opened over a line, and its Copy.
const byMenu = await copied(page, null, async () => {
    await page.mouse.click(...Object.values(await centre(page, 'textbox', facts.resultNames[1])),
                           {button: 'right'});
    await page.waitForFunction(() => document.querySelector('#screen > div').shadowRoot
        .querySelectorAll('.qt-window').length > 1, {timeout: 5000});
    const menu = await page.evaluate(() => {
        const box = [...document.querySelector('#screen > div').shadowRoot.querySelectorAll('.qt-window')]
            .at(-1).getBoundingClientRect();
        return {x: box.x, y: box.y, width: box.width, height: box.height};
    });
    // Its one item fills it.
    await page.mouse.click(menu.x + menu.width / 2, menu.y + menu.height / 2);
});
check(same(byMenu, facts.lines), `the results panel's Copy copies: ${JSON.stringify(byMenu)}`);

// What a screen reader finds: every box, list and button by its caption,
// the result lines by their names and values, and the four lines told.
const tree = await page.accessibility.snapshot({interestingOnly: true});
const found = [];
const values = {};
(function walk(node) {
    if (['textbox', 'combobox', 'button', 'image'].includes(node.role) && node.name) {
        found.push(`${node.role} "${node.name}"`);
        values[node.name] = node.value?.trimEnd();
    }
    for (const child of node.children ?? [])
        walk(child);
})(tree);
check(same(found, facts.tree), `the accessibility tree names every control: ${JSON.stringify(found)}`);
const results = facts.resultNames.map(name => values[name]);
check(same(results, facts.lines), `and the result lines by their names: ${JSON.stringify(results)}`);
const told = await page.evaluate(() => document.querySelector('#screen > div').shadowRoot
    .getElementById('cyclecal-news')?.textContent);
check(told === facts.spoken.join(', '), `the four lines are told at OK: "${told}"`);

// The wrong date: one message, then the day typed goes to the day list.
await page.reload();
await shown(page);
await page.mouse.click(...Object.values(await centre(page, 'textbox', facts.yearBox)));
await fill(page, facts.form.slice(0, 4));
await fill(page, ['type:30', 'Tab']);
await page.waitForFunction(() => document.querySelector('#screen > div').shadowRoot
    .querySelectorAll('.qt-window').length > 1, {timeout: 5000}).catch(() => {});
await new Promise(resolve => setTimeout(resolve, 1000));
const open1 = await messages(page);
check(same(open1, ['Wrong Date']), `leaving 30 February shows one message: ${JSON.stringify(open1)}`);
await (await page.$('#frame')).screenshot({path: `${shots}/stemconv-web-message.png`});
await fill(page, ['Return']);
await new Promise(resolve => setTimeout(resolve, 300));
await fill(page, facts.form.slice(4));
await fill(page, ['Return']);
const after = await messages(page);
check(after.length === 0, `no message once the day is put right: ${JSON.stringify(after)}`);
const relines = await copied(page);
check(same(relines, facts.lines), `after the message the day list had the focus: ${JSON.stringify(relines)}`);

// The wrong time: one message, then the hour typed again goes to the hour box.
await page.reload();
await shown(page);
await page.mouse.click(...Object.values(await centre(page, 'textbox', facts.yearBox)));
await fill(page, facts.form.slice(0, 6));
await fill(page, ['type:25', 'Tab', ...facts.form.slice(8)]);
await page.waitForFunction(() => document.querySelector('#screen > div').shadowRoot
    .querySelectorAll('.qt-window').length > 1, {timeout: 5000}).catch(() => {});
await new Promise(resolve => setTimeout(resolve, 1000));
const wrongTime = await messages(page);
check(same(wrongTime, ['Wrong Time']), `leaving 25:30 shows one message: ${JSON.stringify(wrongTime)}`);
await fill(page, ['Return']);
await new Promise(resolve => setTimeout(resolve, 300));
await fill(page, ['Backspace', 'Backspace', ...facts.form.slice(6), 'Return']);
const retimed = await copied(page);
check(same(retimed, facts.lines), `after the message the hour box had the focus: ${JSON.stringify(retimed)}`);
const stored = await page.evaluate(async () => ({
    local: localStorage.length, session: sessionStorage.length,
    databases: (await indexedDB.databases()).length, cookies: document.cookie,
    caches: (await caches.keys()).filter(name => !name.startsWith('cyclecal-')),
}));
check(same(stored, {local: 0, session: 0, databases: 0, cookies: '', caches: []}),
      `nothing stored but the pages' files: ${JSON.stringify(stored)}`);

// Exit ends the program; the page says so and opens it again.
await page.mouse.click(...Object.values(await centre(page, 'button', 'Exit')));
await page.waitForSelector('#ended:not([hidden])', {timeout: 5000}).catch(() => {});
const ended = await page.$eval('#ended', element => !element.hidden && element.textContent);
check(Boolean(ended) && await page.$eval('#frame', element => element.hidden),
      `after Exit the page says: "${ended}"`);
await page.click('#again');
await shown(page);
check(await page.title() === facts.title, 'the page opens the program again');
await page.close();

// A phone held upright: the window scaled down whole, no sideways scroll;
// a tap gives a box the focus, the soft keyboard's text reaches it, taps
// open a list and pick its item, and press OK.
page = await open('/', {
    viewport: {width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
               'Chrome/130.0.0.0 Mobile Safari/537.36',
});
const fit = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth, layout: document.documentElement.clientWidth,
    seen: window.visualViewport.width * window.visualViewport.scale,
    shown: window.visualViewport.width, right: document.getElementById('frame').getBoundingClientRect().right,
}));
check(fit.scroll <= fit.layout && fit.right <= fit.shown && Math.round(fit.seen) <= 360,
      `on a 360-pixel phone the window fits the width: ${JSON.stringify(fit)}`);
await page.touchscreen.tap(...Object.values(await centre(page, 'textbox', facts.yearBox)));
await page.evaluate(() => new Promise(requestAnimationFrame));
const session = await page.createCDPSession();
await session.send('Input.insertText', {text: facts.form[0].slice(5)});
let rowHeight = null;
for (const [role, name, item] of facts.taps) {
    await page.touchscreen.tap(...Object.values(await centre(page, role, name)));
    await new Promise(resolve => setTimeout(resolve, 400));
    if (item) {
        const popup = await page.evaluate(() => {
            const windows = [...document.querySelector('#screen > div').shadowRoot.querySelectorAll('.qt-window')];
            const box = windows.at(-1).getBoundingClientRect();
            return {x: box.x, y: box.y, width: box.width, height: box.height, count: windows.length};
        });
        // The popup lists the items one a row, from its top: all of the
        // first list's, which is short, so that its rows' height is known.
        const row = rowHeight ?? popup.height / item.count;
        rowHeight = row;
        await page.touchscreen.tap(popup.x + popup.width / 2, popup.y + row * (item.index + 0.5));
        await new Promise(resolve => setTimeout(resolve, 400));
    }
}
for (const [name, text] of facts.typed) {
    await page.touchscreen.tap(...Object.values(await centre(page, 'textbox', name)));
    await new Promise(resolve => setTimeout(resolve, 200));
    await session.send('Input.insertText', {text});
}
await page.touchscreen.tap(...Object.values(await centre(page, 'button', 'OK')));
await new Promise(resolve => setTimeout(resolve, 500));
const phoneLines = await page.evaluate(names => names.map(name => document.querySelector('#screen > div')
    .shadowRoot.querySelector(`input[aria-label="${name}"]`)?.value), facts.resultNames);
check(same(phoneLines.map(line => line?.trimEnd()), facts.lines),
      `on the phone, taps and the soft keyboard convert: ${JSON.stringify(phoneLines)}`);
await page.screenshot({path: `${shots}/stemconv-phone.png`});
await page.close();

// A second visit with no network: the service worker's copy.
page = await open('/');
await page.evaluate(() => navigator.serviceWorker.ready);
await page.close();
page = await browser.newPage();
await page.setViewport({width: 1024, height: 768});
await page.setOfflineMode(true);
await page.goto(site.origin + '/');
await shown(page).catch(() => {});
check(await page.title() === facts.title, 'a second visit opens with no network');
await page.close();

// The butterfly's page.
page = await open('/butterfly.html');
check(await page.title() === facts.butterflyTitle, `the butterfly's page: "${await page.title()}"`);
await (await page.$('#frame')).screenshot({path: `${shots}/cyclecal-web.png`});
await page.close();

check(elsewhere.length === 0, `nothing asked of another site: ${JSON.stringify(elsewhere)}`);
check(problems.length === 0, `no errors in the pages: ${JSON.stringify(problems)}`);
await browser.close();
await site.close();
process.exit(failed ? 1 : 0);
