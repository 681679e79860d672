#include "app/message_box.h"

#include <cstdio>
#include <cstring>

namespace zelvo {

namespace {

struct BoxKind {
    const char* caption;
    const char* text; // null: every text under this caption
    Uint32 flags;
    bool owned; // shown over the game window rather than on its own
};

// Teardown troubles only inform; the closing notice is a stop; the rest warn. A picture that
// cannot be read is reported over the game window that is loading it.
constexpr BoxKind boxKinds[] = {
    {"SHUTDOWN ERROR", nullptr, SDL_MESSAGEBOX_INFORMATION, false},
    {"ERROR", "Program Will Now Close.", SDL_MESSAGEBOX_ERROR, false},
    {"ERROR", nullptr, SDL_MESSAGEBOX_WARNING, false},
    {"Error", nullptr, SDL_MESSAGEBOX_WARNING, true},
};

const BoxKind& kindOf(const char* caption, const char* text) {
    for (const BoxKind& kind : boxKinds) {
        if (std::strcmp(kind.caption, caption) == 0 &&
            (kind.text == nullptr || std::strcmp(kind.text, text) == 0)) {
            return kind;
        }
    }
    return boxKinds[2];
}

void writeToStandardError(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

} // namespace

void showErrorBox(SDL_Window* gameWindow, const char* caption, const char* text) {
    const BoxKind& kind = kindOf(caption, text);
    SDL_Window* owner = kind.owned ? gameWindow : nullptr;
    if (SDL_ShowSimpleMessageBox(kind.flags, caption, text, owner) != 0) {
        writeToStandardError(caption, text);
    }
}

bool askYesNo(const char* caption, const char* text) {
    constexpr int yesButton = 1;
    constexpr int noButton = 0;
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, yesButton, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, noButton, "No"},
    };
    const SDL_MessageBoxData box = {
        SDL_MESSAGEBOX_WARNING, nullptr, caption, text, SDL_arraysize(buttons), buttons, nullptr,
    };
    int answer = noButton;
    if (SDL_ShowMessageBox(&box, &answer) != 0) {
        writeToStandardError(caption, text);
        return false; // nobody could answer, and only Yes goes on
    }
    return answer == yesButton;
}

} // namespace zelvo
