#pragma once

namespace korvanta::inline scene {
class Scene;
}

namespace korvanta::content {

/// Sixteen courses across rooftops for the chosen car, picked on arrival. Reached with `--scene rooftop`.
void buildRooftop(Scene& scene);
/// The chosen car on an endless road that is laid ahead of it, faster while a finger is down. Reached with
/// `--scene runner`.
void buildRunner(Scene& scene);

} // namespace korvanta::content
