// The page's side of the copies of the progress: a copy is downloaded as a file, and a copy to
// load comes from the browser's file picker, read no further than a copy can be and handed to
// the game's checks (bistro_copy_opened) as it is.
Module.bistroCopies = (() => {
  let picker = null;

  function download(name, bytes) {
    try {
      const url = URL.createObjectURL(new Blob([bytes], {type: "application/json"}));
      const link = document.createElement("a");
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      return true;
    } catch (e) {
      return false;
    }
  }

  function handOver(name, size, bytes, error) {
    const nameText = allocateUTF8(name);
    const errorText = allocateUTF8(error);
    const data = Module._malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, data);
    Module._bistro_copy_opened(nameText, size, data, bytes.length, errorText);
    Module._free(data);
    Module._free(errorText);
    Module._free(nameText);
  }

  async function read(file, mostBytes) {
    try {
      const bytes = new Uint8Array(await file.slice(0, mostBytes + 1).arrayBuffer());
      handOver(file.name, file.size, bytes, "");
    } catch (e) {
      handOver(file.name, file.size, new Uint8Array(0), String(e.message || e));
    }
  }

  // Opens the picker; the latest one asked for is the one answered.
  function ask(mostBytes) {
    if (picker) picker.remove();
    picker = document.createElement("input");
    picker.type = "file";
    picker.accept = ".json,application/json";
    picker.style.display = "none";
    const asked = picker;
    picker.addEventListener("change", () => {
      if (asked === picker && asked.files.length > 0) read(asked.files[0], mostBytes);
    });
    document.body.appendChild(picker);
    picker.click();
  }

  return {download, ask};
})();
