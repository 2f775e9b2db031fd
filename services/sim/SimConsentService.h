#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tervalo {

// Our stand-in for the consent-message service, steered by the "consent" section of services-sim.json.
//
// An update asks whether consent is needed: in the EEA (the file's geography, or a request whose debug
// geography is EEA) the status becomes required unless consent was obtained before; elsewhere not
// required. The form, shown only while the status is required, is a real screen of ours
// (UISimulatedConsentForm) or, with an "answer" other than "ask", answered without showing. The status
// and the purpose-consents string persist in the "consent" member of services-state.json, as the real
// service keeps them in the app's shared preferences. Each request is answered once, on the frame loop
// (SimDeliver), or never when the file says so; every call and answer is in the ServiceJournal.
class SimConsentService {
public:
    static constexpr const char* kService = "consent";
    // The key the purpose-consents string is kept under: one character, 0 or 1, per purpose.
    static constexpr const char* kPurposeConsents = "IABTCF_PurposeConsents";
    enum Status { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

    struct Error {
        int code = 0;
        std::string message;
    };
    using Done = std::function<void(std::optional<Error>)>;

    struct DebugSettings {
        std::vector<std::string> testDeviceHashedIds;
        bool geographyEEA = false;
    };
    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        std::optional<DebugSettings> debug;
    };

    static SimConsentService& Instance();

    void RequestConsentInfoUpdate(const RequestParameters& request, Done done);
    int ConsentStatus();
    // Not required, or obtained.
    bool CanRequestAds();
    // Forgets the stored consent: status unknown, no purpose string.
    void Reset();
    // Shows the form when the status is required; answered when it closes, else at once without error.
    void LoadAndShowConsentFormIfRequired(Done done);
    // What the shared preferences hold under kPurposeConsents; "" when nothing was chosen.
    std::string PurposeConsents();
    // The form is on screen, waiting for the player.
    bool FormOnScreen() const { return formOnScreen_; }

    // The device's network and identifier, as the simulation gives them.
    static bool IsOnline();
    static std::string DeviceId();

    // A fresh run (tests): nothing in memory, no form; the state file is read again on next use.
    void ResetForTests();

private:
    void Load();
    void Save();
    void Choose(const std::string& purposes);

    bool loaded_ = false;
    int status_ = Unknown;
    std::string purposes_;
    int updatesFailed_ = 0;
    int formsFailed_ = 0;
    bool formOnScreen_ = false;
    bool saveFailed_ = false;
};

}  // namespace Tervalo
