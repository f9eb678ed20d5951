/*
 * Connects the creator's widgets to the model being edited and passes panel actions on to it.
 * Initialize binds each widget below this object to one customizer, and refreshUI later has them
 * show its values again. Loading and naming first take the manager's selected character anew,
 * while saving uses the customizer already held.
 */
#include "avatar/ui_binder.h"

#include "avatar/character_customization.h"
#include "avatar/creator_manager.h"

namespace korvanta::avatar {

void Vestara_UI_Util::InitilaizeAgain() {
    const auto manager = characterCustomizationManager::instance;
    if (!manager) return;
    manager->ccUIUtil = *this;
    customizer = manager->SelectedCharacter;
}

// Gathered afresh on each call, hidden panels included. A widget that is added while Initialize
// walks the list is not visited in that pass.
List<ICustomizerUI*> Vestara_UI_Util::widgets() const {
    List<ICustomizerUI*> found;
    for (const Ref<Component>& part : object().getAllInChildren<Component>(Search::IncludeInactive))
        if (auto* widget = dynamic_cast<ICustomizerUI*>(part.get())) found.push_back(widget);
    return found;
}

void Vestara_UI_Util::Initialize(CharacterCustomization& customizerScript) {
    customizer = customizerScript;
    for (ICustomizerUI* widget : widgets()) widget->InitializeUIElement(customizerScript, *this);
}

void Vestara_UI_Util::refreshUI() {
    for (ICustomizerUI* widget : widgets()) widget->RefreshUIElement();
}

void Vestara_UI_Util::characterNext() {
    if (Vestara_UI_Manager::instance) Vestara_UI_Manager::instance->characterNext();
}

void Vestara_UI_Util::characterPrev() {
    if (Vestara_UI_Manager::instance) Vestara_UI_Manager::instance->characterPrev();
}

void Vestara_UI_Util::saveCharacter() {
    if (customizer) customizer->SaveToJSON();
}

void Vestara_UI_Util::loadCharacter() {
    InitilaizeAgain();
    if (customizer) customizer->LoadFromJSON();
}

void Vestara_UI_Util::setCharacterName(const std::string& newName) {
    InitilaizeAgain();
    if (customizer) customizer->setCharacterName(newName);
}

// The name is set at once but the load runs a moment later, through loadCharacter, which by then
// takes the manager's SelectedCharacter.
void Vestara_UI_Util::setandLoadCharacterName(const std::string& newName) {
    if (const auto manager = characterCustomizationManager::instance) customizer = manager->customizer;
    newname = newName;
    if (customizer) customizer->setCharacterName(newName);
    callAfter("Delay", 0.01f, &Vestara_UI_Util::loadCharacter);
}

} // namespace korvanta::avatar
