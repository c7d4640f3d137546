// The kit's pages for the options, built here or in the kit's worker, and
// the user's own catalogue file, read once by each.
"use strict";

// One page of the kit for the options: { name, bytes, warnings }.
function buildPage(stem, options = readOptions()) {
  return state.kit.makeKitPage(stem, withOwnCatalogue(stem, options));
}

// The own catalogue decoded by this thread's module, decoded when first
// drawn here and kept until another file replaces it; null for none.
function ownCatalogue() {
  if (!state.starCatalogue && state.catalogue.length > 0)
    state.starCatalogue = new state.kit.WebCatalogue(state.catalogue, state.catalogueName);
  return state.starCatalogue;
}

function withOwnCatalogue(stem, options) {
  if (options.stars !== "own" || options.starCatalogue || options.catalogue.length > 0 ||
      !state.kit.pageReadsCatalogue(stem, options))
    return options;
  return { ...options, starCatalogue: ownCatalogue() };
}

// The star file chosen: read as --stars reads its file, by the worker where
// there is one, and offered on the rete's tab; a file chosen later wins.
// Whether a decoded catalogue (WebCatalogue) can be used, and if not why, as
// a plain record that passes between the threads.
function refusalOf(catalogue) {
  return { valid: catalogue.valid(), reason: catalogue.reason(), holdsNoStar: catalogue.holdsNoStar() };
}

async function readCatalogueFile() {
  const file = ui.catalogue.files[0];
  if (!file) return;
  const reads = ++state.catalogueReading; // a file chosen later wins
  const bytes = new Uint8Array(await file.arrayBuffer());
  // Read and decoded by the worker, which keeps it for the pages it writes;
  // this thread's module decodes it only if it draws it itself.
  let held = null;
  let heldBy = null;
  const read = await inKitWorker("catalogue", { bytes: bytes.slice().buffer, name: file.name }, () => {
    heldBy = state.kit;
    held = new state.kit.WebCatalogue(bytes, file.name);
    return refusalOf(held);
  });
  if (reads !== state.catalogueReading) {
    held?.delete();
    return;
  }
  // Decoded by the preview module, replaced since: decoded again when drawn.
  if (heldBy !== state.kit) {
    held?.delete();
    held = null;
  }
  state.starCatalogue?.delete();
  state.starCatalogue = held;
  state.catalogue = bytes;
  state.catalogueName = file.name;
  state.catalogueReads += 1;
  state.catalogueProblem = read.valid ? "" : texts.catalogueRefused(file.name, read.reason, read.holdsNoStar);
  ui.form.elements.stars.value = "own";
  showCatalogueProblem();
  state.previewKey = "";
  selectTab("tq_rete", false);
}

// The kit's worker: a second instance of the module on a thread of its own,
// for what takes long with a large catalogue (reading it, drawing the rete,
// writing its pages and the ZIP), so that the page stays responsive. It is
// made from a Blob of the module's own script text, which works served and
// opened from disk alike; where no worker can be made, the page does the
// same work itself.
const kitWorker = { thread: null, started: null, failed: false, next: 1, replies: new Map() };

