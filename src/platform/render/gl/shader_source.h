/*
 * Holds the GLSL text from which Program builds its variants: a part common to both stages, the
 * vertex stage and the fragment stage. Both stages see the shared declarations under the same
 * switches, with VARYING as out in one and in in the other, so what the first writes matches what
 * the second reads. Where APART is 0, light and colour are multiplied at the vertices. Otherwise
 * they travel apart, and the fragment stage can still paint layers on the colour and add sun and
 * lamps to the light before it multiplies them. Fog is mixed in last, over gloss and glow.
 */
#pragma once

// The one shader of the game. Light is worked out at the vertices wherever that looks the same, and all colours are as
// the screen shows them. Program defines the switches.
namespace korvanta::inline render::gl {

inline constexpr const char* sharedSource = R"(
precision highp float;

// The surface's colour and the light on it reach the pixels apart only when something changes one of them there.
#define APART (LAYERED + PIXEL_LIGHTS + SHADOWED + PIXEL_GLOSS > 0)
#define HAS_ALPHA (BLENDED + CUTOUT > 0)
#define HAS_UV (TEXTURED + GLOW_MAPPED + LAYERED > 0)
#define HAS_PLACE (PIXEL_LIGHTS + PIXEL_GLOSS > 0)

uniform mat4 viewProjection, model, shadowMatrix;
uniform mat3 normalMatrix;
uniform vec4 eye, fogPlane, ambient, sunDirection, sunColor, fillDirection, fillColor;
uniform vec4 skyColors[3];   // Zenith, horizon, ground.
uniform vec4 color, dyes[4]; // The tint, then the dyes of red, green and blue.
uniform vec4 uvTransform;    // Scale, offset.
uniform vec4 emission;       // w: 1 to take the vertex colour.
uniform vec4 finish;         // Gloss, metallic, cutoff, mip bias.
uniform vec4 fogColor;       // w: 0 for a surface that ignores fog.
uniform vec4 lights[24];     // Each: place and 1 / range^2; colour and cone offset; axis times cone scale.
uniform vec4 layerColors[6];
uniform vec4 flutter;        // How far, and the phase.

VARYING vec4 shade; // w: fog; in a flat shader, alpha.
#if APART
VARYING vec3 albedo;
#endif
#if HAS_ALPHA
VARYING float alpha;
#endif
#if MIRROR
VARYING vec3 screenPoint;
#endif
#if HAS_UV
VARYING vec2 uv;
#endif
#if HAS_PLACE
VARYING vec3 place, facing;
#endif
#if GLOWS
VARYING vec3 glow;
#endif
#if VERTEX_GLOSS
VARYING vec4 sheen;
#endif
#if SHADOWED
VARYING vec4 shadowPoint; // w: how squarely the sun strikes.
#endif

const float brightest = 1.35; // Lamps never bleach a colour, nor show much by day.

vec3 lampLight(vec4 source, vec4 tone, vec4 cone, vec3 point, vec3 normal) {
    vec3 toLamp = source.xyz - point;
    float squared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(squared);
    float reach = max(1.0 - squared * source.w, 0.0);
    float inCone = clamp(tone.w - dot(toLamp, cone.xyz), 0.0, 1.0);
    // Wrapped a little, or a headlamp would hardly light the road that it grazes.
    float strike = clamp(dot(normal, toLamp) * 0.6 + 0.4, 0.0, 1.0);
    return tone.rgb * (reach * reach * inCone * strike / (1.0 + 4.0 * squared * source.w));
}
#define LAMP(i, point, normal) lampLight(lights[3 * (i)], lights[3 * (i) + 1], lights[3 * (i) + 2], point, normal)

// rgb: the light that is reflected; a: the share of the surface's own colour that it replaces.
vec4 glossOf(vec3 point, vec3 normal, vec3 base, float sunShare) {
    vec3 toEye = normalize(eye.xyz - point);
    float straight = dot(normal, toEye);
    vec3 ray = 2.0 * straight * normal - toEye;
    vec3 sky = mix(skyColors[1].rgb, skyColors[0].rgb, clamp(ray.y * 1.6, 0.0, 1.0));
    sky = mix(skyColors[2].rgb, sky, clamp(ray.y * 8.0 + 0.8, 0.0, 1.0));
    float grazing = 1.0 - abs(straight);
    float share = finish.x * (0.1 + 0.4 * grazing * grazing * grazing + 0.4 * finish.y);
    // A cheap stand-in for a high power of the cosine.
    float spot = max(1.0 - (1.0 - dot(ray, sunDirection.xyz)) * (2.0 + 14.0 * finish.x * finish.x), 0.0);
    spot *= spot;
    vec3 tone = mix(vec3(1.0), base * 1.3 + 0.1, finish.y);
    return vec4(sky * tone * share + sunColor.rgb * (spot * spot * finish.x * sunShare), share);
}
)";

