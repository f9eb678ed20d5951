#include "content/sounds/car_radio.h"

#include "content/screens/theme.h"
#include "content/sounds/radio_tunes.h"
#include "vehicles/radio/radio_manager.h"

namespace korvanta::content {

using vehicles::radiomanager;

radiomanager& buildRadio(Object& holder) {
    auto& source = holder.add<AudioSource>();
    // A station runs past its end only in slow motion, whose timer waits longer; it goes on from its start then.
    source.loop = true;
    source.volume = 1;
    auto& radio = holder.add<radiomanager>();
    radio.radio = source;
    radio.radiosound_number = sounds::radioTunes();
    radio.car_alram = sounds::carAlarm();
    // A station takes a few tenths of a second to make: done meanwhile, the first play or change need not wait.
    radio.keepReady(radio.storedStation());
    return radio;
}

ui::Widget<ui::Button> radioButton(ui::Parent parent, radiomanager& radio) {
    const auto button = ui::roundButton(parent, icons::radio, "Radio", 72)
                            .caption("Radio")
                            .key(Key::N)
                            .onClick(radio, &radiomanager::radioset);
    radio.radio_button = button;
    radio.child = button.object().child(0);
    return button;
}

} // namespace korvanta::content
