// The game's voices through Web Audio. Every clip of content/sounds is decoded before the
// start. Browsers let a page sound only after a touch or a click: until then a voice is silent
// but keeps time (it finishes once its clip's length has passed), and the first touch starts
// the looping ones aloud.
Module.bistroAudio = (() => {
  let context = null;
  const clips = new Map();   // content path → AudioBuffer
  const voices = new Map();  // id → {clip, volume, loop, ends, source, gain}
  let nextVoice = 1;

  async function load() {
    context = new AudioContext();
    const jobs = [];
    for (const name of FS.readdir("/content/sounds")) {
      if (name === "." || name === "..") continue;
      const bytes = FS.readFile("/content/sounds/" + name);
      jobs.push(context.decodeAudioData(bytes.slice().buffer).then(
          (buffer) => clips.set("sounds/" + name, buffer)));
    }
    await Promise.all(jobs.map(Module.bistroDecoding));
    const unlock = () => {
      if (context.state === "running") return;
      context.resume().then(() => {
        for (const voice of voices.values()) if (voice.loop && !voice.source) sound(voice);
      });
    };
    for (const event of ["pointerdown", "touchend", "keydown"]) {
      document.addEventListener(event, unlock, {capture: true});
    }
  }

  function sound(voice) {
    voice.gain = context.createGain();
    voice.gain.gain.value = voice.volume;
    voice.gain.connect(context.destination);
    voice.source = context.createBufferSource();
    voice.source.buffer = clips.get(voice.clip);
    voice.source.loop = voice.loop;
    voice.source.connect(voice.gain);
    voice.source.start();
  }

  function play(clip, volume, loop) {
    const buffer = clips.get(clip);
    if (!buffer) {
      console.warn("no sound clip " + clip);
      return 0;
    }
    const voice = {clip, volume, loop, ends: performance.now() + buffer.duration * 1000};
    if (context.state === "running") sound(voice);
    const id = nextVoice++;
    voices.set(id, voice);
    return id;
  }

  function stop(id) {
    const voice = voices.get(id);
    if (voice && voice.source) voice.source.stop();
    voices.delete(id);
  }

  function setVolume(id, volume) {
    const voice = voices.get(id);
    if (!voice) return;
    voice.volume = volume;
    if (voice.gain) voice.gain.gain.value = volume;
  }

  function isPlaying(id) {
    const voice = voices.get(id);
    if (!voice) return false;
    if (voice.loop || performance.now() < voice.ends) return true;
    voices.delete(id);
    return false;
  }

  return {load, play, stop, setVolume, isPlaying};
})();
