#pragma once

namespace atelier {

// The privacy-consent side of the ads service, as the settings screen uses it. Module_Ads implements it;
// without it the settings screen shows no privacy button.
class IPrivacyConsent {
  public:
    virtual ~IPrivacyConsent() = default;
    // Whether the player's region needs the privacy button.
    virtual bool M_ShowGDPRButton() = 0;
    // Opens the consent dialogue.
    virtual void M_OpenGDPR() = 0;
};

}  // namespace atelier
