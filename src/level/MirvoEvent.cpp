// Member names of the step kinds.
#include "level/MirvoEvent.hpp"

#include "level/StepKinds.hpp"

namespace MirvoEditor {

std::string_view MemberName(MirvoEvent kind) {
    if (kind == MirvoEvent::MAX) return "MAX";
    return IsStepKind(static_cast<int>(kind)) ? StepKindOf(kind).name : std::string_view{};
}

bool IsBranch(MirvoEvent kind) { return MemberName(kind).find("分岐") != std::string_view::npos; }

}  // namespace MirvoEditor
