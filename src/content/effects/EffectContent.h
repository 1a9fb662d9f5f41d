#pragma once

namespace atelier {
class ContentRegistry;
}

namespace atelier::content {

// The feedback effects by the names the game loads them by: the praise words "Effect_Text_1".."3", the
// level-success burst "Effect_Success_UI", the unlock sparkle "Effect_Unlock" and the big-level reward's
// coins "Effect_CoinEffect" (screen effects, drawn with the UI), the cutting sparks "Effect_Scissor" and the
// VIP model's money rain "Effect_VipMoney" (in the world), and their particle pictures.
void registerEffectContent(ContentRegistry& registry);

}  // namespace atelier::content
