// Failure messages as the tests see them: every message the test host is given, in order.
#pragma once

#include <string>
#include <vector>

namespace zelvo::testkit {

struct RecordedError {
    std::string caption;
    std::string text;
};

extern std::vector<RecordedError> recordedErrors;

} // namespace zelvo::testkit
