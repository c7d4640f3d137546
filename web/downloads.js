// The downloads: each page, the whole kit as a ZIP, and the whole kit as one
// PDF, the files the command line writes for the same options.
"use strict";

function download(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

const mimeTypes = { pdf: "application/pdf", svg: "image/svg+xml", dxf: "image/vnd.dxf" };

// A page with the own catalogue's stars is written by the worker, the
// others at once.
async function downloadPage(stem) {
  const options = readOptions();
  const page = options.stars === "own" && state.kit.pageReadsCatalogue(stem, options)
    ? await inKitWorker("page", { stem, options: workerOptions(options) }, () => buildPage(stem, options))
    : buildPage(stem, options);
  download(page.name, page.bytes, mimeTypes[options.format]);
}

// The ZIP is written by the worker: every page of the kit, stored.
async function downloadKit() {
  const options = readOptions();
  const place = `${state.latitude.toFixed(1)}${state.south ? "S" : "N"}`;
  const name = `tessarindol_${place}_${options.format}.zip`;
  const date = Date.now();
  ui.downloadKit.setAttribute("aria-busy", "true");
  try {
    const zip = await inKitWorker("zip", { options: workerOptions(options), date, name }, () => {
      const files = state.kit.kitPageStems(options).map((stem) => buildPage(stem, options));
      return { name, bytes: makeZip(files, new Date(date)) };
    });
    download(zip.name, zip.bytes, "application/zip");
  } finally {
    ui.downloadKit.removeAttribute("aria-busy");
  }
}

// The whole kit as one PDF, as --one-file writes it (SVG has no pages).
// Written by the worker, like the ZIP: with a large own catalogue it takes a while.
async function downloadOneFile() {
  const options = readOptions();
  ui.downloadOneFile.setAttribute("aria-busy", "true");
  try {
    const kit = await inKitWorker("document", { options: workerOptions(options) },
                                  () => state.kit.makeKitDocument(withOwnCatalogue("tq_rete", options)));
    if (kit) download(kit.name, kit.bytes, mimeTypes.pdf);
  } finally {
    ui.downloadOneFile.removeAttribute("aria-busy");
  }
}

function updateDownloads() {
  const format = ui.form.elements.format.value;
  const ready = state.whole && optionsValid();
  ui.downloadKit.disabled = !ready;
  const count = state.stems.length;
  ui.downloadOneFile.disabled = !ready;
  // One document holds the pages of A4 or Letter, not a kit placed on sheets of its own size.
  const options = readOptions();
  ui.downloadOneFile.hidden = format !== "pdf" || options.customPaper !== "" || options.diameter !== "";
  ui.downloadOneFile.textContent = texts.oneFile(texts.counts[count] ?? count);
  ui.downloadKit.textContent = texts.wholeKit(format.toUpperCase(), texts.counts[count] ?? count);
  for (const button of ui.pageDownloads.querySelectorAll("button")) {
    button.disabled = !ready;
    button.textContent = texts.download(`${button.dataset.stem}.${format}`, texts.pages[button.dataset.stem] ?? sheetTitle(button.dataset.stem));
  }
}
