// One online parameter: a built-in default, overridden by the cached and then the remote value.
#pragma once
#include <string>

class VashelOnlineParam {
public:
    VashelOnlineParam(std::string _key, std::string _defaultValue, bool _uploadDirectly);

    std::string Key;
    bool needUploadDirectly;
    std::string defaultValue;  // the current value

    // The current value, after adopting the remote configuration's value when it has one.
    std::string DefaultValue();
    void SetDefaultValue(std::string value) { defaultValue = std::move(value); }
    // Sets the value without reporting or storing it.
    void InitValue(std::string _newValue) { defaultValue = std::move(_newValue); }
    // Adopts a remote value: reported as the event "{Key}_{value}" when asked for, and stored.
    void UpdateValueByKey(const std::string& newValue);

    // The current value as a whole number or a float; a value that is not one is a configuration
    // fault, logged with the key, and the built-in default serves instead.
    int IntValue();
    float FloatValue();

    const std::string& builtInDefault() const { return builtInDefault_; }

private:
    std::string builtInDefault_;
};