// The worker's side: the tasks, run one after another.
function kitWorkerMain() {
  let kit = null;
  let catalogue = null; // the own catalogue, decoded once (WebCatalogue)
  const ready = (options) => ({ ...options, zoneState: zoneStateFunction(options.zone), catalogue: new Uint8Array(0),
                                starCatalogue: options.stars === "own" ? catalogue : null });
  const tasks = {
    start: async ({ wasmModule }) => {
      kit = await createKitModule({ wasmModule });
    },
    catalogue: ({ bytes, name }) => {
      catalogue?.delete();
      catalogue = new kit.WebCatalogue(new Uint8Array(bytes), name);
      return [refusalOf(catalogue), []];
    },
    preview: ({ stem, options }) => {
      const page = kit.drawKitPreview(stem, ready(options));
      return [page, page ? [page.lines.buffer, page.texts.buffer] : []];
    },
    page: ({ stem, options }) => {
      const page = kit.makeKitPage(stem, ready(options));
      return [page, [page.bytes.buffer]];
    },
    zip: ({ options, date, name }) => {
      const kitOptions = ready(options);
      const files = kit.kitPageStems(kitOptions).map((stem) => kit.makeKitPage(stem, kitOptions));
      const bytes = makeZip(files, new Date(date));
      return [{ name, bytes }, [bytes.buffer]];
    },
    document: ({ options }) => {
      const document = kit.makeKitDocument(ready(options));
      return [document, document ? [document.bytes.buffer] : []];
    },
  };
  let queue = Promise.resolve();
  self.onmessage = ({ data }) => {
    queue = queue.then(() => tasks[data.task](data)).then(
      (answer) => self.postMessage({ id: data.id, result: answer?.[0] }, answer?.[1] ?? []),
      (error) => self.postMessage({ id: data.id, error: String(error) }));
  };
}

function startKitWorker() {
  // Until the whole module is loaded the page does the work itself.
  if (kitWorker.thread || kitWorker.failed || !state.whole) return;
  // A catalogue the page read before the worker began, handed to it first.
  const catalogue = state.catalogue.length > 0 ? { bytes: state.catalogue.slice().buffer, name: state.catalogueName }
                                               : null;
  try {
    const script = [createKitModule.script,
      ...[makeCrcTable, crc32, dosDateTime, makeZip, zoneClock, zoneOffsetMinutes, zoneStateFunction, knownZone,
          zoneKnownToBrowser, refusalOf, kitWorkerMain].map(String),
      "const crcTable = makeCrcTable();", "const zoneClocks = new Map();", "const knownZones = new Map();",
      "kitWorkerMain();"].join("\n");
    const url = URL.createObjectURL(new Blob([script], { type: "text/javascript" }));
    const thread = new Worker(url);
    thread.onmessage = ({ data }) => {
      URL.revokeObjectURL(url);
      const reply = kitWorker.replies.get(data.id);
      kitWorker.replies.delete(data.id);
      if (data.error !== undefined) reply.reject(new Error(data.error));
      else reply.resolve(data.result);
    };
    // A worker that cannot run: the page does the work itself from now on.
    thread.onerror = (event) => {
      event.preventDefault();
      stopKitWorker();
    };
    kitWorker.thread = thread;
    // The worker's module from the WebAssembly the page has compiled already.
    kitWorker.started = createKitModule.compile().then((wasmModule) => askKitWorker("start", { wasmModule }))
      .then(() => catalogue && askKitWorker("catalogue", catalogue, [catalogue.bytes]));
    kitWorker.started.catch(() => stopKitWorker());
  } catch {
    kitWorker.failed = true;
  }
}

function stopKitWorker() {
  kitWorker.thread?.terminate();
  kitWorker.thread = null;
  kitWorker.failed = true;
  for (const reply of kitWorker.replies.values()) reply.reject(new Error("the worker stopped"));
  kitWorker.replies.clear();
}

// A task for the worker; answered by the page itself (`here`) when there is
// no worker or it fails.
function askKitWorker(task, message, transfer = []) {
  if (!kitWorker.thread) return Promise.reject(new Error("no worker"));
  return new Promise((resolve, reject) => {
    const id = kitWorker.next++;
    kitWorker.replies.set(id, { resolve, reject });
    kitWorker.thread.postMessage({ id, task, ...message }, transfer);
  });
}

function inKitWorker(task, message, here, transfer = []) {
  startKitWorker();
  if (!kitWorker.thread) return Promise.resolve().then(here);
  return kitWorker.started.then(() => askKitWorker(task, message, transfer)).catch(() => here());
}

// The options as a message to the worker: its own module holds the catalogue
// and reads the zone from its own time-zone data.
function workerOptions(options) {
  const { zoneState, starCatalogue, catalogue, ...plain } = options;
  return plain;
}
