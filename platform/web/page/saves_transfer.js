// SPDX-License-Identifier: GPL-3.0-or-later
// "Export saves" and "Import saves": the player's files (the save file, the
// F-keys and the arcade's speed) in one file the player keeps, each inside
// as the game wrote it. The file is a header line, then for each file a line
// with its name and length, its bytes and a line end. An import is checked
// by the game's own readers (app/web_import.cpp) before anything changes.
(function () {
  'use strict';
  const page = Module.gfPage;
  const kFiles = ['gfhike2.sgf', 'fkeys.gf2', 'speed.gf2'];
  const kHeader = 'Goofhike II saves';
  const kExportName = 'gfhike2-saves.gfs';
  const kLargest = 1 << 20;  // a real one is a few kilobytes
  const kNotOurs = "That's no Goofhike II saves file. Export one first, then bring that one back.";

  const Bytes = function (text) { return Uint8Array.from(text, function (ch) { return ch.charCodeAt(0); }); };
  function Pack(files) {
    const parts = [Bytes(kHeader + '\r\n')];
    files.forEach(function (f) { parts.push(Bytes(f.name + ' ' + f.bytes.length + '\r\n'), f.bytes, Bytes('\r\n')); });
    const out = new Uint8Array(parts.reduce(function (n, p) { return n + p.length; }, 0));
    let at = 0;
    parts.forEach(function (p) { out.set(p, at); at += p.length; });
    return out;
  }
  // The files in a packed file, or null when it is not one (cut short,
  // something else entirely, a file named twice or not the game's).
  function Unpack(bytes) {
    let at = 0;
    function Line() {
      const end = bytes.indexOf(13, at);
      if (end < 0 || bytes[end + 1] !== 10 || end - at > 64) return null;
      const line = String.fromCharCode.apply(null, bytes.subarray(at, end));
      at = end + 2;
      return line;
    }
    if (Line() !== kHeader) return null;
    const files = [];
    while (at < bytes.length) {
      const entry = (Line() || '').match(/^(\S+) ([0-9]{1,7})$/);
      if (!entry || !kFiles.includes(entry[1]) || files.some(function (f) { return f.name === entry[1]; })) return null;
      const length = Number(entry[2]);
      if (at + length + 2 > bytes.length || bytes[at + length] !== 13 || bytes[at + length + 1] !== 10) return null;
      files.push({ name: entry[1], bytes: bytes.slice(at, at + length) });
      at += length + 2;
    }
    return files.length ? files : null;
  }
  // What the game would say about a file; empty when it reads it.
  function Complaint(file) {
    Module.gfImporting = { name: file.name, bytes: file.bytes, complaint: '' };
    Module._gf_web_check_import();
    return Module.gfImporting.complaint;
  }

  function Export() {
    return page.WithFiles(function () {
      return kFiles.filter(function (name) { return FS.analyzePath('/saves/' + name).exists; })
        .map(function (name) { return { name: name, bytes: FS.readFile('/saves/' + name) }; });
    }).then(function (files) {
      if (!files.length) {
        page.Say('Nothing to export yet: no saved game, F-keys or arcade speed here.');
        return;
      }
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([Pack(files)], { type: 'application/octet-stream' }));
      link.download = kExportName;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    });
  }

  function Import(chosen) {
    return chosen.arrayBuffer().then(function (buffer) {
      const files = buffer.byteLength <= kLargest ? Unpack(new Uint8Array(buffer)) : null;
      if (!files) { page.Say('Not imported: ' + kNotOurs); return; }
      for (const f of files) {
        const complaint = Complaint(f);
        if (complaint) { page.Say('Not imported, nothing here has changed: ' + complaint); return; }
      }
      if (!window.confirm('Replace the saved games, F-keys and arcade speed in this browser with the ones in ' +
                          chosen.name + ', and start again from the title menu?')) return;
      return page.WithFiles(function () {
        // Each file replaced whole: written beside the old one, then renamed over it.
        files.forEach(function (f) {
          FS.writeFile('/saves/' + f.name + '.new', f.bytes);
          FS.rename('/saves/' + f.name + '.new', '/saves/' + f.name);
        });
      }).then(function () {
        if (page.Storing()) {
          location.reload();  // the game reads its F-keys and speed when it starts
        } else {
          page.Say('Imported, but this browser cannot keep them: they last as long as this tab. ' +
                   'Restore from the menu.', true);
        }
      });
    });
  }

  const exportButton = document.getElementById('export'), importButton = document.getElementById('import');
  const chooser = document.getElementById('import-file');
  if (!exportButton) return;
  exportButton.addEventListener('click', Export);
  document.getElementById('notice-export').addEventListener('click', Export);
  importButton.addEventListener('click', function () { chooser.value = ''; chooser.click(); });
  chooser.addEventListener('change', function () { if (chooser.files.length) Import(chooser.files[0]); });
})();
