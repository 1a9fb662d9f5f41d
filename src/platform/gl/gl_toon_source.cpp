/*
 * Builds the GLSL text of the toon programs and holds the two fixed sources of the shadow depth
 * pass. A toon source is a version line, a block of 0 or 1 defines made from the variant bits, and
 * a constant body whose #if blocks keep only the chosen work. Both source functions normalise the
 * bits themselves, so the two stages of a program given the same bits agree on SHADOWS, on which
 * their shared varyings depend. Bits with the same normalised value give the same text.
 */
#include "platform/gl/gl_toon_source.h"

namespace atelier {
namespace {

constexpr const char* kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform float uOutlinePixels;
uniform vec2 uViewportSize;
out vec3 vWorld;
#if SHADOWS
// Where the surface lies in the light's depth picture, and the normal turned into the map's coordinates
// and scaled to the bias offset: the first is an affine function of the world position and the second a
// linear one of the normal, so they interpolate exactly as the position and the normal do, and a pixel only
// adds the two (the normal's length put right) instead of placing its point in the map.
uniform mat4 uWorldToShadow;
uniform mat3 uNormalToShadow;
out vec3 vShadowCoord;
out vec3 vShadowNormal;
#endif
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vec4 clip = uViewProj * world;
#if OUTLINE
    if (uOutlinePixels > 0.0) {
        // Push the hull out by a constant number of pixels, along the normal as it lies on screen: the
        // projected normal's direction in pixels (perspective included), so the band is as wide on the
        // sides of the view as in its middle and along a slanted edge as along a straight one.
        vec4 clipNormal = uViewProj * vec4(normal, 0.0);
        vec2 screenNormal = (clipNormal.xy * clip.w - clip.xy * clipNormal.w) * uViewportSize;
        float len = length(screenNormal);
        if (len > 1e-8 && clip.w > 0.0)
            clip.xy += screenNormal / len * uOutlinePixels * 2.0 / uViewportSize * clip.w;
    }
#endif
    vWorld = world.xyz;
#if SHADOWS
    vShadowCoord = (uWorldToShadow * world).xyz;
    vShadowNormal = uNormalToShadow * normal;
#endif
    vNormal = normal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = clip;
}
)";

// Everything after the feature switches; each switch is a preprocessor value of 0 or 1.
constexpr const char* kFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
#if SHADOWS
in vec3 vShadowCoord;
in vec3 vShadowNormal;
#endif
out vec4 fragColor;

uniform vec4 uBaseColor;   // the material's two colours multiplied
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec3 uLitColor;    // the lit and the shaded colour of the ramp, each times the light's colour
uniform vec3 uShadeColor;
// Each soft step as its lower edge and one over its width, worked out once per material or frame:
// step(e, x) = smoothstep(e.x, e.x + 1 / e.y, x).
uniform vec2 uRampStep;
uniform vec2 uShadowEdgeStep;
uniform vec2 uRimStep;
uniform vec2 uShadowFadeStep;
uniform vec3 uSpecularColor;  // times the light's colour
uniform float uSpecularPower;   // exp2 of the glossiness scaled
uniform vec3 uEmission;
uniform vec3 uRimColor;   // colour times strength
uniform sampler2D _BumpMap;
uniform float _BumpScale;
uniform float _Cutoff;
uniform vec4 uOutlineColor;

uniform vec3 uCameraPos;
uniform vec3 uTowardLight;

uniform sampler2DShadow uShadowMap;
uniform vec4 uViewDepth;         // the world-to-camera row that gives the view distance
uniform float uShadowStrength;
uniform float uShadowTap;       // the soft filter's tap offset in shadow-map coordinates

