#pragma once
#include <string>

namespace atelier {

// The features of one compiled toon program, decided per material as it is drawn. A program holds only
// the work its materials need: a software rasteriser runs both arms of a branch on a uniform for every
// pixel, so one program for every material would pay the normal map, the shadow taps and the whole
// lighting even for an outline hull.
struct ToonVariant {
    enum Bit : unsigned {
        kLit = 1u << 0,
        kWrapped = 1u << 1,
        kNormalMap = 1u << 2,
        kAlphaTest = 1u << 3,
        kPremultiply = 1u << 4,
        kOutline = 1u << 5,
        kShadows = 1u << 6,
        kSoftShadows = 1u << 7,
        kMainTexture = 1u << 8,  // a picture in "_MainTex" (without one the base colour is plain)
        kShadowFade = 1u << 9,   // some of the object lies where shadows fade out with the view distance
        kSpecular = 1u << 10,    // a highlight colour other than black
    };
    static constexpr unsigned kCount = 1u << 11;

    // The bits that change the program: an outline hull only needs its alpha, an unlit one no light or
    // highlight, an unshadowed one no filter.
    static unsigned normalized(unsigned bits);
};

// The vertex and fragment sources of the toon program with `bits` (normalised).
std::string toonVertexSource(unsigned bits);
std::string toonFragmentSource(unsigned bits);

// The depth-only program of the shadow pass.
extern const char* const kShadowDepthVertexSource;
extern const char* const kShadowDepthFragmentSource;

}  // namespace atelier
