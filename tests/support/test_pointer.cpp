#include "test_pointer.h"

namespace zelvo {

namespace testing {
PointerPosition testPointer{0, 0};
} // namespace testing

PointerPosition readPointerPosition() { return testing::testPointer; }

} // namespace zelvo
