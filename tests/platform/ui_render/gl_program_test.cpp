/*
 * Builds OpenGL programs from small shader sources and checks the result and the log. The fixture
 * makes a real window, because compiling and linking need a current context, and loads the GL
 * functions from it; without OpenGL 3.3 the tests are skipped. Success gives a non-zero program,
 * which the caller deletes; failure gives zero and one log line naming the step.
 */
#include "platform/ui_render/gl_program.h"

#include <gtest/gtest.h>

#include "platform/window/sdl_window.h"
#include "tests/common/gl_window.h"
#include "tests/common/log_capture.h"

namespace
{
constexpr const char* kVertex = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
constexpr const char* kFragment = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";
constexpr const char* kBroken = "#version 330 core\nvoid main() { this is not glsl }\n";
// Compiles alone but does not link: a stage without main.
constexpr const char* kUnlinkable = "#version 330 core\nout vec4 c;\nvoid paint() { c = vec4(1.0); }\n";

class GlProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PexoraTest::CanOpenGlWindow())
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        // The window comes first because its context must be current when the functions are
        // loaded.
        window = Platform::CSdlWindow::Create();
        ASSERT_TRUE(window);
        ASSERT_TRUE(gl.Load());
    }

    std::unique_ptr<Platform::CSdlWindow> window;
    Platform::SGlFunctions gl;
    PexoraTest::CLogCapture log;
};

TEST_F(GlProgramTest, BuildsAProgramFromGoodSources)
{
    const unsigned program = Platform::BuildGlProgram(gl, kVertex, kFragment, "test shader");
    EXPECT_NE(program, 0u);
    gl.DeleteProgram(program);
}

TEST_F(GlProgramTest, FailuresAnswerZeroAndSayWhichBuildFailed)
{
    struct SCase
    {
        const char* Vertex;
        const char* Fragment;
        const char* Line;
    };
    const SCase cases[] = {
        {kBroken, kFragment, "Renderer: test shader does not compile"},
        {kVertex, kBroken, "Renderer: test shader does not compile"},
        {kVertex, kUnlinkable, "Renderer: test shader does not link"},
    };
    for (const SCase& entry : cases)
    {
        // The first two cases expect the same line, so without clearing the second would count it
        // twice.
        log.Clear();
        EXPECT_EQ(Platform::BuildGlProgram(gl, entry.Vertex, entry.Fragment, "test shader"), 0u)
            << entry.Line;
        EXPECT_EQ(log.Count(entry.Line), 1u) << entry.Line;
    }
}
}  // namespace
