/*
 * Turns a Variant into a linked GL program. The variant becomes a block of defines put in front of
 * the shared source, which is compiled once for each stage. The constructor then looks up the
 * uniforms and ties the samplers to their texture units, so that later only values and textures
 * have to be set. The set methods write to whichever program is in use, so use has to come first.
 */
#include "platform/render/gl/program.h"

#include "platform/core/fault.h"
#include "platform/render/gl/shader_source.h"

#include <fmt/core.h>

namespace korvanta::inline render::gl {

namespace {

// In the order of Uniform, by which locations is indexed. The assertion below catches a missing
// name but not two that are swapped.
constexpr const char* uniformNames[] = {
    "viewProjection", "eye",       "fogPlane",     "ambient",  "sunDirection", "sunColor",    "fillDirection",
    "fillColor",      "skyColors", "shadowMatrix", "model",    "normalMatrix", "color",       "dyes",
    "uvTransform",    "emission",  "finish",       "fogColor", "lights",       "layerColors", "flutter"};
static_assert(std::size(uniformNames) == static_cast<std::size_t>(Uniform::Count));

// Writes switches that are off as 0 too, because GLSL ES does not take an undefined name in an #if
// as 0. Layers {1, 3, 0, ...} give "PAINT_OVER(0) HIDE(1)"; the first 0 ends the list, so layers
// have to be packed to the front, with values no higher than 3.
std::string switchesOf(const Variant& v) {
    const std::pair<const char*, int> switches[] = {
        {"FLAT", v.flat},
        {"LIT", v.lit},
        {"TEXTURED", v.textured},
        {"MIP_BIASED", v.mipBiased},
        {"MIRROR", v.mirror},
        {"DYED", v.dyed},
        {"FLUTTERS", v.flutters},
        {"BLENDED", v.blended},
        {"CUTOUT", v.cutout},
        {"GLOWS", v.glows},
        {"GLOW_MAPPED", v.glowMapped},
        {"VERTEX_GLOSS", v.vertexGloss},
        {"PIXEL_GLOSS", v.pixelGloss},
        {"SHADOWED", v.shadowed},
        {"DEPTH_ONLY", v.depthOnly},
        {"PIXEL_LIGHTS", v.pixelLights},
        {"VERTEX_LIGHTS", v.vertexLights},
        {"LAYERED", v.layers[0] != 0},
    };
    // GLSL wants the version before anything else, so this has to stay the first line of the text.
    std::string text = "#version 300 es\n";
    for (const auto& [name, value] : switches) text += fmt::format("#define {} {}\n", name, value);
    constexpr const char* layerMacros[] = {"", "PAINT_OVER", "DARKEN", "HIDE"};
    text += "#define APPLY_LAYERS";
    for (std::size_t i = 0; i < v.layers.size() && v.layers[i]; ++i)
        text += fmt::format(" {}({})", layerMacros[v.layers[i]], i);
    return text + '\n';
}

void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char problem[300] = "";
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    glAttachShader(program, shader);
    // Only marks the shader while the program still holds it; it goes when it is detached or the
    // program is deleted.
    glDeleteShader(shader);
    if (!compiled) fail(fmt::format("a shader does not compile: {}", problem));
}

} // namespace

Program::Program(const Variant& variant) : id(glCreateProgram()) {
    const std::string switches = switchesOf(variant);
    attach(id, GL_VERTEX_SHADER, switches + "#define VARYING out\n" + sharedSource + vertexSource);
    attach(id, GL_FRAGMENT_SHADER, switches + "#define VARYING in\n" + sharedSource + fragmentSource);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) fail("a shader does not link");
    // Linked, the program needs its stages no more; they were marked for deletion, so detaching lets them go.
    GLuint stages[2];
    GLsizei count = 0;
    glGetAttachedShaders(id, 2, &count, stages);
    for (GLsizei i = 0; i < count; ++i) glDetachShader(id, stages[i]);

    // A uniform that the variant does not use gets -1, which GL ignores when a value is set.
    for (std::size_t i = 0; i < locations.size(); ++i) locations[i] = glGetUniformLocation(id, uniformNames[i]);
    // glUniform1i writes to the program in use, so this has to come before the samplers.
    use();
    glUniform1i(glGetUniformLocation(id, "mainMap"), unit::main);
    glUniform1i(glGetUniformLocation(id, "glowMap"), unit::glow);
    glUniform1i(glGetUniformLocation(id, "shadowMap"), unit::shadow);
    // layerMaps[0] to layerMaps[5] read units 3 to 8.
    for (int i = 0; i < std::ssize(variant.layers); ++i)
        glUniform1i(glGetUniformLocation(id, fmt::format("layerMaps[{}]", i).c_str()), unit::firstLayer + i);
}

// The count is in Vec4s, not floats, and values must point to that many in a row.
void Program::set(Uniform name, const Vec4* values, int count) const {
    if (at(name) >= 0) glUniform4fv(at(name), count, &values->x);
}

void Program::set(Uniform name, const Mat3& value) const { glUniformMatrix3fv(at(name), 1, GL_FALSE, &value[0].x); }

void Program::set(Uniform name, const Mat4& value) const { glUniformMatrix4fv(at(name), 1, GL_FALSE, &value[0].x); }

} // namespace korvanta::inline render::gl
