#pragma once

#include "platform/audio/audio_source.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"

namespace korvanta::ui {
class Image;
}

namespace korvanta::shell {

/// Keeps a sound object off while sound is switched off or the motorbike's is paused.
/// No scene places it: nothing writes the keys that it reads, so it would leave every sound on.
class SoundCheckkkss final : public Behaviour {
public:
    Ref<Object> SoundGmObj; ///< May be empty.

private:
    void onEnable() override;
    void lateUpdate() override;
    bool isSoundOff() const;
};

/// Plays one of a list of clips.
class ButtonSound final : public Behaviour {
public:
    Ref<AudioSource> Source;
    List<AudioClipPtr> Clips;
    Ref<ui::Image> sp;
    Sprite st; ///< The last waveform painted.

    void MakeSound(int index);
    /// Paints the clip's waveform on black and shows it in `sp`. Bars that are too tall end at the edge.
    TexturePtr PaintWaveformSpectrum(const AudioClip& clip, int width, int height, Color color);
};

} // namespace korvanta::shell