// With SHADOWED the sun is left out of the light here and its strength goes along in
// shadowPoint.w, because only the fragment stage knows what is in shadow. LAMP(4) to LAMP(7) are
// the slots that Lamps::choose fills from mostPixelLights on. place, facing and shadowPoint are
// written only under LIT, so switches that read them have to come with it. Dyes paint over each
// other in order: a vertex colour of red 1 and green 0 gives dyes[1], and with green 1 it gives
// dyes[2]. A fluttering vertex with a u of 0 stays put, as the wave is scaled by u.
inline constexpr const char* vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec3 vertexNormal;

void main() {
#if FLAT
    gl_Position = viewProjection * vec4(position, 1.0);
    shade = vertexColor;
#if HAS_UV
    uv = vertexUv;
#endif
#else
    vec4 point = vec4((model * vec4(position, 1.0)).xyz, 1.0);
#if FLUTTERS
    float wave = sin(vertexUv.x * 7.0 + vertexUv.y * 1.5 - flutter.y);
    point.xyz += normalize(normalMatrix * vertexNormal) * (wave * vertexUv.x * flutter.x);
#endif
    gl_Position = viewProjection * point;
#if DYED
    vec3 dyed = mix(mix(mix(dyes[0], dyes[1], vertexColor.r), dyes[2], vertexColor.g), dyes[3], vertexColor.b).rgb;
    vec4 base = vec4(dyed, vertexColor.a) * color;
#else
    vec4 base = vertexColor * color;
#endif

    vec3 light = vec3(1.0);
#if LIT
    vec3 normal = normalize(normalMatrix * vertexNormal);
    // Cool from above, warm from below. The lean to one side keeps two walls apart when both are in the shade.
    vec3 skyward = vec3(0.97, 0.955, 0.94) + vec3(0.09, 0.125, 0.18) * normal.y - 0.09 * normal.y * normal.y;
    light = ambient.rgb * (skyward + 0.04 * normal.x - 0.06 * normal.z);
    light += fillColor.rgb * max(dot(normal, fillDirection.xyz), 0.0);
    float strike = max(dot(normal, sunDirection.xyz), 0.0);
    strike *= 1.4 - 0.4 * strike;
#if SHADOWED
    // Lifted off the surface by more than a texel, so that it does not shade itself.
    shadowPoint = vec4((shadowMatrix * vec4(point.xyz + normal * sunDirection.w, 1.0)).xyz, strike);
#else
    light += sunColor.rgb * strike;
#endif
#if VERTEX_LIGHTS
    light += LAMP(4, point.xyz, normal) + LAMP(5, point.xyz, normal);
    light = min(light + LAMP(6, point.xyz, normal) + LAMP(7, point.xyz, normal), brightest);
#endif
#if HAS_PLACE
    place = point.xyz;
    facing = normal;
#endif
#if VERTEX_GLOSS
    sheen = glossOf(point.xyz, normal, base.rgb, 0.5);
#endif
#endif

    // The fog is clamped for each pixel: only so is it right across a large triangle.
    float fog = dot(fogPlane, point) * fogColor.w;
#if APART
    albedo = base.rgb;
    shade = vec4(light, fog);
#else
    shade = vec4(base.rgb * light, fog);
#endif
#if HAS_ALPHA
    alpha = base.a;
#endif
#if HAS_UV
    uv = vertexUv * uvTransform.xy + uvTransform.zw;
#endif
#if MIRROR
    screenPoint = vec3((gl_Position.xy + gl_Position.w) * 0.5, gl_Position.w);
#endif
#if GLOWS
    glow = emission.rgb * mix(vec3(1.0), vertexColor.rgb, emission.w);
#endif
#endif
}
)";

