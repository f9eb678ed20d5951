#pragma once

#include "platform/core/list.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace korvanta::content {

/// The people who walk the city's paths, tagged "WalkingAi": five men, "Boy1" to "Boy5", and three women, "Girl1"
/// to "Girl3", each in clothes of their own, who fight back when struck and jump out of the way of a fast car.
const List<Template>& pathPedestrians();
/// The pedestrian of the missions that send people against the hero, tagged "WalkingAi2".
const Template& missionPedestrian();
/// The street fighters who roam the navigation mesh, tagged "Human".
const List<Template>& streetFighters();
/// The flash and sparks of a blow that lands.
const Template& hitSparkTemplate();

/// The physics layer of the pedestrians' sense of what comes near them, which feels only the hero and vehicles.
inline constexpr int senseLayer = 14;
/// Keeps the senses from feeling the city, one another and the paths' points.
void fitSenses(World& world);

/// Hit points of each, in the hero's blows of 5.
inline constexpr int pedestrianHp = 50, fighterHp = 80, heroHp = 100;

} // namespace korvanta::content
