/*
 * Holds the state the tests share with the host: pointerPosition reads the one variable, and
 * showErrorBox appends copies to the list.
 */
#include "test_host.h"

#include "error_record.h"
#include "test_pointer.h"

namespace zelvo::testkit {

PointerPosition testPointer{0, 0};
std::vector<RecordedError> recordedErrors;
TestHost testHost;

PointerPosition TestHost::pointerPosition() { return testPointer; }

void TestHost::showErrorBox(const char* caption, const char* text) {
    recordedErrors.push_back({caption, text});
}

} // namespace zelvo::testkit
