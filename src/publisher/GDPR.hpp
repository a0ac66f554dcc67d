// Data-protection consent on the consent screen: once the second stack is initialised it asks the
// IP-geolocation service where the device is and shows the consent panel to players in the listed
// countries who have not accepted; everyone else passes straight on to the continuation.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.hpp"
#include "platform/WebRequest.hpp"

class GDPR : public Component {
public:
    static constexpr std::string_view kTypeName = "GDPR";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    // Stored as is, without the publisher prefix: 1 accepted; 0 asked or refused; absent never asked,
    // not a target, or the last check failed.
    static constexpr std::string_view gdpr_Key = "gdpr_accept";
    // Matched exactly (upper case, as the service answers).
    static constexpr std::array<std::string_view, 31> _euCountryList = {
        "IS", "IE", "IT", "EE", "AT", "NL", "CY", "GR", "HR", "SE", "ES", "SK", "SI", "CZ", "DK", "DE",
        "NO", "HU", "FI", "FR", "BG", "BE", "PL", "PT", "MT", "LV", "LT", "LI", "RO", "LU", "GB"};

    GDPR();

    // The geolocation address (from the settings) and the request's limits.
    std::string CheckIpUrl;
    WebRequest::Options requestOptions;

    // Set in the scene.
    bool useForAll = false;
    GameObject* GDPR_Panel = nullptr;
    GameObject* GDPR_RefuseButton = nullptr;
    CallList acceptEvent;  // the continuation after acceptance or a pass-through
    CallList refuseEvent;  // what a refusal does; none: the consent scene reloads
    // False for a canvas made only so the player can change an earlier answer: it asks nobody where the
    // device is.
    bool checksOnStart = true;

    static bool Accepted();
    static bool IsTarget(std::string_view countryCode, bool useForAll);

    void Start() override;
    void Fields(FieldVisitor& f) override;

    void Accept();
    void Refuse();
    void OpenPrivacy();
    void ShowGDPR();
    void ShowGDPRWithRefuse();

    void InitializeTarget();
    void InitializeNonTarget();
    void InitializeAcceptedTarget();
    void InitializeNetworkErrorTarget();

private:
    Sequence Check();
    static void Store(int value);
    static void Forget();

    std::unique_ptr<WebRequest> request_;
};
