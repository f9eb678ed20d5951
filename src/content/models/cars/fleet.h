#pragma once

#include "content/models/cars/car_builder.h"

namespace korvanta::content {

/// How many vehicles the game numbers, the motorbike among them.
inline constexpr int fleetSize = 32;
/// The number of the motorbike, which is not a car and is built on its own.
inline constexpr int motorbikeNumber = 25;
/// The garage sells the first ten.
inline constexpr int garageCars = 10;

/// The vehicle of that number; the motorbike's entry has no title and no shape of its own.
const CarSpec& fleetSpec(int number);
/// The template of the car of that number, named by it; the motorbike's is empty.
Template fleetTemplate(int number);
/// Whether that number is a car with four or more wheels.
bool isCar(int number);

} // namespace korvanta::content
