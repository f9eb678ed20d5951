#pragma once

#include "platform/scene/behaviour.h"

// The loaders of the earlier splash design.
namespace korvanta::shell {

/// Asks about personalised adverts if that was never answered, and opens the menu.
/// No scene places it: a loader of an earlier splash, and the splash now opens the menu itself.
class Loading final : public Behaviour {
public:
    float loadingDelay = 2;
    Ref<Object> GDPR_Popup;

    void OnUserClickAccept() { answer(false); }
    void OnUserClickCancel() { answer(true); }
    void OnUserClickPrivacyPolicy();

private:
    void start() override;
    void CheckForGDPR();
    void answer(bool refused);
};

/// Shows the activity spinner and opens the menu in the background.
/// No scene places it: a loader of an earlier splash, and the splash now opens the menu itself.
class loadmenulevel final : public Behaviour {
    void awake() override;
    void start() override;
};

/// Makes the menu from a template.
/// No scene places it: a loader of an earlier splash, and the splash now opens the menu itself.
class loadmenuscene final : public Behaviour {
public:
    Template menu;

private:
    void start() override { world().instantiate(menu); }
};

/// Opens the menu after two seconds.
/// No scene places it: a loader of an earlier splash, and the splash now opens the menu itself.
class loadnewlevel final : public Behaviour {
    void start() override;
};

} // namespace korvanta::shell
