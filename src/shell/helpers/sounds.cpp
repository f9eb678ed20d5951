/*
 * Switches a sound object by saved preferences, plays clips for buttons, and paints a clip's
 * waveform into a sprite.
 */
#include "shell/helpers/sounds.h"

#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "shell/keys.h"

namespace korvanta::shell {

// Only the exact text "False" means off; an empty value counts as on.
bool SoundCheckkkss::isSoundOff() const { return prefs().getString(keys::soundStatus) == "False"; }

void SoundCheckkkss::onEnable() {
    if (SoundGmObj && isSoundOff()) SoundGmObj->setActive(false);
}

void SoundCheckkkss::lateUpdate() {
    // Set anew each frame, so a change made elsewhere to this object's active state does not last.
    if (SoundGmObj) SoundGmObj->setActive(!isSoundOff() && prefs().getInt(keys::bikeSoundPaused) == 0);
}

void ButtonSound::MakeSound(int index) {
    Source->clip = Clips[index];
    Source->play();
}

TexturePtr ButtonSound::PaintWaveformSpectrum(const AudioClip& clip, int width, int height, Color color) {
    const std::size_t count = clip.samples().size();
    // The added 1 keeps the step above zero. With 1000 samples and a width of 100 it is 11, so
    // columns from 91 on lie past the end and count as silent.
    const std::size_t step = count / static_cast<std::size_t>(std::max(width, 1)) + 1;
    Bitmap picture({width, height}, toRgba8(colors::black));
    for (int x = 0; x < width; ++x) {
        const std::size_t sample = static_cast<std::size_t>(x) * step;
        const float loudness = sample < count ? std::abs(clip.at(sample)) : 0;
        // Bars grow both ways from the middle: loudness 0.4 at height 100 reaches 30 pixels each
        // way. Silence still paints the middle pixel.
        for (int y = 0; static_cast<float>(y) <= 0.75f * static_cast<float>(height) * loudness; ++y)
            picture.at(x, height / 2 + y) = picture.at(x, height / 2 - y) = toRgba8(color);
    }
    sp->sprite = st = {std::make_shared<Texture>(Texture{std::move(picture), TextureWrap::Clamp})};
    return st.texture;
}

} // namespace korvanta::shell
