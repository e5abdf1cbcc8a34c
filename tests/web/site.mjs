// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// The built site served as a static web server serves it: each file with
// its type (application/wasm for the programs), compressed as the browser
// accepts when the file lies compressed beside itself, to be revalidated
// before each use (an unchanged file answered with 304 and no body), and
// each request noted with the bytes it sent.
import {createReadStream, existsSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize} from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8',
    '.json': 'application/json', '.gz': 'application/gzip',
};

// Serves FOLDER on 127.0.0.1 at a free port: {origin, requests, close()}.
export async function serve(folder) {
    const requests = [];
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        let file = normalize(join(folder, path));
        if (!file.startsWith(normalize(folder))) {
            response.writeHead(403).end();
            return;
        }
        if (existsSync(file) && statSync(file).isDirectory())
            file = join(file, 'index.html');
        if (!existsSync(file)) {
            requests.push({path, status: 404, bytes: 0});
            response.writeHead(404).end();
            return;
        }
        const headers = {'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                         'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding'};
        const accepted = request.headers['accept-encoding'] ?? '';
        let sent = file;
        for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
            if (accepted.includes(encoding) && existsSync(file + suffix)) {
                headers['Content-Encoding'] = encoding;
                sent = file + suffix;
                break;
            }
        }
        const stat = statSync(sent);
        headers.ETag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
        headers['Last-Modified'] = stat.mtime.toUTCString();
        if (request.headers['if-none-match'] === headers.ETag) {
            requests.push({path, status: 304, bytes: 0});
            response.writeHead(304, headers).end();
            return;
        }
        headers['Content-Length'] = stat.size;
        requests.push({path, status: 200, bytes: stat.size, encoding: headers['Content-Encoding']});
        response.writeHead(200, headers);
        createReadStream(sent).pipe(response);
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    return {
        origin: `http://127.0.0.1:${server.address().port}`,
        requests,
        close: () => new Promise(resolve => { server.closeAllConnections(); server.close(resolve); }),
    };
}
