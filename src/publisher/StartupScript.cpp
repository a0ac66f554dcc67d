// The crash-reporting client: reports go to the data folder, headed by the client's attributes and name.
#include "publisher/StartupScript.hpp"

#include "platform/CrashReport.hpp"
#include "platform/DataFolder.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"

void StartupScript::Start() {
    const auto previous =
        CrashReport::Install(DataFolder::Path(), {{"attribute-name", "attribute-value"}}, gameObject().name());
    if (!previous.empty()) Log::Error("the previous run stopped on a fatal signal; its crash report is " + previous.string());
}
