/*
 * Counts burgers and greens as they touch the trigger and swaps the visible body when the count
 * crosses certain values. The trigger handler only raises the death flag; the next update consumes
 * it and hides every body.
 */
#include "parking/eating_game.h"

#include "platform/core/log.h"
#include "platform/physics/collider.h"

#include <fmt/format.h>

namespace korvanta::parking {

void sizein::showAlone(int size) {
    // The bodies that the scene gave, as far as they go.
    for (int body = 0; body < ch.count(); ++body) ch[body]->setActive(body == size);
}

void sizein::onTriggerEnter(Collider& other) {
    int& eaten = i;
    if (other.hasTag(burgerTag)) {
        if (eaten >= 4) {
            death = true;
            log::debug("levelfail");
            log::debug(fmt::format("i{}", eaten));
        } else {
            ++eaten;
        }
        // Growing, the body changes at 2 and 4; shrinking, it changes back at 3 and 2.
        if (eaten == 2) showAlone(1);
        if (eaten == 4) showAlone(2);
        log::debug("player");
    } else if (other.hasTag(vegTag)) {
        if (eaten >= 1) {
            --eaten;
            if (eaten == 2) showAlone(0);
            if (eaten == 3) showAlone(1);
        }
        log::debug("player");
    }
}

void sizein::update() {
    if (!std::exchange(death, false)) return;
    showAlone(-1);
}

} // namespace korvanta::parking
