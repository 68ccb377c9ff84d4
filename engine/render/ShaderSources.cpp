/*
 * Holds the GLSL text of the built-in programs as constant strings. A vertex and a fragment stage
 * fit together only when their out and in names match: the mesh pair shares six values, the sky
 * pair shares vNdc, and the flat vertex stage supplies vColor and vUV to both the flat and the
 * post fragment stages. None of the strings has a #version line, so the code that compiles them
 * must put one in front. Uniform names are part of the contract with the drawing code, which sets
 * them by string.
 */
#include "engine/render/ShaderSources.h"

namespace engine::shaders {

// The world bend (uCurve, from the shader's declared globals): a vertex d
// units ahead of the camera moves sideways by X * d^2 * 0.002 and up by
// (Y * 0.0001 + Z * 0.002) * d^2, so a straight world seems to curve away.
const char* const kMeshVertex = R"(
in vec3 aPos; in vec3 aNormal; in vec4 aColor; in vec2 aUV; in vec4 aBones; in vec4 aWeights;
uniform mat4 uModel; uniform int uSkinned; uniform mat4 uBones[64]; uniform mat4 uViewProj; uniform mat4 uLightVP;
uniform vec3 uCamPos; uniform vec3 uCamFwd; uniform vec3 uCurve; uniform vec4 uMainST;
out vec3 vNormal; out vec4 vColor; out vec2 vUV; out float vDist; out vec4 vLight; out vec3 vWorld;
void main() {
  // Skinned meshes: up to four bones' matrices, blended by weight, take the vertex to the world.
  mat4 model = uModel;
  if (uSkinned == 1)
    model = aWeights.x * uBones[int(aBones.x)] + aWeights.y * uBones[int(aBones.y)] +
            aWeights.z * uBones[int(aBones.z)] + aWeights.w * uBones[int(aBones.w)];
  vec3 w = (model * vec4(aPos, 1.0)).xyz;
  float d = max(dot(w - uCamPos, uCamFwd), 0.0);
  float d2 = d * d;
  w.x += uCurve.x * d2 * 0.002;
  w.y += (uCurve.y * 0.0001 + uCurve.z * 0.002) * d2;
  vNormal = mat3(model) * aNormal;
  vColor = aColor;
  vUV = aUV * uMainST.xy + uMainST.zw;
  vDist = length(w - uCamPos);
  vLight = uLightVP * vec4(w, 1.0);
  vWorld = (model * vec4(aPos, 1.0)).xyz;
  gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// The alpha cutoff comes first and fog last, so fog also covers shadows and stamps. Shadows
// average nine depth samples and dim only the direct light: with strength 0.6 and 3 of 9 samples
// lit, the factor is 0.4 + 0.6 * 3/9 = 0.6. Points outside the shadow map count as lit. The world
// map and ground mask are looked up with vWorld, taken before the bend, so they stay fixed to the
// ground, while fog uses the bent distance: a range of 20 to 100 gives half fog at 60.
const char* const kMeshFragment = R"(
in vec3 vNormal; in vec4 vColor; in vec2 vUV; in float vDist; in vec4 vLight; in vec3 vWorld;
uniform vec4 uColor; uniform sampler2D uTex; uniform float uCutoff;
uniform int uLit; uniform vec3 uLightDir; uniform vec3 uLightColor; uniform vec3 uAmbient;
uniform int uShadow; uniform sampler2D uShadowMap; uniform float uShadowStrength; uniform vec2 uShadowTexel;
uniform int uUseWorldMap; uniform sampler2D uWorldMap; uniform vec3 uWorldMapRange;
uniform int uUseGroundMask; uniform sampler2D uGroundMask; uniform vec4 uGroundMaskTexel; uniform float uGroundMaskStartZ;
uniform int uFog; uniform vec3 uFogColor; uniform vec2 uFogRange;
out vec4 oColor;
void main() {
  vec4 c = texture(uTex, vUV) * uColor * vColor;
  if (c.a < uCutoff) discard;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    float ndl = max(dot(n, -uLightDir), 0.0);
    float lit = 1.0;
    if (uShadow == 1) {
      vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
      if (p.x > 0.0 && p.x < 1.0 && p.y > 0.0 && p.y < 1.0 && p.z < 1.0) {
        float sum = 0.0;
        for (int i = -1; i <= 1; ++i)
          for (int j = -1; j <= 1; ++j)
            sum += (p.z - 0.003 > texture(uShadowMap, p.xy + vec2(i, j) * uShadowTexel).r) ? 0.0 : 1.0;
        lit = mix(1.0 - uShadowStrength, 1.0, sum / 9.0);
      }
    }
    c.rgb *= uAmbient + uLightColor * ndl * lit;
  }
  if (uUseWorldMap == 1 && uWorldMapRange.x > 0.0 && uWorldMapRange.y > 0.0) {
    vec2 b = vec2(vWorld.x / uWorldMapRange.x + 0.5, (vWorld.z - uWorldMapRange.z) / uWorldMapRange.y);
    if (b.x >= 0.0 && b.x <= 1.0 && b.y >= 0.0 && b.y <= 1.0) c.rgb *= texture(uWorldMap, b).rgb;
  }
  if (uUseGroundMask == 1) {
    vec2 s = vec2(vWorld.x * uGroundMaskTexel.x + 0.5, (vWorld.z - uGroundMaskStartZ) * uGroundMaskTexel.y);
    if (s.x >= 0.0 && s.x <= 1.0 && s.y >= 0.0 && s.y <= 1.0) c.rgb *= 1.0 - 0.6 * clamp(texture(uGroundMask, s).r, 0.0, 1.0);
  }
  if (uFog == 1) {
    float f = clamp((vDist - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    c.rgb = mix(c.rgb, uFogColor, f);
  }
  oColor = c;
}
)";

// The colour is a constant and depth comes from the vertex stage's gl_Position alone, since
// nothing here discards or writes gl_FragDepth.
const char* const kDepthFragment = R"(
out vec4 oColor;
void main() { oColor = vec4(1.0); }
)";

// With z and w both 1 the sky lands on the far plane. Under a depth test it needs GL_LEQUAL, as
// GL_LESS would reject it against a buffer cleared to 1.
const char* const kSkyVertex = R"(
in vec3 aPos;
out vec2 vNdc;
void main() { vNdc = aPos.xy; gl_Position = vec4(aPos.xy, 1.0, 1.0); }
)";

