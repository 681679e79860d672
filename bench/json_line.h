// Benchmarks print their figures as JSON, one object a line, each naming its figure, for
// bench/run.sh (through jq) to read: {"figure":"frame","size":"1280x720","ms":3.2}.
#pragma once

#include <cstdio>
#include <string>

namespace zelvo {

// The constructor stores the figure's name first, so it leads the line; each with() appends one
// pair and returns the same object for chaining. Nothing is written until print().
class JsonLine {
public:
    explicit JsonLine(const char* figure) { with("figure", figure); }

    JsonLine& with(const char* key, const char* value) {
        std::string quoted = "\"";
        for (const char* c = value; *c != '\0'; ++c) {
            if (*c == '"' || *c == '\\') {
                quoted += '\\';
            }
            // Control characters become spaces, so a value cannot break the line in two. The
            // unsigned cast keeps bytes from 0x80 up from counting as negative and being blanked.
            quoted += static_cast<unsigned char>(*c) < 0x20 ? ' ' : *c;
        }
        return add(key, quoted + "\"");
    }
    JsonLine& with(const char* key, const std::string& value) { return with(key, value.c_str()); }
    JsonLine& with(const char* key, double value) {
        char number[32];
        std::snprintf(number, sizeof number, "%.6g", value);
        return add(key, number);
    }
    JsonLine& with(const char* key, long long value) { return add(key, std::to_string(value)); }
    // Without this overload an int would convert equally well to double, long long or size_t, an
    // ambiguous call.
    JsonLine& with(const char* key, int value) { return with(key, static_cast<long long>(value)); }
    JsonLine& with(const char* key, std::size_t value) {
        return with(key, static_cast<long long>(value));
    }

    void print() const {
        std::printf("{%s}\n", fields.c_str());
        std::fflush(stdout);
    }

private:
    JsonLine& add(const char* key, const std::string& value) {
        // Only the first pair goes without a comma: "figure":"frame", then ,"ms":3.2.
        fields += (fields.empty() ? "\"" : ",\"") + std::string(key) + "\":" + value;
        return *this;
    }

    std::string fields;
};

} // namespace zelvo