float softStep(vec2 e, float x) {
    float t = clamp((x - e.x) * e.y, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

#if SHADOWS
// `facing` turns the normal round for a back face.
float shadowAt(vec3 world, float facing) {
    // Offset along the normal by about a texel: no acne, no floating shadows.
    vec3 s = vShadowCoord + vShadowNormal * (inversesqrt(dot(vNormal, vNormal)) * facing);
    if (s.x < 0.0 || s.x > 1.0 || s.y < 0.0 || s.y > 1.0 || s.z > 1.0) return 1.0;
    float lit;
#if SOFT_SHADOWS
    // Four bilinear compares, each already a 2 x 2 filter: a soft edge for little work.
    float r = uShadowTap;
    lit = texture(uShadowMap, vec3(s.xy + vec2(-r, -r), s.z));
    lit += texture(uShadowMap, vec3(s.xy + vec2(r, -r), s.z));
    lit += texture(uShadowMap, vec3(s.xy + vec2(-r, r), s.z));
    lit += texture(uShadowMap, vec3(s.xy + vec2(r, r), s.z));
    lit *= 0.25;
#else
    lit = texture(uShadowMap, s);
#endif
#if SHADOW_FADE
    float viewDistance = dot(uViewDepth.xyz, world) + uViewDepth.w;
    lit = mix(lit, 1.0, softStep(uShadowFadeStep, viewDistance));
#endif
    return lit;
}
#endif

void main() {
#if MAIN_TEXTURE
    vec4 albedo = uBaseColor * vColor * texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw);
#else
    vec4 albedo = uBaseColor * vColor;
#endif
#if ALPHA_TEST
    if (albedo.a < _Cutoff) discard;
#endif
#if OUTLINE
    float a = uOutlineColor.a * albedo.a;
#if PREMULTIPLY
    fragColor = vec4(uOutlineColor.rgb * a, a);
#else
    fragColor = vec4(uOutlineColor.rgb, a);
#endif
#else
    vec3 color;
#if LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toCamera = normalize(uCameraPos - vWorld);
#if NORMAL_MAP
    {
        // Tangent frame from screen-space derivatives: no tangents needed, skinned meshes included.
        vec3 dp1 = dFdx(vWorld);
        vec3 dp2 = dFdy(vWorld);
        vec2 duv1 = dFdx(vUv);
        vec2 duv2 = dFdy(vUv);
        vec3 dp2perp = cross(dp2, n);
        vec3 dp1perp = cross(n, dp1);
        vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
        vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
        // The frame assumes cross(dFdx, dFdy) points along the normal; in our left-handed world it points
        // away from the camera, so turn the frame round when it disagrees with the normal.
        float handed = dot(cross(dp1, dp2), n) < 0.0 ? -1.0 : 1.0;
        float invmax = handed * inversesqrt(max(dot(t, t), dot(b, b)) + 1e-20);
        vec3 m = texture(_BumpMap, vUv * _MainTex_ST.xy + _MainTex_ST.zw).xyz * 2.0 - 1.0;
        m.xy *= _BumpScale;
        vec3 mapped = normalize(t * invmax * m.x + b * invmax * m.y + n * m.z);
        if (dot(mapped, mapped) > 0.0) n = mapped;
    }
#endif
    vec3 l = uTowardLight;
    float ndl = dot(n, l);
#if WRAPPED
    ndl = ndl * 0.5 + 0.5;
#endif
    float ramp = softStep(uRampStep, ndl);
#if SHADOWS
    {
        float lit = shadowAt(vWorld, gl_FrontFacing ? 1.0 : -1.0);
        // The shadow edge is softened like a second ramp.
        lit = softStep(uShadowEdgeStep, lit);
        ramp *= mix(1.0, lit, uShadowStrength);
    }
#endif
    vec3 rampColor = mix(uShadeColor, uLitColor, ramp);
    // A gentle fall-off inside the lit band keeps round shapes reading as round under a front light.
    float soft = mix(0.86, 1.0, clamp(dot(n, l), 0.0, 1.0));
    color = albedo.rgb * rampColor * mix(1.0, soft, ramp);

#if SPECULAR
    vec3 h = normalize(l + toCamera);
    float ndh = max(dot(n, h), 0.0);
    float specular = pow(ndh, uSpecularPower);
    specular = smoothstep(0.45, 0.55, specular) * ramp;
    color += uSpecularColor * specular;
#endif

    float rim = 1.0 - max(dot(n, toCamera), 0.0);
    rim = softStep(uRimStep, rim);
    color += uRimColor * (rim * mix(0.4, 1.0, ramp));
#else
    color = albedo.rgb;
#endif
    color += uEmission;
    float alpha = albedo.a;
#if PREMULTIPLY
    color *= alpha;
#endif
    fragColor = vec4(color, alpha);
#endif
}
)";