const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj; uniform vec3 uTop; uniform vec3 uHorizon; uniform vec3 uBottom;
uniform int uUseTex; uniform sampler2D uTex; uniform vec4 uTint;
out vec4 oColor;
void main() {
  vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
  vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.6)) : mix(uHorizon, uBottom, pow(-dir.y, 0.6));
  if (uUseTex == 1) {
    vec2 uv = vec2(atan(dir.x, dir.z) / 6.2831853 + 0.5, asin(clamp(dir.y, -1.0, 1.0)) / 3.14159265 + 0.5);
    c = texture(uTex, uv).rgb * uTint.rgb;
  }
  oColor = vec4(c, 1.0);
}
)";

// uProj has to hold the whole transform from vertex space to clip space; UiRenderer passes the
// view-projection times the root canvas's matrix.
const char* const kFlatVertex = R"(
in vec3 aPos; in vec4 aColor; in vec2 aUV;
uniform mat4 uProj;
out vec4 vColor; out vec2 vUV;
void main() { vColor = aColor; vUV = aUV; gl_Position = uProj * vec4(aPos, 1.0); }
)";

// The three factors multiply, so a white texture or a white uColor drops out and leaves the others
// unchanged.
const char* const kFlatFragment = R"(
in vec4 vColor; in vec2 vUV;
uniform sampler2D uTex; uniform vec4 uColor;
out vec4 oColor;
void main() { oColor = texture(uTex, vUV) * vColor * uColor; }
)";

// The effects grow with r2, the squared distance from the centre: 0 in the middle, 0.25 at the
// edge midpoints and 0.5 in the corners. An intensity of 1 thus darkens corners to 0.75, and a
// uBlur of 1 is full from the edge midpoints outwards. Red and blue shift in opposite directions
// while green stays put. The blur samples without that shift, so the colour fringes fade where it
// takes over.
const char* const kPostFragment = R"(
in vec4 vColor; in vec2 vUV;
uniform sampler2D uTex; uniform vec2 uTexel;
uniform float uIntensity; uniform float uBlur; uniform float uBlurSpread; uniform float uChromatic;
out vec4 oColor;
void main() {
  vec2 c = vUV - 0.5;
  float r2 = dot(c, c);
  vec2 shift = c * uChromatic * 0.01 * r2 * 4.0;
  vec3 col = vec3(texture(uTex, vUV - shift).r, texture(uTex, vUV).g, texture(uTex, vUV + shift).b);
  if (uBlur > 0.0 && uBlurSpread > 0.0) {
    vec3 sum = vec3(0.0);
    vec2 o = uTexel * uBlurSpread;
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j) sum += texture(uTex, vUV + vec2(i, j) * o).rgb;
    col = mix(col, sum / 9.0, clamp(uBlur * r2 * 4.0, 0.0, 1.0));
  }
  col *= clamp(1.0 - r2 * uIntensity * 0.5, 0.0, 1.0);
  oColor = vec4(col, 1.0);
}
)";

}  // namespace engine::shaders
