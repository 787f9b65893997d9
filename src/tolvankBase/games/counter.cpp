/*
 * Turns a move count into three digit faces and prepares the flips that reveal them. The set
 * functions only write a face name on each digit; the second step of a flip reads that name when
 * it plays, so a face has to be set before its digit's flip gets there. `init` blanks the names,
 * so it comes before the set functions.
 */
#include "tolvankBase/games/counter.h"

#include "tolvankBase/figures/spriteGet.h"
#include "tolvankBase/games/corners.h"
#include "tolvankBase/services/shared_context.h"

namespace tolvank::counter {

namespace {

/// The three digits flip 0, 200 and 400 ms apart, each pinching deeper; `pinch` is how long a pinch takes and `dy`
/// which way its y offsets go.
SharedAniData flipTable(const std::array<Ref<Sprite>, 3>& digits, Milliseconds pinch, float dy) {
    // Stream k owns steps 2k + 1 and 2k + 2, counted from 1, and its second step changes
    // `digits[k]` alone: `back_3` plays steps 5 and 6 and belongs on the third digit.
    auto table = std::make_shared<AniData>();
    const char* names[] = {"back", "back_2", "back_3"};
    for (int k = 0; k < 3; ++k) {
        const float dx = 3.f * static_cast<float>(k + 1);
        table->aniStream.push_back({.name = names[k], .first = 2 * k + 1, .last = 2 * k + 2, .delay = 200ms * k});
        table->steps.push_back({.e = EaseCode::oq, .t = pinch, .corners = corners(dx, -dy, dx, dy, -dx, -dy, -dx, dy)});
        const Ref<Sprite>& digit = digits[static_cast<std::size_t>(k)];
        table->steps.push_back({.e = EaseCode::oq, .t = 300ms, .ons = [digit] {
                                    if (digit)
                                        move(digit, digit->attach<Digit>().num);
                                }});
    }
    return table;
}

std::string face(int digit) {
    return "count_" + std::to_string(digit);
}

} // namespace

void init(const CardPage& page) {
    for (const auto* row : {&page.items.best, &page.items.count})
        for (const Ref<Sprite>& digit : *row) {
            page.engine.init(digit).moreXY = true;
            digit->attach<Digit>() = {};
            page.engine.follow(digit);
        }
    page.state.record_left = flipTable(page.items.best, 300ms, 10);
    page.state.record_right = flipTable(page.items.count, 500ms, -10);
}

void set_left(CardGameState& state, CardItems& items) {
    const int count = state.counter;
    // With 47 moves the faces are 0, 4 and 7, hundreds first; from 1000 on just the last three
    // digits show.
    const int faces[] = {count / 100 % 10, count / 10 % 10, count % 10};
    for (std::size_t k = 0; k < 3; ++k)
        items.best[k]->attach<Digit>().num = face(faces[k]);
}

void set_right(CardGameState& state, CardItems& items) {
    // Counting comes before splitting: 46 becomes 47, and the row, units first, gets 7, 4 and 0.
    const int count = ++state.counter;
    const int faces[] = {count % 10, count / 10 % 10, count / 100 % 10};
    for (std::size_t k = 0; k < 3; ++k)
        items.count[k]->attach<Digit>().num = face(faces[k]);
}

} // namespace tolvank::counter
