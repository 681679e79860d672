// Failure messages as the tests see them: every showErrorBox call is recorded in order.
#pragma once

#include <string>
#include <vector>

namespace zelvo::testing {

struct RecordedError {
    std::string caption;
    std::string text;
};

extern std::vector<RecordedError> recordedErrors;

} // namespace zelvo::testing
