#!/usr/bin/env python3
"""Packs a module of the web page into one script: em++'s loader and its
WebAssembly, the WebAssembly compressed inside the script.

A page opened from disk may load scripts beside it but not fetch other files,
so the WebAssembly travels inside the script, as text. Base64 text of the
plain WebAssembly compresses poorly on the wire (its bytes no longer line
up with what the compressor sees); so the WebAssembly is gzip-compressed
first and the script carries the Base64 of that, which a server's or the
disk's own compression cannot shrink much further: on the wire and on disk
the script is about as large as the compressed WebAssembly. The browser
inflates it with its own DecompressionStream when the module is first made.

The script defines FACTORY (as em++'s MODULARIZE script would): a function
of the module's settings that returns a promise of the module. Beside it:

  FACTORY.compile()  a promise of the compiled WebAssembly.Module (made once;
                     a module can be handed to a worker with postMessage)
  FACTORY.script     the text of a script that defines FACTORY the same way,
                     for a worker made from a Blob (a page opened from disk
                     can make none from a file); there FACTORY takes the
                     compiled module as {wasmModule}.

    pack_web_module.py LOADER.js MODULE.wasm FACTORY OUTPUT.js
"""
import base64
import gzip
import sys

# Wraps the loader: everything inside one function, so that its text is the
# worker's script too.
TEMPLATE = """// The kit's code compiled to WebAssembly with its loader (em++), packed by
// tools/pack_web_module.py: the WebAssembly gzip-compressed and Base64-encoded.
var {factory} = (function () {{
function packedModule() {{
{loader}
var makeModule = {factory};
var packed = "{packed}";
var compiled = null;
// The WebAssembly inflated and compiled once.
function compile() {{
  if (!compiled) {{
    var text = atob(packed);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    var inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
    // Compiled as it is inflated where the browser can.
    var response = new Response(inflated, {{ headers: {{ "Content-Type": "application/wasm" }} }});
    compiled = WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(response)
      : response.arrayBuffer().then(function (buffer) {{ return WebAssembly.compile(buffer); }});
  }}
  return compiled;
}}
// The module's settings as em++'s loader takes them, with the WebAssembly
// instantiated from the compiled module.
function create(settings) {{
  settings = settings || {{}};
  var wasmModule = settings.wasmModule;
  return (wasmModule ? Promise.resolve(wasmModule) : compile()).then(function (module) {{
    var own = Object.assign({{}}, settings);
    delete own.wasmModule;
    own.instantiateWasm = function (imports, receive) {{
      WebAssembly.instantiate(module, imports).then(function (instance) {{ receive(instance, module); }});
      return {{}};
    }};
    return makeModule(own);
  }});
}}
create.compile = compile;
return create;
}}
var create = packedModule();
// A page starts inflating and compiling the WebAssembly at once, while it
// reads its other scripts.
if (typeof document !== "undefined") create.compile();
create.script = "var {factory} = (" + packedModule.toString() + ")();";
return create;
}})();
"""


def main():
    loader_path, wasm_path, factory, output = sys.argv[1:5]
    with open(loader_path, encoding="utf-8") as file:
        loader = file.read()
    with open(wasm_path, "rb") as file:
        wasm = file.read()
    # mtime 0: the same WebAssembly packs to the same script.
    packed = base64.b64encode(gzip.compress(wasm, compresslevel=9, mtime=0)).decode("ascii")
    with open(output, "w", encoding="utf-8") as file:
        file.write(TEMPLATE.format(factory=factory, loader=loader, packed=packed))


if __name__ == "__main__":
    main()
