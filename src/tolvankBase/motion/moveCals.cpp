/*
 * Turns an easing code and an elapsed time into a value, and converts between codes, short names
 * and list places; codes outside the table are caught before they index it.
 */
#include "tolvankBase/motion/moveCals.h"

#include "engine/time/easing.h"

namespace tolvank {

namespace {

bool isCode(EaseCode ease) {
    return static_cast<int>(ease) >= 1 && static_cast<int>(ease) <= static_cast<int>(easeCodes.size());
}

} // namespace

// The engine's curves are listed in the same order, so a place leads from one to the other.
double chaseMove(EaseCode code, const EaseArguments& at) {
    // Checked before the division by d: with b 10, c 20 and d 0 the result is 30.
    if (at.d <= 0 || !isCode(code))
        return at.b + at.c;
    const auto curve = static_cast<engine::Ease>(static_cast<int>(code) - 1);
    return at.b + at.c * engine::ease(curve, at.t / at.d);
}

std::optional<EaseCode> easeCodeNamed(std::string_view code) {
    for (const auto& entry : easeCodes)
        if (entry.code == code)
            return entry.ease;
    return std::nullopt;
}

std::optional<EaseCode> easeCodeAt(int position) {
    if (position < 1 || position > static_cast<int>(easeCodes.size()))
        return std::nullopt;
    // Relies on the table keeping the enum's order.
    return easeCodes[static_cast<std::size_t>(position - 1)].ease;
}

std::string_view codeOf(EaseCode ease) {
    return isCode(ease) ? easeCodes[static_cast<std::size_t>(static_cast<int>(ease) - 1)].code : "";
}

} // namespace tolvank
