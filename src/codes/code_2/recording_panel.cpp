/*
 * Records, plays back and deletes a child's readings of one book, and keeps the list of them in
 * the settings. A button seldom does the work itself: it sets `status_`, and `poll` compares that
 * with `status_now` and runs the step for the new status, which slides the columns and drives the
 * recorder or the mixer. `orderSet` holds slot numbers from 1: its first `howMany` entries are the
 * recordings in list order, the rest are free slots. `nameSet` and the files go by slot, not by
 * list position. Changes are made in `record_data` and reach the settings through
 * `getRecordData_in`.
 */
#include "codes/code_2/recording_panel.h"

#include "engine/display/image.h"

namespace app {

namespace {

// The centre of each list position, 76 apart. The add button uses the same places, as it stands at
// the first one not taken.
constexpr std::array<float, RecordSet::slotCount> slotYs{139, 215, 291, 367, 443};
constexpr float panelDrop = 80;
constexpr auto maskFile = "imgAdd/main/record/mask_record.png";

std::string record(std::string_view file) {
    return fmt::format("imgAdd/main/record/{}.png", file);
}

const char* nameOf(RecordingPanel::Status status) {
    using enum RecordingPanel::Status;
    switch (status) {
    case wait: return "wait";
    case idle: return "idle";
    case ready: return "ready";
    case recording: return "record";
    case play: return "play";
    case pause: return "pause";
    case resume: return "resume";
    case stop: return "stop";
    }
    return "";
}

} // namespace

// `record_data` is a working copy of this book's entry in `allRecords_`, so a change to it lasts
// only once `getRecordData_in` has written it back.
RecordingPanel::RecordingPanel(SharedContext& context, int book, Playback& playback, const Ref<Group>& layer,
                               const Ref<>& record_button, std::function<bool()> enabled)
    : context_(context), book_(book), playback_(playback), enabled_(std::move(enabled)),
      allRecords_(context.settings.read().record_data), btn_record(record_button),
      g_record(named("g_record", layer->add<Group>())) {
    if (!allRecords_[book_]) {
        allRecords_[book_] = RecordSet{};
        context_.settings.put(setting::record_data, allRecords_);
    }
    record_data = *allRecords_[book_];
    // `recordTime_check` counts from here until a first recording has set `recordStart_`.
    entry_ = context_.engine.device.wallClock();

    // `hidden` is the y to which `slide` moves the group to put the column away; 0 is its open
    // place. The list is the tallest column, so it has to travel farther than the other two.
    const auto column = [&](const char* name, float hidden) {
        return Column{named(name, g_record->add<Group>()), hidden};
    };
    g_slots = column("g_slots", -400);
    g_btns = column("g_btns", -250);
    g_btns_r = column("g_btns_r", -250);

    g_slots.group->add<Image>(record("back_2"), Frame{1207, 239.5f, 76, 479})->alpha = 0.7f;
    r_btn_add = named("r_btn_add", g_slots.group->add<Image>(record("btn_add"), Frame{1208, slotYs[0], 74, 70}));
    for (std::size_t position = 0; position < slotYs.size(); ++position)
        slotButtons_[position] =
            named(fmt::format("r_btn_slot_{}", position + 1),
                  g_slots.group->add<Image>(record("btn_slots"), Frame{1208, slotYs[position], 74, 70}));
    const TextStyle labelStyle{.font = font_family.normal, .size = 18, .align = Align::center};
    for (std::size_t position = 0; position < slotYs.size(); ++position)
        labels_[position] = g_slots.group->add<Text>("", Point{1208, slotYs[position]}, labelStyle, inkColor);

    g_btns.group->add<Image>(record("back"), Frame{1208, 130, 59, 332})->alpha = 0.7f;
    r_btn_play = named("r_btn_play", g_btns.group->add<Image>(record("btn_play"), Frame{1208, 135, 61, 61}));
    r_btn_pause = named("r_btn_pause", g_btns.group->add<Image>(record("btn_pause"), Frame{1208, 135, 61, 61}));
    const auto r_btn_stop = named("r_btn_stop", g_btns.group->add<Image>(record("btn_stop"), Frame{1208, 199, 61, 61}));
    const auto r_btn_delet =
        named("r_btn_delet", g_btns.group->add<Image>(record("btn_delet"), Frame{1208, 263, 61, 61}));

    g_btns_r.group->add<Image>(record("back"), Frame{1208, 130, 59, 332})->alpha = 0.7f;
    const auto r_btn_rec = named("r_btn_rec", g_btns_r.group->add<Image>(record("btn_rec"), Frame{1208, 199, 61, 63}));
    r_recording = named("r_recording", g_btns_r.group->add<Image>(record("recording"), Frame{1206, 122, 55, 18}));
    r_recording_time = named(
        "r_recording_time",
        g_btns_r.group->add<Text>("s", Point{1206, 142},
                                  TextStyle{.font = font_family.normal, .size = 18, .align = Align::right, .width = 50},
                                  Color::hex(0x7a7068)));

    // Comes before the `make` calls below, so that `TBT.ready` sees the record button at its
    // lowered place.
    g_record->y += panelDrop;
    btn_record->y += panelDrop;

    const auto make = [this](const Ref<>& object, std::function<void()> action) {
        TBT.ready(object);
        context_.buttons.make(object, {.touch_act = std::move(action), .enabled = enabled_});
    };
    // Opens and closes the list. From any status but `ready` it saves and opens the list, and the
    // `ready` step then also ends a recording or playback that is under way.
    make(btn_record, [this] {
        if (status_ == Status::ready)
            status_ = Status::idle;
        else {
            getRecordData_in();
            status_ = Status::ready;
        }
    });
    make(r_btn_add, [this] { status_ = Status::recording; });
    for (std::size_t position = 0; position < slotButtons_.size(); ++position)
        make(slotButtons_[position], [this, position] {
            // The count is a list position from 1, not a slot number; `record_status_play` looks
            // up the slot.
            record_nowPlayCount = static_cast<int>(position) + 1;
            record_slot_check(false);
            status_ = Status::play;
        });
    // Ends a recording by playing it: the newest recording is the last of the first `howMany`
    // positions, and the play step stops the recorder.
    make(r_btn_rec, [this] {
        record_nowPlayCount = record_data.howMany;
        status_ = Status::play;
    });
    make(r_btn_play, [this] {
        // After a pause the sound goes on where it was held; after a stop it is loaded and played
        // from the start again. Any other status turns into a pause.
        status_ = status_ == Status::pause ? Status::resume : status_ == Status::stop ? Status::play : Status::pause;
    });
    make(r_btn_pause, [this] { status_ = Status::pause; });
    make(r_btn_stop, [this] { status_ = Status::stop; });
    make(r_btn_delet, [this] { deleteChosen(); });
}

// Built from the slot number, so that a recording keeps its file when its place in the list
// changes. Book 3 and slot 2 give "3_2" followed by the file style.
std::string RecordingPanel::fileOf(int slot) const {
    return fmt::format("{}_{}{}", book_, slot, context_.recordings.recordFileStyle);
}

void RecordingPanel::start() {
    record_nowPlayCount = 1;
    status_ = Status::idle;
    // Differs from `idle`, so the first poll sees a change and runs the idle step, which puts all
    // three columns away.
    status_now = Status::wait;
    record_slot_check(true);
    slide(g_btns, false);
    context_.timerStash.every("record_status_checkID", 10ms, [this] { poll(); });
    write_nameSet();
}

void RecordingPanel::stage_ready() {
    for (const auto& group : {g_record, g_slots.group, g_btns.group, g_btns_r.group})
        group->setMask(maskFile, {640, 400});
    // One `pulse` takes 1500 ms, so repeating it at that interval joins the fades without a gap.
    context_.timerStash.after("record_blinkID", 1000ms, [this] {
        pulse();
        context_.timerStash.every("record_blinkInID", 1500ms, [this] { pulse(); });
    });
}

// Brightens the sign for 1000 ms, and the second step, delayed by as much, fades it to 0.1 in 500
// ms.
void RecordingPanel::pulse() const {
    TBT.move(r_recording,
             {{.t = 1000ms, .e = Ease::outQuad}, {.t = 500ms, .a = 0.1f, .e = Ease::outQuad, .d = 1000ms}});
}

// Goes from list position to slot to span. If `orderSet` begins with 2, the first label reads
// `nameSet[1]`, and a span from part 3 to part 7 shows as "3~7". Labels past `howMany` are written
// too, but `record_slot_check` hides them.
void RecordingPanel::write_nameSet() {
    for (std::size_t position = 0; position < labels_.size(); ++position) {
        const auto& span = record_data.nameSet[static_cast<std::size_t>(record_data.orderSet[position] - 1)];
        labels_[position]->text = fmt::format("{}~{}", span.s, span.e);
    }
}

// Brings the list in line with `howMany` and then slides it in or out. With two recordings,
// positions 0 and 1 show and the add button stands at `slotYs[2]`, which is 291.
void RecordingPanel::record_slot_check(bool show) {
    write_nameSet();
    const auto howMany = static_cast<std::size_t>(record_data.howMany);
    for (std::size_t position = 0; position < slotButtons_.size(); ++position)
        slotButtons_[position]->isVisible = labels_[position]->isVisible = position < howMany;
    r_btn_add->isVisible = howMany < slotYs.size();
    // With all five slots taken there is no place left for the button, and `slotYs[howMany]` would
    // lie past the end of the array.
    if (r_btn_add->isVisible) {
        r_btn_add->y = slotYs[howMany];
        // The button has moved, so its rest state is taken again.
        TBT.readyAnew(r_btn_add);
    }
    slide(g_slots, show);
}

void RecordingPanel::slide(const Column& column, bool show) const {
    TBT.move(column.group, {{.y = show ? 0.f : column.hidden, .e = Ease::outQuad}});
}

// Runs a step once per change of status. If the status changes twice between two polls, only the
// last value counts, and a change there and back goes unnoticed.
void RecordingPanel::poll() {
    if (status_ == status_now)
        return;
    // Set before the step runs, because a step may set `status_` itself, as a failed playback
    // does; the next poll then sees that as a new change.
    status_now = status_;
    context_.log("record_status_{}", nameOf(status_));
    switch (status_) {
    case Status::wait: break;
    // Both statuses end recording and playback and put the button columns away. They differ only
    // in whether the list shows.
    case Status::idle:
    case Status::ready:
        record_slot_check(status_ == Status::ready);
        slide(g_btns, false);
        slide(g_btns_r, false);
        stopSteps();
        break;
    case Status::recording: record_status_record(); break;
    case Status::play: record_status_play(); break;
    case Status::pause: record_status_pause(); break;
    case Status::resume: record_status_resume(); break;
    case Status::stop: record_status_stop(); break;
    }
}

void RecordingPanel::stopSteps() {
    recordThis.stop();
    context_.timerStash.cancel("record_channelPlay_checkID");
    // The channel is left alone until this panel has tried to play something.
    if (everPlayed_)
        context_.engine.mixer.stop(rec_channel);
}

void RecordingPanel::record_status_record() {
    if (record_data.howMany == RecordSet::slotCount)
        return context_.log("record_status_record : every slot is taken");
    // Counting up first makes `orderSet[howMany - 1]` the first free slot. With the order 1, 3, 4,
    // 5, 2 and one recording, the count becomes 2 and the new one goes to slot 3.
    ++record_data.howMany;
    const int slot = record_data.orderSet[static_cast<std::size_t>(record_data.howMany - 1)];
    record_slot_check(false);
    slide(g_btns, false);
    slide(g_btns_r, true);
    // Lets go of the previous recording first. The right side of the assignment below runs before
    // the old value is replaced, so the new recording would otherwise start while the old one was
    // still held.
    recordThis = {};
    auto& span = record_data.nameSet[static_cast<std::size_t>(slot - 1)];
    // 0 means that no start is set; `deleteChosen` puts a freed slot back to that.
    if (span.s == 0)
        span.s = playback_.now();
    recordThis = context_.engine.recorder.start({fileOf(slot), Folder::documents});
    reportedFailure_ = false;
    recordStart_ = std::chrono::floor<std::chrono::seconds>(context_.engine.device.wallClock());
}

void RecordingPanel::record_status_play() {
    // A button still sliding away can ask for a playback of nothing.
    if (record_data.howMany == 0) {
        status_ = Status::ready;
        return context_.log("record_status_play : there is no recording");
    }
    // The end is filled in for the newest recording, whichever one was chosen to play. An end of 0
    // means it has not been set yet.
    auto& newest = record_data.nameSet[static_cast<std::size_t>(
        record_data.orderSet[static_cast<std::size_t>(record_data.howMany - 1)] - 1)];
    if (newest.e == 0) {
        newest.e = playback_.now();
        getRecordData_in();
    }
    playback_.study_pause();
    record_slot_check(false);
    slide(g_btns, true);
    slide(g_btns_r, false);
    r_btn_play->isVisible = false;
    r_btn_pause->isVisible = true;
    // The recorder has to let go before the file is loaded, since the button on the recording sign
    // leads here with the very recording that is being made.
    recordThis.stop();

    const int slot = record_data.orderSet[static_cast<std::size_t>(record_nowPlayCount - 1)];
    const File file{fileOf(slot), Folder::documents};
    auto& mixer = context_.engine.mixer;
    const auto sound = mixer.loadStream(file);
    // Set even when the playback then fails, so that `stopSteps` will stop the channel from now
    // on.
    everPlayed_ = true;
    if (!sound || !mixer.play(*sound, {.channel = rec_channel})) {
        context_.log("record_status_play : {} cannot be played", file.name);
        // The next poll runs the stop step, which brings back the play button for another try.
        status_ = Status::stop;
        return;
    }
    context_.timerStash.cancel("record_channelPlay_checkID");
    // Nothing else reports the end of the sound, so this timer watches the channel and turns its
    // falling silent into a `stop`.
    context_.timerStash.every("record_channelPlay_checkID", 10ms, [this] {
        if (!context_.engine.mixer.isPlaying(rec_channel)) {
            status_ = Status::stop;
            context_.timerStash.cancel("record_channelPlay_checkID");
        }
    });
}

void RecordingPanel::record_status_pause() {
    r_btn_play->isVisible = true;
    r_btn_pause->isVisible = false;
    // The watcher is held along with the channel, so that it does not check a sound that is
    // paused.
    context_.timerStash.pause("record_channelPlay_checkID");
    context_.engine.mixer.pause(rec_channel);
}

void RecordingPanel::record_status_resume() {
    r_btn_play->isVisible = false;
    r_btn_pause->isVisible = true;
    context_.timerStash.resume("record_channelPlay_checkID");
    context_.engine.mixer.resume(rec_channel);
}

// Reached by the stop button, by the end of the sound and by a failed playback. The column stays
// open, so the recording can be played again or deleted.
void RecordingPanel::record_status_stop() {
    r_btn_play->isVisible = true;
    r_btn_pause->isVisible = false;
    context_.timerStash.cancel("record_channelPlay_checkID");
    context_.engine.mixer.stop(rec_channel);
}

void RecordingPanel::deleteChosen() {
    // A second tap while the column slides away would take a further recording with it, or count below none.
    const bool columnShown =
        status_ == Status::play || status_ == Status::pause || status_ == Status::resume || status_ == Status::stop;
    if (!columnShown || record_nowPlayCount < 1 || record_nowPlayCount > record_data.howMany)
        return;
    auto& order = record_data.orderSet;
    const auto position = order.begin() + (record_nowPlayCount - 1);
    // Read before the rotation, which puts another slot at this position.
    const int slot = *position;
    // Moves the freed slot to the end and closes the gap, so `orderSet` still holds every slot
    // once. Deleting the second of three from 1, 2, 3, 4, 5 gives 1, 3, 4, 5, 2, and the next
    // recording takes slot 4.
    std::rotate(position, position + 1, order.end());
    --record_data.howMany;
    context_.log("orderSet_print = {{{}, {}, {}, {}, {}, ", order[0], order[1], order[2], order[3], order[4]);
    status_ = Status::ready;
    // Clears both ends of the span, so that the slot's next recording gets its own start and end.
    record_data.nameSet[static_cast<std::size_t>(slot - 1)] = {};
    getRecordData_in();
    const File file{fileOf(slot), Folder::documents};
    if (const auto fault = context_.engine.files.remove(file))
        context_.log("File does not exist : {}", fault.message());
    else
        context_.log("File removed");
}

// Writes the entries of all books, the others as they were read on entry.
void RecordingPanel::getRecordData_in() {
    allRecords_[book_] = record_data;
    context_.settings.put(setting::record_data, allRecords_);
}

void RecordingPanel::recordTime_check() {
    const auto now = context_.engine.device.wallClock();
    // Both times are cut to whole seconds before the subtraction. From 10.9 to 12.1 seconds counts
    // as 12 - 10, so the label shows "2s".
    const auto since = std::chrono::floor<std::chrono::seconds>(now) -
                       std::chrono::floor<std::chrono::seconds>(recordStart_.value_or(entry_));
    r_recording_time->text = fmt::format("{}s", since.count());
    // Notices a recorder that has stopped while the status still says `recording`. The flag keeps
    // it to one log line per recording, as this check runs again and again.
    if (status_ == Status::recording && recordStart_ && !recordThis.isRecording() && !reportedFailure_) {
        reportedFailure_ = true;
        context_.log("record_status_record : the recording of {} has stopped", book_);
    }
}

// Acts at once instead of through the poll, and changes neither `status_` nor the list.
void RecordingPanel::stopAll() {
    recordThis.stop();
    context_.timerStash.cancel("record_channelPlay_checkID");
    context_.engine.mixer.stop(rec_channel);
}

} // namespace app
