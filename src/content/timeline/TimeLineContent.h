#pragma once

namespace atelier {
class ContentRegistry;
}

namespace atelier::content {

// The cutting timelines of every garment ("Clothes_TimeLine_Avatar_" + n and "Clothes_TimeLine_Camera_" +
// n, made from the garment's cut lines) and the free scissors "Scissor_1".
void registerTimeLineContent(ContentRegistry& registry);

}  // namespace atelier::content
