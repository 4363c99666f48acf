/*
 * Adds a Privacy group to the debug options, with switches and readouts for the simulated location
 * and the consent state. Nothing is stored here: the values live in the backend simulation and in
 * the consent controller, which each callback looks up when it runs.
 */
#include "backend/api/simulation.h"
#include "online/gdpr_consent_controller.h"
#include "shell/debug/debug_options.h"

// The location service and the user's answer, which testers cannot otherwise reach from a desk.
namespace {

using Kind = DebugOption::Kind;
constexpr const char* kCategory = "Privacy";

const char* InEUName(GDPRConsentController::InEUStatus status) {
    switch (status) {
        case GDPRConsentController::InEUStatus::kInEU: return "In the EU";
        case GDPRConsentController::InEUStatus::kNotInEU: return "Outside the EU";
        default: return "Unknown";
    }
}

const char* ConsentName(std::optional<GDPRConsentController::ConsentStatus> status) {
    // No value means that no answer is known, which differs from kNotRequired, handled by the
    // default below.
    if (!status) return "Unknown";
    switch (*status) {
        case GDPRConsentController::ConsentStatus::kGiven: return "Given";
        case GDPRConsentController::ConsentStatus::kNotGiven: return "Refused";
        default: return "Not required";
    }
}

// "Located In EU" reads and writes the simulation, while "Location" shows what the consent
// controller holds, so the two come from different places and need not agree.
const DebugOptions::Registration kPrivacyOptions({
    {.category = kCategory,
     .name = "Located In EU",
     .kind = Kind::Toggle,
     .isOn = [] { return Tolvane::Native::tolvaneSimulation_isLocatedInEU() != 0; },
     .setOn = [](bool on) { Tolvane::Native::tolvaneSimulation_setLocatedInEU(on); }},
    {.category = kCategory,
     .name = "Forget Consent",
     .press =
         [] {
             if (auto* consent = GDPRConsentController::Instance()) consent->ForgetAndLookUpAgain();
         }},
    {.category = kCategory,
     .name = "Allow Consent Prompt",
     .kind = Kind::Toggle,
     .isOn =
         [] {
             const auto* consent = GDPRConsentController::Instance();
             // Without a controller the toggle reads as off, and switching it on has no effect.
             return consent && consent->GDPRPromptAllowed();
         },
     .setOn =
         [](bool on) {
             if (auto* consent = GDPRConsentController::Instance())
                 consent->SetGDPRPromptAllowed(on);
         }},
    {.category = kCategory,
     .name = "Location",
     .kind = Kind::Readout,
     .read =
         [] {
             const auto* consent = GDPRConsentController::Instance();
             // A missing controller reads the same as a location not yet known.
             return std::string(
                 InEUName(consent ? consent->InEU() : GDPRConsentController::InEUStatus::kUnknown));
         }},
    {.category = kCategory,
     .name = "Consent",
     .kind = Kind::Readout,
     .read =
         [] {
             const auto* consent = GDPRConsentController::Instance();
             // A missing controller gives an empty status, shown as "Unknown" like an unanswered
             // question.
             return std::string(
                 ConsentName(consent ? consent->CurrentConsentStatus() : std::nullopt));
         }},
});

}  // namespace
