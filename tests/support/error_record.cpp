/*
 * Appends each caption and text to one growing list instead of opening a window.
 */
#include "error_record.h"

#include "assets/error_report.h"

namespace zelvo {

namespace testing {
std::vector<RecordedError> recordedErrors;
} // namespace testing

void showErrorBox(const char* caption, const char* text) {
    testing::recordedErrors.push_back({caption, text});
}

} // namespace zelvo
