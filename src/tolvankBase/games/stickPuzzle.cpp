/*
 * Lays shuffled picture slices in a row, a column or a square grid and lets the player drag them
 * into order. `make` checks the description and builds the record, `move` makes the pieces
 * draggable, and `lockAll` ends that. Each piece carries two numbers, its picture (`boxName`) and
 * the slot it now belongs to (`stepName`); dragging swaps slot numbers between two pieces and the
 * engine's force targets pull them to the new places. The puzzle is solved when the two numbers
 * agree on every piece.
 */
#include "tolvankBase/games/stickPuzzle.h"

#include "engine/display/group.h"
#include "tolvankBase/services/commonFuncs.h"
#include "tolvankBase/services/shared_context.h"

#include <cmath>

namespace tolvank::stickPuzzle {

namespace {

// The distance between neighbouring slots equals the scaled size of a piece, so the pieces lie
// edge to edge.
float pitchX(const Description& d) {
    return d.stick_width * d.stick_ratio;
}
float pitchY(const Description& d) {
    return d.stick_height * d.stick_ratio;
}

// Column and row of a grid slot, from 1.
std::pair<int, int> cell(int slot, int side) {
    // In a grid of side 3, slot 5 is in column 4 % 3 + 1 = 2 and row 7 / 3 = 2.
    return {(slot - 1) % side + 1, (slot + side - 1) / side};
}

void refreshFills(const Record& record) {
    // Sepia marks a piece that is not in its own slot; a piece at home gets its plain colours.
    for (const Ref<Image>& piece : record.slices) {
        const Piece& p = piece->attach<Piece>();
        piece->effect = p.stepName == p.boxName ? Effect{} : Effect::sepia(1);
    }
}

void aimAt(const Record& record, const Ref<Image>& piece, int slot) {
    const Point to = record.centre(slot);
    Motion& motion = piece->attach<Motion>();
    // In a row or column just the axis of play gets a new target; the other keeps the one it has.
    if (record.description.stick_way != Way::Y)
        motion.force.x = to.x;
    if (record.description.stick_way != Way::X)
        motion.force.y = to.y;
}

int candidateSlot(const Record& record, const Ref<Image>& piece) {
    const Description& d = record.description;
    const int step = piece->attach<Piece>().stepName;
    const Point here = record.centre(step);
    switch (d.stick_way) {
    // Rounds the distance from the piece's slot to whole pitches: at slot 2 with a pitch of 100,
    // being 160 to the right gives 1.6, so slot 2 + 2 = 4. The result can fall outside the row,
    // which the caller has to check.
    case Way::X: return step + static_cast<int>(std::lround((piece->x - here.x) / pitchX(d)));
    case Way::Y: return step + static_cast<int>(std::lround((piece->y - here.y) / pitchY(d)));
    case Way::XY:
        // A grid goes by the dots the piece touches, the highest slot number winning if there are
        // several. Touching none counts as staying in its slot.
        for (int slot = static_cast<int>(record.slices_dot.size()); slot >= 1; --slot)
            if (hitTest(piece, record.slices_dot[slot - 1]))
                return slot;
        return step;
    }
    return step;
}

} // namespace

Point Record::centre(int slot) const {
    const Description& d = description;
    switch (d.stick_way) {
    case Way::X: return {d.stick_width_first + pitchX(d) * (slot - 1), d.stick_height_first};
    case Way::Y: return {d.stick_width_first, d.stick_height_first + pitchY(d) * (slot - 1)};
    case Way::XY: {
        const auto [c, r] = cell(slot, stick_moreStep);
        return {d.stick_width_first + pitchX(d) * (c - 1), d.stick_height_first + pitchY(d) * (r - 1)};
    }
    }
    return {};
}

bool Record::solved() const {
    return std::ranges::all_of(slices, [](const Ref<Image>& piece) {
        const Piece& p = piece->attach<Piece>();
        return p.stepName == p.boxName;
    });
}

std::unique_ptr<Record> make(SharedContext& context, FlashAniAutoTarget& engine, const SoundHost& sounds, Group& layer,
                             const Description& description, bool fromDocuments) {
    const Log& log = context.log;
    const int count = description.howManyStick;
    if (count < 1) {
        log("stickPuzzle : no pieces to lay out ({})", count);
        return {};
    }
    // Rounding keeps an exact square from being cut to the side below. For 12 pieces the side is
    // 3, and 3 * 3 shows that they make no square grid.
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(count))));
    if (description.stick_way == Way::XY && side * side != count) {
        log("stickPuzzle : a grid of {} pieces is no square", count);
        return {};
    }
    if (description.stick_width <= 0 || description.stick_height <= 0 || description.stick_ratio <= 0) {
        log("stickPuzzle : the pieces need a size and a scale above 0");
        return {};
    }
    const auto fileOf = [&](int n) {
        const std::string name = fmt::format("{}{:02}.png", description.stick_preFix, n);
        return fromDocuments ? File(name, Folder::documents) : File("imgAdd/" + name);
    };
    // All files are checked before anything is added to the layer, so a refusal leaves no
    // half-built puzzle behind.
    for (int n = 1; n <= count; ++n)
        if (!context.engine.files.exists(fileOf(n))) {
            log("stickPuzzle : the piece {} is missing", fileOf(n).name);
            return {};
        }

    auto record = std::make_unique<Record>();
    record->description = description;
    // The record keeps a pointer to the context's log, so the context has to outlive it.
    record->log = &log;
    record->stick_moreStep = side;
    record->suffle.resize(count);
    for (int i = 0; i < count; ++i)
        record->suffle[i] = i + 1;
    // Walks from the last place down and swaps each with a random place at or before it. The
    // numbers only change places, so each picture still occurs exactly once.
    for (int i = count; i >= 2; --i)
        std::swap(record->suffle[i - 1], record->suffle[context.engine.random.between(1, i) - 1]);
    record->slices.resize(count);
    // `slicesBox_new` is ordered by slot and tells which picture lies there, whereas `slices` is
    // ordered by picture number.
    record->slicesBox_new = record->suffle;

    for (int slot = 1; slot <= count; ++slot) {
        const int n = record->suffle[slot - 1];
        const Point at = record->centre(slot);
        if (description.stick_way == Way::XY) {
            // Hidden marks at the slot centres, added in slot order because `candidateSlot` finds
            // them by slot number.
            auto dot = layer.add<Circle>(at, description.stick_width / 4, Color::bytes(26, 26, 26));
            dot->isVisible = false;
            record->slices_dot.push_back(dot);
        }
        auto piece = layer.add<Image>(fileOf(n), Frame{at.x, at.y, description.stick_width, description.stick_height});
        piece->setScale(description.stick_ratio);
        piece->name = fmt::format("{}_{}", description.stick_name_front, n);
        piece->attach<Piece>() = {.boxName = n, .stepName = slot};
        // Even a piece dealt into its own slot starts in sepia; `move` refreshes the colours when
        // play begins.
        piece->effect = Effect::sepia(1);
        InitOptions options;
        // The start from the right takes precedence over the settings by slot. A slot beyond the
        // end of that list keeps the default options.
        const Prepare& prepare = description.stick_prepareSlices;
        if (prepare.right)
            options.set = StartValues{.x = 200, .r = 30, .a = 0};
        else if (slot <= static_cast<int>(prepare.bySlot.size()))
            options = prepare.bySlot[slot - 1];
        Motion& motion = engine.init(piece, options);
        engine.follow(piece, sounds);
        // The options say where a piece comes in from; the force targets say where it belongs,
        // which is its slot at its normal scale.
        motion.force.xs = motion.force.ys = description.stick_ratio;
        motion.force.x = at.x;
        motion.force.y = at.y;
        motion.speed_force = description.stick_speed;
        record->slices[n - 1] = piece;
    }
    return record;
}

