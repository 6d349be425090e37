// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Runs a WASI program (wasm32-wasi, preview 1) under node with this process's
// standard streams, arguments and exit status, and the host's file system
// under / (the fuzz replays read their corpus by absolute path).
//   node --no-warnings --no-concurrent-marking run.mjs program.wasm [arguments...]
// (node 20's concurrent marking crashes node after large programs: cmake/toolchains/wasi.cmake)
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
const wasi = new WASI({
    version: 'preview1',
    args: [program, ...args],
    env: {},
    preopens: { '/': '/' },
    returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(program));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
