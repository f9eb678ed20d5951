/*
 * Asks the player about personalised adverts with a form of the game's own and keeps the answer on
 * disk through LocalHost. update() derives the status from the settings and the stored answer, so
 * it has to come before showFormIfRequired(), which shows nothing while the status is Unknown.
 * Callers waiting for the form are collected and answered together.
 */
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/services/house_screens.h"
#include "platform/services/local_providers.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"

namespace korvanta::services {

namespace {

/// Asks once, unless the setting "consent_required" is false, and keeps the answer.
class LocalConsent final : public ConsentService {
public:
    explicit LocalConsent(LocalHost& shared) : host(shared), outside(shared.world().host()) {}

    void update(const ConsentRequest& request, Completion done) override {
        const Error error = host.attempt("consent.update");
        if (!error) {
            const bool applies = request.pretendInEea || outside.settings["consent_required"].asBool(true);
            const ConsentStatus asked = host.consentAnswer() ? ConsentStatus::Obtained : ConsentStatus::Required;
            current = applies ? asked : ConsentStatus::NotRequired;
        }
        host.answer(done, error);
    }

    ConsentStatus status() const override { return current; }
    // Relies on the order of ConsentStatus: Required and Obtained come last, so the form can be
    // opened again after an answer.
    bool isFormAvailable() const override { return current >= ConsentStatus::Required; }
    void loadForm(Completion done) override { host.answer(done, host.attempt("consent.form")); }

    void showForm(Completion dismissed) override {
        waiting.push_back(std::move(dismissed));
        // With more than one waiting, a form is already up and its answer will serve this caller
        // too.
        if (waiting.size() > 1) return;
        Object& form = host.present(screens::consentForm);
        form.get<ConsentForm>()->whenAnswered = [this](bool personalised) { keep(personalised); };
        form.setActive(true);
    }

    void showFormIfRequired(Completion done) override {
        if (current != ConsentStatus::Required) return host.answer(done, {});
        if (const Error error = host.attempt("consent.form")) return host.answer(done, error);
        showForm(std::move(done));
    }

    std::optional<bool> personalised() const override { return host.consentAnswer(); }

    void setPersonalised(bool allowed) override {
        // An absent answer equals neither true nor false, so a first choice is written even when
        // it is false.
        if (host.consentAnswer() == allowed) return;
        if (!host.keepConsentAnswer(allowed)) log::problem("cannot save the choice of personalised adverts");
    }

private:
    void keep(bool personalised) {
        // Set even if the write below fails; a later update() reads the disk again and can return
        // the status to Required.
        current = ConsentStatus::Obtained;
        if (!host.keepConsentAnswer(personalised))
            log::problem("cannot save the consent answer; it will be asked for again");
        // Emptying the list lets the next showForm() make a new form.
        for (const Completion& done : std::exchange(waiting, {})) host.answer(done, {});
    }

    LocalHost& host;
    const Host& outside;
    ConsentStatus current = ConsentStatus::Unknown;
    std::vector<Completion> waiting;
};

} // namespace

std::unique_ptr<ConsentService> makeLocalConsent(LocalHost& host) { return std::make_unique<LocalConsent>(host); }

} // namespace korvanta::services
