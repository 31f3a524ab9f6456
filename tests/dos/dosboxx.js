#!/usr/bin/env node
// Runs DOS commands in DOSBox-X (npm's `emulators`, WebAssembly under node),
// headless, on a copy of a host folder as drive C, and writes the drive back
// into that folder when the commands are done.
//
//   node dosboxx.js JOB.json
//
// JOB.json: {"drive": DIR, "commands": [...], "cputype": "386", "timeout": 120}
// The emulator's console output goes to standard output.  Exit status 0 when
// the commands ran to their end, 1 on a time-out or an emulator failure.
"use strict";

const fs = require("fs");
const path = require("path");

// Printed when the commands are done.  The end is found in the console
// output rather than by listing the drive as it runs: a listing taken
// while DOS changes a file's attributes can bring the emulator down, and
// reading a file that is not there leaves a request pending that breaks a
// later call.
const DONE = "KXDOSBOXX-DONE-" + process.pid;
// The machine every run gets; a job's "settings" add to these or replace them.
const BASE_SETTINGS = {
  "dosbox.machine": "svga_s3",
  "dosbox.memsize": "16",
  "cpu.cputype": "auto",
  "mixer.nosound": "true",
  "speaker.pcspeaker": "false",
};

function findDist() {
  const candidates = [
    process.env.KX_EMULATORS_DIST,
    path.join(__dirname, "node_modules", "emulators", "dist"),
  ].filter(Boolean);
  for (const dir of candidates) {
    if (fs.existsSync(path.join(dir, "emulators.js"))) return dir;
  }
  throw new Error("npm package emulators not found (scripts/setup-dos-emulators.sh installs it)");
}

// Every file below `root` as an entry of the emulator's file system, under
// C/; folders without files, which the emulator would drop, are listed apart.
function driveEntries(root) {
  const files = [];
  const emptyDirs = [];
  (function walk(dir, rel) {
    const names = fs.readdirSync(dir).sort();
    if (names.length === 0 && rel) emptyDirs.push(rel);
    for (const name of names) {
      const full = path.join(dir, name);
      const r = rel ? rel + "/" + name : name;
      if (fs.statSync(full).isDirectory()) walk(full, r);
      // A fresh array: a Buffer may be a view on a pool shared with others.
      else files.push({ path: "C/" + r, contents: new Uint8Array(fs.readFileSync(full)) });
    }
  })(root, "");
  return { files, emptyDirs };
}

function treeFiles(node, prefix, out) {
  for (const child of node.nodes || []) {
    const p = prefix ? prefix + "/" + child.name : child.name;
    if (child.nodes) {
      out.dirs.push(p);
      treeFiles(child, p, out);
    } else {
      out.files.push(p);
    }
  }
  return out;
}

function driveNode(tree) {
  return (tree.nodes || []).find((n) => n.name === "C" && n.nodes);
}

async function main() {
  const job = JSON.parse(fs.readFileSync(process.argv[2], "utf8"));
  const dist = findDist();
  require(path.join(dist, "emulators.js"));
  const emulators = global.emulators;
  emulators.pathPrefix = dist + "/";

  const { files, emptyDirs } = driveEntries(job.drive);
  const autoexec = ["@echo off", "mount c ./C", "c:"]
    .concat(emptyDirs.map((d) => "md " + d.replace(/\//g, "\\")))
    .concat(job.commands)
    .concat(["echo " + DONE]);
  const settings = Object.assign({}, BASE_SETTINGS, job.settings || {});
  if (job.cputype) settings["cpu.cputype"] = job.cputype;
  const sections = {};
  for (const [key, value] of Object.entries(settings)) {
    const [section, name] = key.split(".");
    (sections[section] = sections[section] || []).push(name + "=" + value);
  }
  const conf = Object.entries(sections)
    .map(([section, lines]) => "[" + section + "]\n" + lines.join("\n") + "\n")
    .join("") + "[autoexec]\n" + autoexec.join("\n") + "\n";

  const ci = await emulators.dosboxXNode([{ dosboxConf: conf, jsdosConf: { version: "8" } }].concat(files));
  let consoleText = "";
  const ended = new Promise((resolve) => {
    const timer = setTimeout(() => resolve("timed out"), (job.timeout || 120) * 1000);
    ci.events().onStdout((text) => {
      process.stdout.write(text);
      consoleText += text;
      if (consoleText.includes(DONE)) {
        clearTimeout(timer);
        resolve(null);
      }
    });
    ci.events().onExit(() => resolve("emulator ended early"));
  });
  const failure = await ended;
  if (failure) {
    process.stdout.write("\nKXDOSBOXX: " + failure + "\n");
    process.exit(1);
  }

  const drive = driveNode(await ci.fsTree());
  const listing = treeFiles(drive, "", { files: [], dirs: [] });
  const contents = {};
  for (const f of listing.files) {
    contents[f] = await ci.fsReadFile("C/" + f);
  }
  // The folder becomes the drive as DOS left it.
  for (const name of fs.readdirSync(job.drive)) {
    fs.rmSync(path.join(job.drive, name), { recursive: true, force: true });
  }
  for (const d of listing.dirs) fs.mkdirSync(path.join(job.drive, d), { recursive: true });
  for (const [f, data] of Object.entries(contents)) {
    fs.writeFileSync(path.join(job.drive, f), Buffer.from(data));
  }
  await ci.exit().catch(() => {});
  process.exit(0);
}

// An emulator failure must not print the whole minified module.
process.on("uncaughtException", (e) => {
  process.stdout.write("\nKXDOSBOXX: emulator failure: " + (e && e.message ? e.message : e) + "\n");
  process.exit(1);
});

main().catch((e) => {
  process.stdout.write("\nKXDOSBOXX: " + (e && e.stack ? e.stack : e) + "\n");
  process.exit(1);
});
