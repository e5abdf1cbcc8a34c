// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// What opening the converter's page costs against a bare Qt window (a
// label, a line edit and a button) built for the web the same way, side by
// side in headless Chromium on 127.0.0.1: the bytes over the wire, brotli
// as a server sends them, and the time from navigation to the window's
// first paint. Each round opens both pages in turn, each in a browser
// context of its own with nothing kept, the order swapped from round to
// round; the first round is a warm-up and is dropped. Prints the medians
// and the medians of the per-round ratios, and the goals.
//   node bench/web_page.mjs [SITE [YARDSTICK]]
// SITE is build/web and YARDSTICK build/web-build/yardstick by default
// (sh tools/setup.sh web); ROUNDS sets the rounds (21). Needs chromium and
// npm's puppeteer-core (cd tests/web && npm ci).
import {createRequire} from 'node:module';

const fromTests = createRequire(new URL('../tests/web/', import.meta.url));
const {default: puppeteer} = await import(fromTests.resolve('puppeteer-core'));
const {serve} = await import(new URL('../tests/web/site.mjs', import.meta.url));

const [siteFolder = 'build/web', yardstickFolder = 'build/web-build/yardstick'] = process.argv.slice(2);
const rounds = Number(process.env.ROUNDS ?? 21);

// The moment the page's first Qt window has drawn: its canvas holds a
// pixel that is not transparent.
function watchPaint() {
    const look = () => {
        for (const host of document.querySelectorAll('div')) {
            const canvas = host.shadowRoot?.querySelector('canvas.qt-window-content');
            if (canvas && canvas.width > 0) {
                const pixel = canvas.getContext('2d').getImageData(canvas.width / 2, canvas.height / 2, 1, 1);
                if (pixel.data[3] > 0) {
                    window.paintedAt = performance.now();
                    return;
                }
            }
        }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

const sites = {page: await serve(siteFolder), bare: await serve(yardstickFolder)};
const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
});

async function measure(name) {
    const site = sites[name];
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 1024, height: 768});
    await page.evaluateOnNewDocument(watchPaint);
    const before = site.requests.length;
    await page.goto(`${site.origin}/`);
    await page.waitForFunction(() => window.paintedAt !== undefined, {timeout: 60000, polling: 'raf'});
    const painted = await page.evaluate(() => window.paintedAt);
    // With what the page's service worker fetches to keep for a later visit.
    await page.evaluate(() => navigator.serviceWorker?.controller ? true
        : Promise.race([navigator.serviceWorker?.ready, new Promise(resolve => setTimeout(resolve, 2000))]));
    await page.close();
    const bytes = site.requests.slice(before).reduce((sum, request) => sum + request.bytes, 0);
    await context.close();
    return {painted, bytes};
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const results = {page: [], bare: []};
for (let round = 0; round <= rounds; ++round) {
    const order = round % 2 ? ['page', 'bare'] : ['bare', 'page'];
    for (const name of order) {
        const result = await measure(name);
        if (round > 0)
            results[name].push(result);
    }
}
await browser.close();
await Promise.all(Object.values(sites).map(site => site.close()));

const ratios = key => median(results.page.map((result, i) => result[key] / results.bare[i][key]));
const megabytes = bytes => (bytes / 1e6).toFixed(3);
const pageBytes = median(results.page.map(result => result.bytes));
console.log(`bare window: ${megabytes(median(results.bare.map(r => r.bytes)))} MB, ` +
            `painted in ${median(results.bare.map(r => r.painted)).toFixed(0)} ms`);
console.log(`stemconv:    ${megabytes(pageBytes)} MB, ` +
            `painted in ${median(results.page.map(r => r.painted)).toFixed(0)} ms`);
console.log(`ratios over ${rounds} rounds: bytes ${ratios('bytes').toFixed(3)}, ` +
            `time to paint ${ratios('painted').toFixed(3)}`);
console.log('goal: at most 3.5 MB, and at most 1.10 times the bare window for bytes and for time');
