// Text forms of values in the publisher layer's log lines.
#include "publisher/VashelText.hpp"

#include <charconv>

namespace VashelText {

std::string Bool(bool value) { return value ? "True" : "False"; }

std::string Number(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace VashelText
