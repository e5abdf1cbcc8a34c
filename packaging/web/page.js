// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// Runs one of cyclecal's programs in its page: the page's <body> names it
// (data-program). The program frames its window in the page through
// window.cyclecalPage once the window shows; its end is told by Qt's loader.
'use strict';

// Where the page's screen is narrower than the window and its margins (a
// phone held upright), the page's layout is that wide, and the browser
// scales all of it down to fit, the window with it, as it would a page
// made for a wider screen. Qt draws the window at the scale it is shown.
const pageMargin = 12;

window.cyclecalPage = {
    // The program's window, WIDTH by HEIGHT, titled TITLE, has opened.
    windowShown(title, width, height) {
        document.title = title;
        const frame = document.getElementById('frame');
        frame.style.width = `${width}px`;
        frame.style.height = `${height}px`;
        frame.style.visibility = 'visible';
        // Kept for a visit with no network once the window is up: what the
        // page has just loaded is then at hand, not fetched a second time.
        if ('serviceWorker' in navigator) {
            navigator.serviceWorker.register('sw.js')
                .catch(error => console.warn('No copy kept for a visit with no network:', error));
        }
        const needed = width + 2 * pageMargin;
        const room = Math.min(window.screen.width, window.innerWidth);
        if (room < needed) {
            document.querySelector('meta[name="viewport"]').content =
                `width=${needed}, initial-scale=${room / needed}`;
        }
    },
};

async function start() {
    const program = document.body.dataset.program;
    const status = document.getElementById('status');
    const screen = document.getElementById('screen');
    const ended = document.getElementById('ended');
    if (typeof WebAssembly !== 'object') {
        status.hidden = true;
        document.getElementById('unable').hidden = false;
        return;
    }
    try {
        await qtLoad({
            qt: {
                entryFunction: window[`${program}_entry`],
                containerElements: [screen],
                onLoaded: () => { status.hidden = true; },
                onExit: exit => {
                    document.getElementById('frame').hidden = true;
                    if (exit.crashed) {
                        ended.firstChild.textContent = `${document.title} stopped: ${exit.text} `;
                        console.error(exit.text);
                    }
                    ended.hidden = false;
                    document.getElementById('again').focus();
                },
            },
        });
    } catch (error) {
        status.textContent = `${document.title} could not start: ${error}`;
    }
}

document.getElementById('again').addEventListener('click', () => window.location.reload());
start();
