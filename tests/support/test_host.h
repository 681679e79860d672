// The host the tests hand to the game: the pointer where a test put it (test_pointer.h), and
// every failure message recorded in order (error_record.h).
#pragma once

#include "game/host.h"

namespace zelvo::testkit {

class TestHost final : public Host {
public:
    PointerPosition pointerPosition() override;
    void showErrorBox(const char* caption, const char* text) override;
};

extern TestHost testHost;

} // namespace zelvo::testkit
