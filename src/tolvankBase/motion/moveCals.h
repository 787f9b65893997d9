// The kit's twenty easing equations, reached by their short codes or by their fixed places in the list.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tolvank {

/// The values are the places in `easeCodes`, from 1: the timeline player picks curves by place.
enum class EaseCode { l = 1, iq, oq, ioq, iex, oex, ioex, ie, oe, ioe, iba, oba, ioba, ib, ob, iob, i, o, io, oi };

struct EaseEntry {
    std::string_view code;
    EaseCode ease;
};

inline constexpr std::array<EaseEntry, 20> easeCodes{{
    {"l", EaseCode::l},       {"iq", EaseCode::iq},   {"oq", EaseCode::oq},     {"ioq", EaseCode::ioq},
    {"iex", EaseCode::iex},   {"oex", EaseCode::oex}, {"ioex", EaseCode::ioex}, {"ie", EaseCode::ie},
    {"oe", EaseCode::oe},     {"ioe", EaseCode::ioe}, {"iba", EaseCode::iba},   {"oba", EaseCode::oba},
    {"ioba", EaseCode::ioba}, {"ib", EaseCode::ib},   {"ob", EaseCode::ob},     {"iob", EaseCode::iob},
    {"i", EaseCode::i},       {"o", EaseCode::o},     {"io", EaseCode::io},     {"oi", EaseCode::oi},
}};

/// Elapsed time, start value, change (target minus start) and duration; `t` and `d` in the same unit.
struct EaseArguments {
    double t = 0;
    double b = 0;
    double c = 0;
    double d = 1;
};

/// The value at time `t`. Not clamped: a `t` past `d` goes on along the curve. A duration of 0 or less has nothing to
/// ease over and gives the end value, b + c.
double chaseMove(EaseCode code, const EaseArguments& at);

/// The curve of a short code such as "oba"; none for any other text.
std::optional<EaseCode> easeCodeNamed(std::string_view code);
/// The curve at a place from 1 to 20; none for any other number.
std::optional<EaseCode> easeCodeAt(int position);
std::string_view codeOf(EaseCode ease);

} // namespace tolvank
