#include "app/frame_loop.h"

#include "app/desktop_host.h"
#include "app/game_audio.h"
#include "app/pad_mappings.h"
#include "app/pads.h"
#include "app/panel_play.h"
#include "app/play_settings.h"
#include "app/rumble.h"
#include "app/sound_keys.h"
#include "app/sound_library_messages.h"
#include "app/window.h"
#include "app/window_proc.h"

#include "game/frame_sequence.h"
#include "game/key_codes.h"
#include "render/draw_frame.h"
#include "render/options_panel_drawing.h"
#include "render/screen_text.h"

namespace zelvo {

namespace {

// A minimised game draws nothing, so it sleeps until something happens; the timeout only
// bounds how long a missed wake-up could keep it asleep.
constexpr int pausedWaitMilliseconds = 250;

WindowChoices windowChoicesFrom(const Settings& settings) {
    return {settings.fullscreen == FullscreenKind::desktop, settings.smoothEdges};
}

// False when the new window could not be made; the game then ends. The window is made as the
// settings say now, so a change of the full-screen kind or of smooth edges applies here.
bool toggleFullscreen(FrameLoop& loop) {
    GameState& state = *loop.state;
    state.keys[keyF1] = false;
    closeWindow(loop.window, state);
    const bool fullscreen = !state.isFullscreen;
    if (!openWindow(loop.window, state, *loop.host, toggledTitle, fullscreenWidth, fullscreenHeight,
                    colourBits, fullscreen, windowChoicesFrom(loop.settings))) {
        return false;
    }
    startPacing(loop.pacer);
    return true;
}

// The end of every pass: the sound keys, the pause with the game, and the sounds of a new
// window's board.
void runSoundStep(FrameLoop& loop) {
    GameState& state = *loop.state;
    handleSoundKeys(state, loop.settings, loop.store, loop.sound);
    loop.sound.pause(!state.isActive || state.paused);
    if (state.events.count > 0) {
        loop.sound.playFrameSounds(state.events);
    }
}

// The window's part of each loop pass; the order of the steps is the frame sequence's.
class WindowHost final : public LoopHost {
public:
    explicit WindowHost(FrameLoop& loop)
        : loop(loop), scene(loop.window.textures, loop.renderOptions) {}

    PointerPosition pointerPosition() override { return loop.host->pointerPosition(); }
    void showErrorBox(const char* caption, const char* text) override {
        loop.host->showErrorBox(caption, text);
    }
    void waitForEvents() override { SDL_WaitEventTimeout(nullptr, pausedWaitMilliseconds); }
    bool applyEvents(GameState& state) override {
        SDL_Event event;
        loop.keyboard.awaitingKey = loop.panel.awaitsKey();
        loop.keyboard.awaitedKey = -1;
        while (SDL_PollEvent(&event) != 0) {
            if (clicksThePanel(event)) {
                continue;
            }
            if (windowProc(state, event, {loop.window, loop.keyboard, loop.pads}) ==
                EventResult::quit) {
                return false;
            }
        }
        return true;
    }
    FrameDrawing* drawing() override { return &scene; }
    void present() override { swapWindow(loop.window); }
    void answerFrame(const GameState& state) override { rumbleForFrame(loop.pads, state); }
    void finishFrame() override {
        loop.sound.playFrameSounds(loop.state->events); // with the picture, before the wait
        ++loop.framesDrawn;
        waitForNextFrame(loop.pacer);
    }
    bool toggleFullscreen(GameState&) override { return zelvo::toggleFullscreen(loop); }
    void finishPass(GameState&) override { runSoundStep(loop); }
    bool holdsPlay(GameState& state) override {
        if (loop.keyboard.awaitedKey != -1) {
            loop.panel.takeKey(loop.keyboard.awaitedKey, loop.settings);
            loop.keyboard.awaitedKey = -1;
        }
        const bool holds = loop.panel.step(state, loop.settings);
        applyChanges(state);
        return holds;
    }
    void showHeldPicture(GameState& state) override {
        clearPlayEvents(state.events); // the last frame's are answered by now
        drawStill(state, &scene);
        {
            ScreenText text(loop.window.textures);
            drawOptionsPanel(text, loop.panel.text(loop.settings));
        }
        swapWindow(loop.window);
        waitForNextFrame(loop.pacer);
    }

private:
    // While the panel is open a left click is the panel's, not the game's.
    bool clicksThePanel(const SDL_Event& event) {
        if (loop.panel.isOpen() && event.type == SDL_MOUSEWHEEL) {
            loop.panel.scroll(event.wheel.y < 0 ? 1 : event.wheel.y > 0 ? -1 : 0, loop.settings);
            return true;
        }
        if (!loop.panel.isOpen() || event.type != SDL_MOUSEBUTTONDOWN ||
            event.button.button != SDL_BUTTON_LEFT ||
            !isCurrentWindow(loop.window, event.button.windowID)) {
            return false;
        }
        int width = 0;
        int height = 0;
        int drawableWidth = 0;
        int drawableHeight = 0;
        SDL_GetWindowSize(loop.window.window, &width, &height);
        SDL_GL_GetDrawableSize(loop.window.window, &drawableWidth, &drawableHeight);
        if (width <= 0 || height <= 0) {
            return true;
        }
        loop.panel.click(event.button.x * drawableWidth / width,
                         event.button.y * drawableHeight / height, drawableWidth, drawableHeight,
                         loop.settings);
        return true;
    }