// Gives one whole line, such as "#define LIT 1" with its line break. A cleared bit still gets a
// define, with 0, because the bodies test with #if and GLSL does not read an undefined name there
// as 0. The line break is needed: a directive runs to the end of its line.
std::string define(const char* name, unsigned bits, unsigned bit) {
    return std::string("#define ") + name + ((bits & bit) ? " 1\n" : " 0\n");
}

}  // namespace

// Reads the position from location 0, as the toon vertex body does, and needs no other attribute.
// The outline push is not applied here, so the shadow has the shape of the mesh itself and not of
// its hull.
const char* const kShadowDepthVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0); }
)";

// Depth comes from gl_Position through the fixed depth test, so there is no colour to write.
const char* const kShadowDepthFragmentSource = R"(#version 330 core
void main() {}
)";

// Clears the bits that cannot change the program, so that requests for the same work share one
// value. A normalised value passes through unchanged, which lets callers and the source functions
// both apply it.
unsigned ToonVariant::normalized(unsigned bits) {
    // Outline is tested first and wins over lit: kOutline | kLit | kShadows | kMainTexture is 353
    // and becomes 288, outline and texture only. The texture stays because its alpha feeds both
    // the cutoff and the hull's own alpha.
    if (bits & kOutline) return bits & (kOutline | kAlphaTest | kPremultiply | kMainTexture);
    // Dropping kShadows here also keeps the shadow varyings out of the vertex stage, as only the
    // lit branch calls shadowAt.
    if (!(bits & kLit)) return bits & (kAlphaTest | kPremultiply | kMainTexture);
    // Both filters sit inside the SHADOWS block of the fragment body: kLit | kSoftShadows, 129,
    // becomes 1.
    if (!(bits & kShadows)) bits &= ~(kSoftShadows | kShadowFade);
    return bits;
}

std::string toonVertexSource(unsigned bits) {
    bits = ToonVariant::normalized(bits);
    // Only these two switches appear in the vertex body; a new #if there needs its define added
    // here as well.
    return std::string("#version 330 core\n") + define("OUTLINE", bits, ToonVariant::kOutline) +
           define("SHADOWS", bits, ToonVariant::kShadows) + kVertexBody;
}

// The fragment body applies the alpha cutoff before it splits into outline and surface, so a hull
// gets the same holes as its surface. Premultiplying comes last, after emission, so the added
// light is scaled by alpha too.
std::string toonFragmentSource(unsigned bits) {
    bits = ToonVariant::normalized(bits);
    std::string source = "#version 330 core\n";
    source += define("LIT", bits, ToonVariant::kLit);
    // Maps the light angle from -1..1 to 0..1 before the ramp, so a surface edge-on to the light
    // enters at 0.5 instead of 0. The fall-off in the lit band still uses the plain angle.
    source += define("WRAPPED", bits, ToonVariant::kWrapped);
    // The normal map is read with the tiling in _MainTex_ST, so that uniform matters even when
    // MAIN_TEXTURE is 0.
    source += define("NORMAL_MAP", bits, ToonVariant::kNormalMap);
    source += define("ALPHA_TEST", bits, ToonVariant::kAlphaTest);
    source += define("PREMULTIPLY", bits, ToonVariant::kPremultiply);
    source += define("OUTLINE", bits, ToonVariant::kOutline);
    // The shadow scales the ramp before highlight and rim use it, so it dims them as well. At
    // strength 0.6 a fully blocked pixel keeps mix(1, 0, 0.6) = 0.4 of its ramp.
    source += define("SHADOWS", bits, ToonVariant::kShadows);
    source += define("SOFT_SHADOWS", bits, ToonVariant::kSoftShadows);
    source += define("MAIN_TEXTURE", bits, ToonVariant::kMainTexture);
    source += define("SHADOW_FADE", bits, ToonVariant::kShadowFade);
    // The power curve is cut by a smoothstep from 0.45 to 0.55, giving a spot with a narrow soft
    // edge: a value of 0.5 shows at half strength, one below 0.45 not at all.
    source += define("SPECULAR", bits, ToonVariant::kSpecular);
    return source + kFragmentBody;
}

}  // namespace atelier
