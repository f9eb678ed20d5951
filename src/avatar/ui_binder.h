#pragma once

#include "platform/scene/behaviour.h"

namespace korvanta::avatar {

class CharacterCustomization;

/// What every widget of the creator's panels is: bound to a customiser, it shows the worn record's values.
class ICustomizerUI {
public:
    virtual ~ICustomizerUI() = default;
    virtual void InitializeUIElement(CharacterCustomization& customizerScript, class Vestara_UI_Util& parentUI) = 0;
    virtual void RefreshUIElement() = 0;
};

/// Binds the creator's widgets to the model being edited.
class Vestara_UI_Util final : public Behaviour {
public:
    Ref<CharacterCustomization> customizer;
    std::string newname;

    void InitilaizeAgain();
    void Initialize(CharacterCustomization& customizerScript);
    void refreshUI();
    void characterNext();
    void characterPrev();
    void saveCharacter();
    void loadCharacter();
    void setCharacterName(const std::string& newName);
    /// Loads the look saved under that name, or the preset of that name.
    void setandLoadCharacterName(const std::string& newName);

private:
    void onEnable() override { InitilaizeAgain(); }
    List<ICustomizerUI*> widgets() const;
};

} // namespace korvanta::avatar