    // Applied at once, sound and rumble included, and saved; the new context's options wait.
    void applyChanges(GameState& state) {
        const OptionSet changed = loop.panel.takeChanges();
        if (changed.empty()) {
            return;
        }
        zelvo::applyPanelChanges(loop.settings, loop.renderOptions, state);
        scene.options = loop.renderOptions;
        loop.keyboard.routes = routesFor(loop.settings.keyBindings);
        loop.sound.apply(loop.settings);
        setPadRumble(loop.pads, loop.settings.rumble);
        loop.store.save(loop.settings, changed); // a failure has said so on stderr
    }

    FrameLoop& loop;
    SceneDrawing scene;
};

} // namespace

bool startGame(FrameLoop& loop, GameState& state, const RenderOptions& options, PlatformHost& host,
               const WindowChoices& choices) {
    loop = FrameLoop{};
    loop.state = &state;
    loop.host = &host;
    loop.renderOptions = options;
    state.isFullscreen = false;
    if (!startVideo(*loop.host)) {
        return false;
    }
    const ScreenSize screen = screenSize();
    if (!openWindow(loop.window, state, *loop.host, startTitle, screen.width, screen.height,
                    colourBits, false, choices)) {
        loop.ended = true;
        return false;
    }
    startPacing(loop.pacer);
    return true;
}

bool runLoopPass(FrameLoop& loop) {
    WindowHost host(loop);
    switch (runLoopPass(*loop.state, host)) {
    case PassOutcome::next:
        return true;
    case PassOutcome::quit:
        loop.quitRequested = true;
        return false;
    case PassOutcome::failed:
        loop.ended = true; // the failed attempt has cleaned up after itself
        return false;
    }
    return false;
}

int endGame(FrameLoop& loop) {
    loop.sound.stop();
    if (!loop.ended) {
        closeWindow(loop.window, *loop.state);
        loop.ended = true;
    }
    // Closing the window and Escape both end a normal game.
    return 0;
}

int runGame(GameState& state, const GameArguments& arguments) {
    const std::string mappingFile = takePadMappingFile();
    quietPulseAudioMessages();
    FrameLoop loop;
    Settings settings = loop.store.load();
    applyGameArguments(arguments, settings);
    if (!startGame(loop, state, renderOptionsFrom(settings), desktopHost(),
                   windowChoicesFrom(settings))) {
        return endGame(loop);
    }
    loop.settings = settings;
    loop.keyboard.routes = routesFor(settings.keyBindings);
    applyPlaySettings(settings, state);
    loop.sound.start(settings); // without a device the game plays silent
    loop.pads.mappingFile = mappingFile;
    startPads(loop.pads, settings.rumble);
    while (runLoopPass(loop)) {
    }
    return endGame(loop);
}

} // namespace zelvo
