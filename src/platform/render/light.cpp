#include "platform/render/light.h"

#include "platform/render/stage.h"
#include "platform/scene/world.h"

namespace korvanta::inline render {

void Light::onEnable() { world().system<Stage>().lights.push_back(this); }

void Light::onDisable() { std::erase(world().system<Stage>().lights, this); }

} // namespace korvanta::inline render
