#pragma once

#include "platform/scene/behaviour.h"
#include "platform/services/advert_service.h"

namespace korvanta::shell {

/// Starts the install attribution and reports what adverts earn. It lasts for the whole run.
class MyAttributionScript final : public Behaviour {
public:
    static inline Ref<MyAttributionScript> Instance;

    std::string AttributionDevKey, ItunesID;
    bool isDebugMode = false, isChildDirected = false;
    bool AttributionInit_Sent = false;

    /// Dropped until the service has been started.
    void trackAdRevenue(const services::AdvertValue& value);

private:
    void onEnable() override;
    void start() override;
    void initAttribution();
};

} // namespace korvanta::shell
