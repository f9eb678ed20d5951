#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace korvanta::services {

enum class BannerSize { Standard, MediumRectangle, Adaptive };
enum class BannerPosition { TopLeft, TopRight, BottomLeft, BottomCenter };
enum class AdvertFormat { Interstitial, AppOpen, Rewarded };

/// What one showing earned.
struct AdvertValue {
    std::int64_t micros = 0;
    std::string currency;
};

/// What happens to an advert. Any may be left empty. Like every answer of a service they may come on another thread.
struct AdvertEvents {
    std::function<void()> loaded, loadFailed;
    std::function<void()> opened, closed, failedToShow;
    std::function<void()> impression, click;
    std::function<void(AdvertValue)> paid;
};

/// A strip of the screen. It is hidden until shown, and goes with this object.
class Banner {
public:
    virtual ~Banner() = default;
    virtual void load() = 0;
    virtual void show(BannerPosition position) = 0;
    virtual void hide() = 0;
};

/// A loaded advert that covers the game once. Letting go of it does not close it.
class FullScreenAdvert {
public:
    virtual ~FullScreenAdvert() = default;
    virtual bool canShow() const = 0;
    /// `earned` is called, before `closed`, for a rewarded advert that was watched to its end.
    virtual void show(AdvertEvents events, std::function<void()> earned = {}) = 0;
};

using FullScreenAdvertPtr = std::shared_ptr<FullScreenAdvert>;

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void initialise(std::function<void()> done) = 0;
    virtual std::shared_ptr<Banner> createBanner(const std::string& unit, BannerSize size, AdvertEvents events) = 0;
    /// Answers with null when there is no advert.
    virtual void load(const std::string& unit, AdvertFormat format, std::function<void(FullScreenAdvertPtr)> done) = 0;
};

} // namespace korvanta::services