void lockAll(Record& record) {
    for (const Ref<Image>& piece : record.slices) {
        Piece& p = piece->attach<Piece>();
        // A piece may have no listener, before `move` or after an earlier lock, so the call can be
        // repeated.
        if (p.listener)
            piece->removeListener(*p.listener);
        p.listener.reset();
        p.touchAvail = false;
    }
}

void move(Record& record, FlashAniAutoTarget& engine, const Dispatcher& dispatcher, Callbacks callbacks) {
    const int count = static_cast<int>(record.slices.size());
    for (const Ref<Image>& piece : record.slices) {
        // From here the pieces follow their force targets, which is what lets `aimAt` move them by
        // writing a target.
        piece->attach<Motion>().status = Status::force;
        Piece& p = piece->attach<Piece>();
        p.rapidDelay = 10ms;
        p.touchAvail = true;
    }
    refreshFills(record);
    auto shared = std::make_shared<Callbacks>(std::move(callbacks));

    for (const Ref<Image>& piece : record.slices) {
        // The hooks refer to the record and the engine without owning them, so both must outlive
        // the listeners. The callbacks are moved once into an object that all pieces share.
        ForceHooks hooks{
            .forceBegan =
                [&record, piece](const TouchEvent&) {
                    const Description& d = record.description;
                    // Done once per record, at the first touch of any piece: every piece gets the
                    // description's speed again.
                    if (!record.speedReset) {
                        record.speedReset = true;
                        for (const Ref<Image>& each : record.slices)
                            each->attach<Motion>().speed_force = d.stick_speed;
                        if (record.log)
                            (*record.log)("speedReset is activated");
                    }
                    piece->toFront();
                    Motion& motion = piece->attach<Motion>();
                    // A drag changes the place alone; turn, alpha and scale are blocked.
                    motion.block.r = motion.block.a = motion.block.xs = motion.block.ys = true;
                    const int step = piece->attach<Piece>().stepName;
                    const float px = pitchX(d), py = pitchY(d);
                    const int across =
                        d.stick_way == Way::XY ? record.stick_moreStep : static_cast<int>(record.slices.size());
                    int c = step, r = step;
                    if (d.stick_way == Way::XY)
                        std::tie(c, r) = cell(step, record.stick_moreStep);
                    if (d.stick_way == Way::Y) {
                        motion.leftSpace = motion.rightSpace = 0.1f;
                    } else {
                        // The spaces count from `firstX`, not from the present x, which cancels
                        // out for a piece at rest. With slots at 50, 150, 250 and 350, a piece
                        // with `firstX` 150 resting in slot 3 gets 0.1 + 200 - 100 = 100.1 to the
                        // left and 300 - 100.1 = 199.9 to the right, which reaches both end slots.
                        motion.leftSpace = 0.1f + px * (c - 1) + (motion.firstX - piece->x);
                        motion.rightSpace = px * (across - 1) - motion.leftSpace;
                    }
                    if (d.stick_way == Way::X) {
                        motion.topSpace = motion.bottomSpace = 0.1f;
                    } else {
                        motion.topSpace = 0.1f + py * (r - 1) + (motion.firstY - piece->y);
                        motion.bottomSpace = py * (across - 1) - motion.topSpace;
                    }
                    // Starts the target at the piece's present place, so the drag does not begin
                    // with a leftover target.
                    motion.target_force.x = piece->x;
                    motion.target_force.y = piece->y;
                },
            .forceMove =
                [&record, &engine, piece, shared, count](const TouchEvent& event) {
                    const ForceTouch& touch = piece->attach<ForceTouch>();
                    const Point finger = fingerIn(event);
                    // Adding the start offset keeps the piece at the same distance from the finger
                    // instead of jumping under it.
                    const Point to{finger.x + touch.forceStartX, finger.y + touch.forceStartY};
                    piece->attach<Motion>().status = Status::force;
                    engine.forceCont(piece, {.x = to.x, .y = to.y},
                                     {.delay = 30ms, .speed = record.description.stick_speed, .x = to.x, .y = to.y});
                    Piece& p = piece->attach<Piece>();
                    const int candidate = candidateSlot(record, piece);
                    // Two pieces trade slots and those between stay: dragged from slot 2 to 4, the
                    // piece takes 4, its occupant goes to 2, and slot 3 is untouched.
                    if (candidate != p.stepName && candidate >= 1 && candidate <= count) {
                        if (shared->soundOut)
                            shared->soundOut();
                        const Ref<Image>& occupant = record.at(candidate);
                        // The occupant must get the old slot before `p.stepName` is overwritten
                        // below. The dragged piece gets no target here, since it follows the
                        // finger until release.
                        aimAt(record, occupant, p.stepName);
                        occupant->attach<Piece>().stepName = p.stepName;
                        record.slicesBox_new[p.stepName - 1] = occupant->attach<Piece>().boxName;
                        p.stepName = candidate;
                        record.slicesBox_new[candidate - 1] = p.boxName;
                    }
                    refreshFills(record);
                },
            .forceEnd =
                [&record, piece, shared](const TouchEvent&) {
                    piece->attach<Motion>().speed_force = record.description.stick_speed;
                    // Released between slots, the piece is drawn to the centre of the slot it last
                    // took.
                    aimAt(record, piece, piece->attach<Piece>().stepName);
                    // Checked on release only, so passing through the right order during a drag
                    // does not end the game.
                    if (!record.solved())
                        return;
                    if (record.log)
                        (*record.log)("bingo! you made it");
                    if (shared->bingo)
                        shared->bingo();
                    if (shared->drag_lockAll)
                        shared->drag_lockAll();
                },
            .touchAvail = [piece] { return piece && piece->attach<Piece>().touchAvail; },
            .rapidDelay = [piece] { return piece ? piece->attach<Piece>().rapidDelay : 0ms; },
        };
        // Kept on the piece because `lockAll` needs it to remove the listener.
        piece->attach<Piece>().listener = dispatcher(piece, std::move(hooks));
        piece->attach<Piece>().touchAvail = true;
    }
}

} // namespace tolvank::stickPuzzle