// The cutout test stands before DEPTH_ONLY, so that holes in a texture let the sun through in the
// shadow map as well. In the shadow, beyond is 0.15 around the middle, about 0.43 at 0.45 from it
// and 1 at 0.5, so the map's edge never shows. PIXEL_LIGHTS of 3 also runs LAMP(3), whose zeros
// add nothing. For glass, result is divided by covered because blending multiplies by it again:
// opacity 0.2 and a sheen share of 0.5 cover 0.6, and the picture receives a tenth of the
// surface's colour plus the full sheen.
inline constexpr const char* fragmentSource = R"(
uniform sampler2D mainMap, glowMap, layerMaps[6];
uniform highp sampler2DShadow shadowMap;
out vec4 pixel;

#define LAYER(i) vec4 layer = texture(layerMaps[i], uv) * layerColors[i];
#define PAINT_OVER(i) { LAYER(i) surface = mix(surface, layer.rgb, layer.a); }
#define DARKEN(i) { LAYER(i) surface *= mix(vec3(1.0), layer.rgb, layer.a); }
#define HIDE(i) { LAYER(i) if (layer.r < 0.5 && layer.a > 0.5) discard; }

void main() {
#if MIRROR && TEXTURED
    vec4 texel = vec4(textureProj(mainMap, screenPoint).rgb, 1.0);
#elif MIP_BIASED
    vec4 texel = texture(mainMap, uv, finish.w);
#elif TEXTURED
    vec4 texel = texture(mainMap, uv);
#else
    vec4 texel = vec4(1.0);
#endif

#if FLAT
    pixel = shade * texel;
#else
    float opacity = 1.0;
#if CUTOUT
    if (alpha * texel.a < finish.z) discard;
#elif BLENDED
    opacity = alpha * texel.a;
#endif

#if DEPTH_ONLY
    pixel = vec4(1.0);
#else
#if APART
    vec3 surface = albedo * texel.rgb, light = shade.rgb;
    APPLY_LAYERS
    float sunShare = 1.0;
#if SHADOWED
    vec2 offCentre = shadowPoint.xy - 0.5;
    // Shadows fade out towards the rim of the map. A little sun is left in them, so that things keep their shape.
    float beyond = clamp(dot(offCentre, offCentre) * 12.0 - 2.0, 0.15, 1.0);
    sunShare = max(texture(shadowMap, shadowPoint.xyz), beyond);
    light += sunColor.rgb * (shadowPoint.w * sunShare);
#endif
#if PIXEL_LIGHTS > 0
    light += LAMP(0, place, facing);
#endif
#if PIXEL_LIGHTS > 1
    light += LAMP(1, place, facing);
#endif
#if PIXEL_LIGHTS > 2
    light += LAMP(2, place, facing) + LAMP(3, place, facing);
#endif
#if PIXEL_LIGHTS > 0
    light = min(light, brightest);
#endif
    vec3 result = surface * light;
#else
    vec3 result = shade.rgb * texel.rgb;
#endif

#if PIXEL_GLOSS
    vec4 sheen = glossOf(place, normalize(facing), surface, sunShare);
#endif
#if PIXEL_GLOSS || VERTEX_GLOSS
#if BLENDED
    // Glass reflects as much as paint does, however clear it is.
    float covered = mix(opacity, 1.0, sheen.a);
    result = (result * (opacity * (1.0 - sheen.a)) + sheen.rgb) / max(covered, 0.01);
    opacity = covered;
#else
    result = result * (1.0 - sheen.a) + sheen.rgb;
#endif
#endif

#if GLOW_MAPPED
    result += glow * texture(glowMap, uv).rgb;
#elif GLOWS
    result += glow;
#endif
    pixel = vec4(mix(result, fogColor.rgb, clamp(shade.w, 0.0, 1.0)), opacity);
#endif
#endif
}
)";

} // namespace korvanta::inline render::gl
