/*
 * Stands between the program and the GL functions named below: each wrapper calls the real
 * function and, while a recording is on, also keeps a closure that can make the call again. The
 * GlRecording constructor switches recording on through a shared pointer, runs the work and takes
 * over the closures, which Replay then runs in their order. That pointer is a plain global, so
 * recordings must not be nested, and GL calls must stay on one thread during one.
 */
#include "GlRecording.h"

#include <GLES3/gl3.h>

namespace {

// What one recording gathers: the closures in the order of the calls, and how many of them were
// draws.
struct Tape {
    std::vector<std::function<void()>> calls;
    int drawCount = 0;
};

// Null except while a GlRecording constructor runs its work. It points at a local there, so it
// must be null again before that local is gone.
Tape* tape = nullptr;

// The types come from the function pointer alone. Through type_identity_t the arguments take no
// part in the deduction and convert to the parameter types as in an ordinary call.
template<class... Args>
void Call(void (*function)(Args...), std::type_identity_t<Args>... args) {
    function(args...);
    if (tape) [[unlikely]]
        tape->calls.emplace_back([=] { function(args...); });
}

/// For a call whose last argument points at numbers that will be gone by the time of the replay.
template<class Function, class... Args>
void CallWithNumbers(Function function, const GLfloat* numbers, int count, Args... args) {
    function(args..., numbers);
    // The closure owns the copied vector, so kept.data() is valid at every replay for as long as
    // the closure lives.
    if (tape) [[unlikely]]
        tape->calls.emplace_back(
            [=, kept = std::vector(numbers, numbers + count)] { function(args..., kept.data()); });
}

} // namespace

// CMakeLists.txt reads the names from the lines that begin with WRAP.
#define WRAP(name, parameters, ...)                                                                          \
    extern "C" void __real_##name parameters;                                                                \
    extern "C" void __wrap_##name parameters {                                                               \
        Call(__real_##name __VA_OPT__(, ) __VA_ARGS__);                                                      \
    }

// The parameter list has to call its pointer `numbers`, since the body uses that name, and it must
// be the last GL argument. numberCount is in floats and not in vectors: glUniform3fv with a count
// of 2 keeps 3 * 2 = 6.
#define WRAP_NUMBERS(name, parameters, numberCount, ...)                                                     \
    extern "C" void __real_##name parameters;                                                                \
    extern "C" void __wrap_##name parameters {                                                               \
        CallWithNumbers(__real_##name, numbers, numberCount, __VA_ARGS__);                                   \
    }

// clang-format off
WRAP(glActiveTexture, (GLenum unit), unit)
WRAP(glBindFramebuffer, (GLenum kind, GLuint name), kind, name)
WRAP(glBindTexture, (GLenum kind, GLuint name), kind, name)
WRAP(glBindVertexArray, (GLuint name), name)
WRAP(glBlendFuncSeparate, (GLenum a, GLenum b, GLenum c, GLenum d), a, b, c, d)
WRAP(glBlitFramebuffer,
     (GLint a, GLint b, GLint c, GLint d, GLint e, GLint f, GLint g, GLint h, GLbitfield mask, GLenum filter),
     a, b, c, d, e, f, g, h, mask, filter)
WRAP(glClear, (GLbitfield mask), mask)
WRAP(glClearColor, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), r, g, b, a)
WRAP(glColorMask, (GLboolean r, GLboolean g, GLboolean b, GLboolean a), r, g, b, a)
WRAP(glCullFace, (GLenum face), face)
WRAP(glDepthFunc, (GLenum function), function)
WRAP(glDepthMask, (GLboolean writes), writes)
WRAP(glDisable, (GLenum capability), capability)
WRAP(glEnable, (GLenum capability), capability)
WRAP(glFlush, ())
WRAP(glFrontFace, (GLenum winding), winding)
WRAP(glUniform1f, (GLint at, GLfloat value), at, value)
WRAP(glUniform1i, (GLint at, GLint value), at, value)
WRAP(glUseProgram, (GLuint name), name)
WRAP(glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), x, y, width, height)
WRAP_NUMBERS(glUniform2fv, (GLint at, GLsizei count, const GLfloat* numbers), 2 * count, at, count)
WRAP_NUMBERS(glUniform3fv, (GLint at, GLsizei count, const GLfloat* numbers), 3 * count, at, count)
WRAP_NUMBERS(glUniform4fv, (GLint at, GLsizei count, const GLfloat* numbers), 4 * count, at, count)
WRAP_NUMBERS(glUniformMatrix4fv, (GLint at, GLsizei count, GLboolean flips, const GLfloat* numbers),
             16 * count, at, count, flips)
// clang-format on

extern "C" void __real_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* offset);

// Written out by hand because it also counts the draws. With an element buffer bound, offset is a
// position in that buffer, so keeping the bare pointer is enough, provided the buffer still holds
// the same indices at the replay.
extern "C" void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* offset) {
    Call(__real_glDrawElements, mode, count, type, offset);
    if (tape)
        ++tape->drawCount;
}

namespace Marovane::Bench {

// Runs the work once, at once, and records only what it calls before returning.
GlRecording::GlRecording(const std::function<void()>& work) {
    Tape recorded;
    tape = &recorded;
    work();
    tape = nullptr;

    calls = std::move(recorded.calls);
    drawCount = recorded.drawCount;
}

// The closures hold the real functions and not the wrappers, so a replay is neither recorded nor
// counted again.
void GlRecording::Replay() const {
    for (const auto& call : calls)
        call();
}

} // namespace Marovane::Bench
