#pragma once

#include <memory>
#include <string>

#include "platform/engine/engine.h"

namespace bench {

/// A run of the game's content at the headless screen size, with the progress in memory and
/// no draw backend: a frame costs its logic and layout only.
std::unique_ptr<platform::Engine> MakeContentEngine();

/// Registers `name`, a scene holding `copies` independent copies of `sceneName`'s objects, each
/// built from the scene's file as a load of that scene builds it.
void RegisterSceneCopies(platform::SceneSystem& scenes, const std::string& name,
                         const std::string& sceneName, int copies);

/// Loads the scene and runs frames until it is the active one.
void LoadAndWait(platform::Engine& engine, const std::string& name);

/// The median over a few batches of the wall time of one frame, in microseconds.
double MedianFrameMicros(platform::Engine& engine, int framesPerBatch);

/// The wall time of the frame that switches to the scene, in microseconds (median of a few
/// loads; each load also destroys the scene before it).
double MedianLoadMicros(platform::Engine& engine, const std::string& name);

inline constexpr float kFrameStep = 1.0f / 60.0f;

}  // namespace bench
