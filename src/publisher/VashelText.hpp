// Text forms of values in the publisher layer's log lines: booleans as "True"/"False", numbers in
// their shortest exact form.
#pragma once
#include <string>

namespace VashelText {
std::string Bool(bool value);
std::string Number(double value);
}  // namespace VashelText
