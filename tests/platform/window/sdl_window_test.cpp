/*
 * Drives a real SDL window by putting events on SDL's own queue, polling once and reading what the
 * window made of them. Each test gets its own window from SetUp; Deliver queues a batch and calls
 * Poll, after which AppEvents holds the life-cycle events and InputEvents the pointer, touch and
 * key events. The app events cover one poll, so they are read before the next Deliver.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "platform/window/sdl_window.h"
#include "tests/common/gl_window.h"

namespace
{
using Platform::CSdlWindow;
using Platform::EAppEvent;
using Platform::EInputEventType;
using Platform::EKeyCode;

class SdlWindowTest : public ::testing::Test
{
protected:
    // A skip leaves window null, but googletest then runs no test body, so the tests use window
    // unchecked. The Poll takes up the events of the window's creation, which would otherwise join
    // the first Deliver and upset its exact list.
    void SetUp() override
    {
        if (!PexoraTest::CanOpenGlWindow())
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        window = CSdlWindow::Create();
        ASSERT_TRUE(window);
        window->Poll();  // what the system says about the new window
    }

    // Hands events to the window as the system would and polls it once.
    void Deliver(const std::vector<SDL_Event>& events)
    {
        // Copied because SDL_PushEvent wants a pointer to a non-const event. It returns 1 when
        // queued, 0 when filtered out and a negative number on error, so the comparison with 1
        // catches both failures.
        for (SDL_Event event : events)
            ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        window->Poll();
    }

    static SDL_Event WindowEvent(SDL_WindowEventID id)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        return event;
    }
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }

    std::unique_ptr<CSdlWindow> window;
};

TEST_F(SdlWindowTest, OpensPortraitAndPresentsFrames)
{
    EXPECT_EQ(window->Size().Width, 540);
    EXPECT_EQ(window->Size().Height, 960);
    window->Present();
    window->Present();
}

TEST_F(SdlWindowTest, TurnsWindowEventsIntoAppEvents)
{
    // Six events give five app events: minimizing and hiding in a row make a single Pause, which
    // one Resume answers.
    Deliver({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_HIDDEN),
             WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
             WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_EQ(window->Events().AppEvents(),
              (std::vector<EAppEvent>{EAppEvent::Pause, EAppEvent::Resume, EAppEvent::FocusLost,
                                      EAppEvent::FocusGained, EAppEvent::QuitRequest}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Deliver({quit});
    // The list holds this quit alone, so the five events of the poll before are gone.
    EXPECT_EQ(window->Events().AppEvents(), (std::vector<EAppEvent>{EAppEvent::QuitRequest}));
}

TEST_F(SdlWindowTest, PassesPointerAndBackKeyInputAndDropsTheRest)
{
    // Eight events go in and five come out: the X1 button, the repeated Escape and the A key are
    // dropped. SDL numbers left, middle and right 1, 2 and 3, while the window reports them as 0,
    // 2 and 1. Escape and AC_BACK both arrive as Back.
    Deliver({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
             Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 11, 21),
             Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 12, 22),
             Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0), Key(SDL_KEYDOWN, SDLK_ESCAPE),
             Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), Key(SDL_KEYDOWN, SDLK_a), Key(SDL_KEYUP, SDLK_AC_BACK)});

    const auto& input = window->Events().InputEvents();
    ASSERT_EQ(input.size(), 5u);
    EXPECT_EQ(input[0].Type, EInputEventType::PointerDown);
    EXPECT_EQ(input[0].Button, 0);
    EXPECT_EQ(input[0].X, 10.0f);
    EXPECT_EQ(input[0].Y, 20.0f);
    EXPECT_EQ(input[1].Type, EInputEventType::PointerUp);
    EXPECT_EQ(input[1].Button, 1);
    EXPECT_EQ(input[2].Button, 2);
    EXPECT_EQ(input[3].Type, EInputEventType::KeyDown);
    EXPECT_EQ(input[3].Key, EKeyCode::Back);
    EXPECT_EQ(input[4].Type, EInputEventType::KeyUp);
    EXPECT_EQ(input[4].Key, EKeyCode::Back);
}

TEST_F(SdlWindowTest, PlacesFingersInWindowPoints)
{
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window, so at 540 x 960 this touch lands at
    // 270, 240.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Deliver({finger});

    const auto& input = window->Events().InputEvents();
    ASSERT_EQ(input.size(), 1u);
    EXPECT_EQ(input[0].Type, EInputEventType::TouchDown);
    EXPECT_EQ(input[0].Finger, 3);
    EXPECT_FLOAT_EQ(input[0].X, 0.5f * static_cast<float>(window->Size().Width));
    EXPECT_FLOAT_EQ(input[0].Y, 0.25f * static_cast<float>(window->Size().Height));
}
}  // namespace
