#pragma once
#include "ads/Module_Ads.h"
#include "screens/IPrivacyConsent.h"

namespace atelier {

// The settings screen's privacy button, answered by the ads service.
class AdsPrivacyConsent : public IPrivacyConsent {
  public:
    explicit AdsPrivacyConsent(Module_Ads& ads) : _ads(ads) {}
    bool M_ShowGDPRButton() override { return _ads.M_ShowGDPRButton(); }
    void M_OpenGDPR() override { _ads.M_OpenGDPR(); }

  private:
    Module_Ads& _ads;
};

}  // namespace atelier
