#pragma once

#include "platform/scene/resources.h"

namespace korvanta::content {

/// Defines the look of our own adverts, the consent form and the activity spinner.
void defineServiceScreens(Resources& resources);

} // namespace korvanta::content
