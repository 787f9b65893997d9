/*
 * Turns a picture book's pages by dragging: a touch is reduced to a direction and a distance, then
 * a timer moves a drawn fold across the screen until another page lies flat. Events run through
 * began, moved and ended to pageCurl_auto_check, which cancels, prepares a held turn or starts the
 * slide. Slide ticks call draw until the page reaches an end, where go_next or go_prev swaps the
 * pictures. These steps share direction_, slideMode_ and offset_. The host's show callback, run
 * inside atRest, changes the current page, so code before and after that call sees different
 * values of curPage.
 */
#include "tolvankBase/book/pageCurl_main.h"

#include "textData/file_names.h"

#include <cmath>
#include <numbers>

namespace tolvank {
namespace {

// Width of both shadow strips at scale 1; draw divides the width it wants by this to get xScale,
// so 32 px becomes 0.64.
constexpr float stripWidth = 50;
/// The slide's and the hint's tick; what they draw glides there over the tick, so that frames see no steps.
constexpr Milliseconds tick{10};
/// The back of the sheet, a little darker than its printed side; the picture shows faintly through it.
constexpr Color undersidePaper = Color::hex(0xece4d3);

void showLayer(const Ref<Group>& layer, bool shows) {
    if (layer)
        layer->isVisible = shows;
}

} // namespace

// pageMoves is declared before options_, so it is moved out of the parameter before the rest is;
// afterwards the member pageMoves is the one to read, not options_.pageMoves.
PageCurlMain::PageCurlMain(SharedContext& context, PageTurnOptions options)
    : pageMoves(std::move(options.pageMoves)), context_(context), options_(std::move(options)) {
    const PageLayers& l = layers_;
    // Returning here leaves underside_ and shellClick_ empty. goTo and draw test the first and do
    // nothing; the destructor tests the second and leaves the shared sounds alone.
    if (!l.curl || !l.masked || !l.backFace || !l.front || !l.back || !l.hideOnDrag || !l.hint) {
        context_.log("pageCurl_main : the book gave it too few layers; it turns no page");
        return;
    }
    // Written as a negated range test so that a NaN is refused too. From W / 2 upwards the range
    // between -W + gap and -gap would be empty, and a slide would end on its first tick.
    if (!(options_.coverOutGap >= 0 && options_.coverOutGap < W / 2)) {
        context_.log("pageCurl_main : a coverOutGap of {} leaves the page no way to slide; it is 0",
                     options_.coverOutGap);
        options_.coverOutGap = 0;
    }
    if (options_.actToShowNext < 0)
        options_.actToShowNext = 0;
    Mixer& mixer = context.engine.mixer;
    // The shell's sounds are swapped out and kept, so that the destructor can put them back.
    shellClick_ = std::exchange(context_.sounds.click_sound, ButtonSound(mixer, textData::turnClickSoundFile, 24));
    shellTurnSounds_ =
        std::exchange(context_.sounds.turn, TurnSounds{
                                                .slide_sound{mixer, textData::slideSoundFile, 22},
                                                .pageTurn_sound{mixer, textData::pageTurnSoundFile, 23},
                                                .alertShow_sound{mixer, textData::alertShowSoundFile, 25},
                                            });
    frontHolder_.thisG = l.front;
    backHolder_.thisG = l.back;
    if (options_.makePage)
        build(backBuilt_, l.back, 2);
    else
        backPicture_ = named("items_01_01", l.back->add<Image>(File{"images/p2_pagein.png"}, wholeScreen));
    // Centred on the screen at twice its size, the area reaches from -W / 2 to 3W / 2 across.
    area_ = named("rebArea", l.back->add<Rect>(Frame{W / 2, H / 2, 2 * W, 2 * H}));
    // Touchable, but it must not hide the page under it.
    area_->isVisible = false;
    area_->isHitTestable = true;
    if (options_.makePage)
        build(frontBuilt_, l.front, 1);
    else
        frontPicture_ = named("items_01_01", l.front->add<Image>(File{"images/p1_pagein.png"}, wholeScreen));

    // The box stands just right of the page, from W to 2W; draw pulls its corners from there to
    // the fold and the free edge.
    underside_ = named("items_01_01", l.backFace->add<Rect>(Frame{W + W / 2, H / 2, W, H}, undersidePaper));
    makeUndersidePrint(1);
    shadowBelow_ = l.curl->add<Image>(File{"imgAdd/shadow.png"}, Frame{W + 20, H / 2, stripWidth, H});
    crease_ = l.curl->add<Image>(File{"imgAdd/shadow.png"}, Frame{W - 30, H / 2, stripWidth, H});
    // The strip is dark at its left edge. Moving the left corners 50 px right and the right
    // corners 50 px left swaps the sides, so the dark one lies against the fold.
    crease_->path = {{{stripWidth, 0}, {stripWidth, 0}, {-stripWidth, 0}, {-stripWidth, 0}}}; // mirrored
    // Each mask lets through its left three quarters: the front up to the fold, the curl layer from the free edge on.
    for (const auto& [layer, centre] : {std::pair{l.masked, screenCentre}, {l.curl, Point{2 * W, H / 2}}})
        if (!layer->setMask(File{"imgAdd/mask.png"}, centre))
            context_.log("pageCurl_main : no mask for the turning page");
    pageCurl_act(0);

    // The jump is a page of this book, while cleanGo is given a number that includes pageGap: jump
    // 6 with a gap of 10 goes to 16. Without automatic reading or without a jump, nothing happens.
    context_.book.autoTurn = [this] {
        const PictureBook& book = context_.book;
        const auto jump = movesOf(book.curPage).jump;
        if (book.readStyle == ReadStyle::automatic && jump)
            context_.navigation.cleanGo(*jump + book.pageGap);
    };
    area_->onTouch([this](const TouchEvent& event) { return touch(event); });
    auto& scheduler = context.engine.scheduler;
    // Both timers start paused. startSlide resumes the slide; go_next and go_prev resume the
    // guide, outside automatic reading.
    guideTimer_ = scheduler.every(tick, [this] { pageCurl_guide(); });
    guideTimer_.pause();
    slideTimer_ = scheduler.every(tick, [this] { pageCurl_auto_move(); });
    slideTimer_.pause();
}

PageCurlMain::~PageCurlMain() {
    // The callback holds this object's address, so it must not outlive it.
    context_.book.autoTurn = {};
    if (shellClick_) {
        context_.sounds.click_sound = *shellClick_;
        context_.sounds.turn = shellTurnSounds_;
    }
    // The groups belong to the host and stay; just what the engine put into them is removed. Some
    // references are empty, since a page is either a picture or a built group.
    for (const Ref<>& made :
         {Ref<>(area_), Ref<>(frontPicture_), Ref<>(backPicture_), Ref<>(frontBuilt_), Ref<>(backBuilt_),
          Ref<>(underside_), Ref<>(undersidePrint_), Ref<>(shadowBelow_), Ref<>(crease_)})
        if (made)
            made->removeSelf();
}

void PageCurlMain::goTo(int page) {
    if (!underside_)
        return;
    if (page < 1 || page > context_.book.allPage) {
        context_.log("pageCurl_main : the book has no page {}", page);
        return;
    }
    // A slide still running would go on drawing its fold over the page set here, and would end by
    // changing the page again.
    slideTimer_.pause();
    change_pic(page, page + 1);
    atRest(page);
}

// Lays the page flat before the host hears of it. The host sets curPage inside show, so callers
// that need the page being left must read it before this call.
void PageCurlMain::atRest(int page) {
    pageCurl_act(0);
    if (options_.show)
        options_.show(page);
    showLayer(layers_.hint, true);
}

// A missing page gets an empty entry, so the log line appears once per page and the caller has a
// valid reference. Later insertions into the map do not invalidate it.
PageMoves& PageCurlMain::movesOf(int page) {
    auto found = pageMoves.find(page);
    if (found == pageMoves.end()) {
        context_.log("pageCurl_main : the book has no entry for page {}", page);
        found = pageMoves.emplace(page, PageMoves{}).first;
    }
    return found->second;
}

void PageCurlMain::enableTouch() const {
    context_.book.touchAvail = true;
}

void PageCurlMain::pageCurl_act(float offset) {
    draw(offset, 0ms);
}

// The fold is at W + offset; the free edge of the turned part, twice as far from the page's edge, at W + 2 offset.
// The masks stay put in their layers, and the layers move: the front's layer with the fold, its page against it, and
// the curl layer with the free edge. So everything that moves is a position, a scale or a corner, which glides.
void PageCurlMain::draw(float offset, Milliseconds glide) {
    if (!underside_)
        return;
    // A release can start outside the range, for example a rightward travel added to a base of 0,
    // so the offset is clamped, and the clamped value is what offset_ keeps. With W at 320, offset
    // -100 gives fold 220, edge 120, turned 100; offset -200 gives fold 120, edge 0, turned 120.
    offset = std::clamp(offset, -W, 0.f);
    offset_ = offset;
    const float fold = W + offset;
    const float edge = std::max(W + 2 * offset, 0.f); // past the page's left edge nothing shows
    const float turned = fold - edge;                 // the width of the underside
    const float curlX = 2 * offset;                   // where the curl layer stands

    Tweens& tweens = context_.engine.display.tweens();
    // Moves one object to the values set in the tween, at once or over the glide. The earlier
    // glide is cancelled first, or it would go on pulling the object toward an outdated place.
    // Without a glide, values left unset keep what the object has, and corners are set just on
    // shapes, since groups have none.
    const auto put = [&](const Ref<>& object, const Tween& tween) {
        tweens.cancelAll(object);
        if (glide > 0ms) {
            Tween gliding = tween;
            gliding.duration = glide;
            tweens.start(object, gliding);
            return;
        }
        object->x = tween.x.value_or(object->x);
        object->xScale = tween.xScale.value_or(object->xScale);
        object->alpha = tween.alpha.value_or(object->alpha);
        if (auto* shape = dynamic_cast<Shape*>(&*object); shape && tween.path)
            shape->path = *tween.path;
    };
    // The layer and its page move by opposite amounts: at offset -100 the mask's cut goes 100 px
    // left, while the picture inside stays still on the screen.
    put(layers_.masked, {.x = offset});
    put(layers_.front, {.x = -offset});
    put(layers_.curl, {.x = curlX});

    // Visibility switches at once even during a glide; under one pixel the underside is left out.
    underside_->isVisible = turned >= 1;
    const float restLeft = W, restRight = 2 * W; // where the underside's box stands
    const Quad undersidePath{
        {{fold - restLeft, 0}, {fold - restLeft, 0}, {edge - restRight, 0}, {edge - restRight, 0}}};
    // The left corners land on the fold and the right ones on the free edge. The edge lies left of
    // the fold, so the box is turned inside out and its print appears mirrored, as seen through
    // paper. With W 320 and offset -100, the left corners move by -100 to 220 and the right ones
    // by -520 to 120.
    put(underside_, {.path = undersidePath});
    if (undersidePrint_) {
        undersidePrint_->isVisible = underside_->isVisible;
        put(undersidePrint_, {.path = undersidePath});
    }

    // Light falls from the left: the lifted page shades the page below near the fold, the more the higher it is.
    const float lift = std::min(1.f, turned / 30) * std::min(1.f, fold / 60);
    // The shadow widens from 12 px to 70, reached when 290 px are turned. Its strength, lift, is
    // full from 30 px turned and fades again over the last 60 px before the left edge.
    const float below = std::min(70.f, 12 + turned * 0.2f);
    shadowBelow_->isVisible = lift > 0;
    // The strip lies inside the curl layer, which itself stands at curlX, so that is subtracted to
    // get a screen position. With fold 220, below 32 and curlX -200, x is 436 in the layer and 236
    // on the screen, which puts the dark left edge on the fold.
    put(shadowBelow_, {.x = fold + below / 2 - curlX, .xScale = below / stripWidth, .alpha = 0.9f * lift});

    // The shading takes 40 percent of the turned width, up to 46 px, and never reaches past the
    // page's left edge.
    const float creaseWidth = std::min({46.f, turned * 0.4f, std::max(fold, 0.f)});
    crease_->isVisible = creaseWidth >= 1;
    // The width is at least 1 here, so the scale does not fall to zero while the strip is hidden.
    put(crease_, {.x = fold - creaseWidth / 2 - curlX,
                  .xScale = std::max(creaseWidth, 1.f) / stripWidth,
                  .alpha = 0.55f * std::min(1.f, turned / 20)});
}

bool PageCurlMain::touch(const TouchEvent& event) {
    const PictureBook& book = context_.book;
    if (!book.touchAvail) {
        context_.log("commonFuncs : touch is not avail totally");
        return true;
    }
    if (book.autoRead_rock) {
        context_.log("auto read / rock touch");
        return true;
    }
    switch (event.phase) {
    case TouchPhase::began: began(event); break;
    case TouchPhase::moved: moved(event); break;
    // A cancelled touch counts as a release, so the distance it has gone can still turn the page.
    case TouchPhase::ended:
    case TouchPhase::cancelled: ended(event); break;
    }
    return true;
}

void PageCurlMain::began(const TouchEvent& event) {
    // The time runs from the last accepted touch, and a refused one does not restart it: after a
    // touch at 0 ms, one at 600 is refused and one at 1100 accepted. The refused mark makes moved
    // and ended ignore the rest of that touch.
    if (drag_.gotDelay && event.time - *drag_.gotDelay <= rapidDelay) {
        context_.log("cannot touch this button now {}", (event.time - *drag_.gotDelay).count());
        drag_.refused = true;
        return;
    }
    drag_.refused = false;
    drag_.gotDelay = event.time;
    if (!havePageMove) {
        showLayer(layers_.hideOnDrag, false);
        slideTimer_.pause();
        guideTimer_.pause();
        // The idle hint may have left the corner lifted; it is laid flat before the drag is
        // judged.
        if (hinting_) {
            hinting_ = false;
            pageCurl_act(0);
        }
        drag_.wayCheck = 0;
        drag_.wayCheckDone = false;
    }
    drag_.isFocus = true;
    context_.engine.display.touches().setFocus(area_, event.id);
}

// Judges the drag without drawing it; the page first moves after the release. The first event is
// just counted and the second fixes the direction. After that every third event is compared with
// the last position kept: a leftward drag at 200, then 180, then 190 has turned back at the 190.
void PageCurlMain::moved(const TouchEvent& event) {
    if (drag_.refused || !drag_.isFocus || havePageMove)
        return;
    const float travel = event.travel().x;
    if (++drag_.wayCheck < 2) {
        context_.log("event.wayChecking");
        return;
    }
    if (std::abs(travel) > PictureBook::pageTurnAvail - 5)
        showLayer(layers_.hint, false);
    if (!drag_.wayCheckDone) {
        if (travel < 0)
            direction_ = TurnWay::next;
        else if (travel > 0)
            direction_ = TurnWay::prev;
        drag_.wayCheckDone = true;
        drag_.reverseCheck = 0;
        drag_.reverseCheckWith = event.position.x;
        return;
    }
    if (++drag_.reverseCheck <= 2)
        return;
    drag_.reverseCheck = 0;
    const float x = event.position.x;
    const bool back = (direction_ == TurnWay::next && x > drag_.reverseCheckWith) ||
                      (direction_ == TurnWay::prev && x < drag_.reverseCheckWith);
    drag_.reverseCheckWith = x;
    // Turning back counts as letting go here, with the travel reached so far. The finger's real
    // release later finds isFocus false and does nothing more.
    if (back) {
        context_.log("reverse found!!!!!!!!!!!!!!!!!!!!!");
        letGo();
        endedAct(travel);
    }
}

void PageCurlMain::ended(const TouchEvent& event) {
    if (drag_.refused || !drag_.isFocus) {
        drag_.refused = false;
        return;
    }
    const float travel = event.travel().x;
    if (std::abs(travel) > 10) {
        context_.SB.autoPlay_reset_timer();
        context_.SB.autoPlayBox_order = 1;
    }
    letGo();
    // Pages with in-page moves left take the swipe themselves; direction_ plays no part there,
    // since moved returns early for them.
    if (!havePageMove)
        endedAct(travel);
    else
        inPageSwipe(travel);
}

void PageCurlMain::letGo() {
    drag_.isFocus = false;
    context_.engine.display.touches().clearFocus();
}

void PageCurlMain::endedAct(float travel) {
    // Refuses new touches while the release is worked out. The paths that follow switch them on
    // again through enableTouch, except at the last page, which hands over to close_cont.
    context_.book.touchAvail = false;
    if (context_.book.curPage != 1)
        pageCurl_auto_check(travel);
}

void PageCurlMain::pageCurl_auto_check(float travel) {
    const PictureBook& book = context_.book;
    const float gap = std::abs(travel);
    // Just a long drag ends the book; a leftward drag of 20 px on the last page falls through to
    // the cancelling below.
    if (direction_ == TurnWay::next && book.curPage == book.allPage && gap > PictureBook::pageTurnAvail) {
        context_.log("pageCurl_auto_check : this is end page");
        showLayer(layers_.hint, true);
        context_.book.touchAvail = false;
        if (book.ui.close_cont)
            book.ui.close_cont();
        return;
    }
    if (direction_ == TurnWay::prev && book.curPage == options_.firstPage) {
        context_.log("pageCurl_auto_check : this is first page");
        enableTouch();
        showLayer(layers_.hint, true);
        return;
    }
    if (gap > PictureBook::pageTurnAvail) {
        slideMode_ = SlideMode::turning;
    } else {
        atRest(book.curPage);
    }
    // A short drag is cancelled without a slide: the page is laid flat at once and touches are
    // allowed again.
    if (gap < PictureBook::pageTurnAvail) {
        context_.log("pageCurl_auto_check / very shot move : {}", travel);
        atRest(book.curPage);
        enableTouch();
        return;
    }
    // A held turn prepares the layers and leaves the slide timer paused; autoTurn is called after
    // the layers are ready. It is tested first because calling an empty std::function throws.
    if (options_.holdMovedPageTurn) {
        if (direction_ == TurnWay::next)
            ready_next();
        else if (direction_ == TurnWay::prev)
            ready_prev();
        if (context_.book.autoTurn)
            context_.book.autoTurn();
        return;
    }
    if (!direction_) {
        // Released before the drag ever showed a way: nothing to slide toward.
        context_.log("pageCurl_auto_check : no way to turn");
        atRest(book.curPage);
        enableTouch();
        return;
    }
    startSlide(travel);
}

void PageCurlMain::startSlide(float travel) {
    const int page = context_.book.curPage;
    if (slideMode_ == SlideMode::turning) {
        if (options_.recordClose)
            options_.recordClose();
        showLayer(layers_.curl, true);
        showLayer(layers_.front, true);
        const int target = direction_ == TurnWay::next ? forwardTarget() : page - 1;
        if (direction_ == TurnWay::prev && target >= 1) {
            // The page before comes back over this one, from turned over to flat.
            change_pic(target, page);
            // The page coming back starts fully turned over, so its offset counts up from -W.
            offsetBase_ = -W;
        } else {
            offsetBase_ = 0;
        }
        context_.sounds.turn->pageTurn_sound();
        if (options_.turnStarted)
            options_.turnStarted(*direction_, target);
    }
    // The slide starts from the finger's travel. With W 320 and no gap, a drag of -40 starts at
    // -40 and passes -320 after 47 ticks of 6 px; a backward drag of 40 starts at -280 and rises
    // past 0.
    offset_ = travel + offsetBase_;
    slideTimer_.resume();
}

void PageCurlMain::pageCurl_auto_move() {
    const bool turning = slideMode_ == SlideMode::turning;
    const float step = turning ? slideStep : returnStep;
    if (direction_ == TurnWay::next)
        offset_ += turning ? -step : step;
    else if (direction_ == TurnWay::prev)
        offset_ += turning ? step : -step;
    const float gap = options_.coverOutGap;
    // Leaving the range on the left means the page is turned over, on the right that it lies flat
    // again. Those ticks draw nothing here, because go_next and go_prev lay the new page flat
    // themselves.
    if (offset_ < -W + gap || offset_ > -gap) {
        if (turning) {
            offset_ < -W + gap ? go_next() : go_prev();
        } else {
            slideTimer_.pause();
            enableTouch();
        }
        return;
    }
    draw(offset_, tick);
}

void PageCurlMain::pageCurl_guide() {
    // Counts ticks since the last finished turn; 300 of them are 3 seconds. While touches are off
    // or a page slides, the hint waits without losing the count.
    if (waitToShowNext < options_.actToShowNext) {
        ++waitToShowNext;
        return;
    }
    if (!context_.book.touchAvail || sliding())
        return;
    // A wobble between 0 and 20 px: the corner of the page lifts a little, to say that it turns.
    const double seconds = std::chrono::duration<double>(context_.engine.scheduler.now()).count();
    // Tells began that the corner is lifted. The curl layer must be shown again because go_next
    // hid it.
    hinting_ = true;
    showLayer(layers_.curl, true);
    draw(static_cast<float>(-10 - 10 * std::sin(2 * seconds)), tick);
}

// A jump replaces the following page in automatic reading alone: page 4 with jump 6 leads to 6
// there and to 5 otherwise. It looks the entry up without movesOf, so asking adds nothing to the
// map.
int PageCurlMain::forwardTarget() const {
    const PictureBook& book = context_.book;
    if (book.readStyle == ReadStyle::automatic)
        if (const auto found = pageMoves.find(book.curPage); found != pageMoves.end() && found->second.jump)
            return *found->second.jump;
    return book.curPage + 1;
}

void PageCurlMain::ready_next() {
    showLayer(layers_.curl, true);
    showLayer(layers_.front, true);
    autoTurnWay = TurnWay::next;
    if (options_.recordClose)
        options_.recordClose();
    const int target = forwardTarget();
    if (target > context_.book.allPage) {
        context_.log("ready_next : this is end page");
        enableTouch();
        return;
    }
    direction_ = TurnWay::next;
    offsetBase_ = 0;
    // The current page stays in front and the target goes behind it, ready to be uncovered.
    change_pic(context_.book.curPage, target);
    coverScale_check(true);
    if (options_.turnStarted)
        options_.turnStarted(TurnWay::next, target);
}

void PageCurlMain::ready_prev() {
    showLayer(layers_.front, false);
    autoTurnWay = TurnWay::prev;
    if (options_.recordClose)
        options_.recordClose();
    const int target = context_.book.curPage - 1;
    if (target <= 0) {
        context_.log("ready_prev : this is first page");
        return;
    }
    direction_ = TurnWay::prev;
    offsetBase_ = -W;
    change_pic(target, context_.book.curPage);
    coverScale_check(false);
    // The earlier page is now in front, but placed as turned over, so the current page behind it
    // remains the one in view.
    pageCurl_act(-W);
    if (options_.turnStarted)
        options_.turnStarted(TurnWay::prev, target);
}

void PageCurlMain::coverScale_check(bool zoomNext) {
    const Ref<Group>& back = layers_.back;
    if (zoomNext) {
        const PageMoves& next = movesOf(context_.book.curPage + 1);
        // Both lists are tested because front() on an empty vector is undefined. Otherwise the
        // layer goes back to normal size and place, which also undoes an earlier enlargement.
        if (!next.data.empty() && !next.data_convert.empty()) {
            back->setScale(2);
            back->moveTo(next.data_convert.front());
            return;
        }
        if (!next.data.empty())
            context_.log("coverScale_check : page {} has moves but no place to show", context_.book.curPage + 1);
    } else {
        layers_.front->setScale(1);
        layers_.front->moveTo({});
    }
    back->setScale(1);
    back->moveTo({});
}

void PageCurlMain::go_next() {
    const int target = forwardTarget();
    if (target > context_.book.allPage) {
        context_.log("go_next : this is end page");
        slideTimer_.pause();
        enableTouch();
        showLayer(layers_.hint, true);
        return;
    }
    slideTimer_.pause();
    // The flag serves one turn: it is cleared as soon as its special pair of pages has been shown.
    if (coverBack_page) {
        change_pic(coverPage, backPage);
        coverBack_page = false;
    } else {
        change_pic(target, target + 1);
    }
    // Touches come back before show and turnEnded run, so a host that switches them off in either
    // callback has the last word.
    enableTouch();
    showLayer(layers_.curl, false);
    // Must come before atRest, while curPage is still the page being left.
    context_.navigation.whereFrom = context_.book.curPage;
    atRest(target);
    // The last page has no next one to hint at, so the guide stays paused there.
    if (target != context_.book.allPage) {
        if (context_.book.readStyle != ReadStyle::automatic)
            guideTimer_.resume();
        waitToShowNext = 0;
    }
    if (options_.turnEnded)
        options_.turnEnded(target);
}

void PageCurlMain::go_prev() {
    const int target = context_.book.curPage - 1;
    slideTimer_.pause();
    if (target <= 0) {
        context_.log("go_prev : this is first page");
        enableTouch();
        return;
    }
    if (coverBack_page) {
        change_pic(3, 4);
        coverBack_page = false;
    } else {
        change_pic(target, target + 1);
    }
    enableTouch();
    // Holds the higher page number after a backward turn, by which inPageSwipe knows to skip the
    // in-page moves.
    context_.navigation.whereFrom = context_.book.curPage;
    atRest(target);
    if (context_.book.readStyle != ReadStyle::automatic) {
        waitToShowNext = 0;
        guideTimer_.resume();
    }
    if (options_.turnEnded)
        options_.turnEnded(target);
}

void PageCurlMain::inPageSwipe(float travel) {
    const float gap = std::abs(travel);
    const int page = context_.book.curPage;
    const auto turn = [this](TurnWay way) {
        // Cleared first, so that later drags turn the page instead of coming back here.
        havePageMove = false;
        autoTurnWay = way;
        if (context_.book.autoTurn)
            context_.book.autoTurn();
    };
    if (travel < 0 && gap > PictureBook::pageTurnAvail) {
        const auto from = context_.navigation.whereFrom;
        // An unknown origin counts as 0 and so as entering forwards. Coming back from page 5 to 4,
        // 5 < 4 fails, and the swipe turns the page at once.
        if (from.value_or(0) < page) {
            PageMoves& moves = movesOf(page);
            // Counted before use, so step 1 runs data[0]. With two moves, the third swipe makes
            // step 3 and goes on to the next page. The engine does not set the count back to 0;
            // replaying the moves is up to the host.
            ++moves.step;
            context_.log("pageCurl_main / pageMove step : {}", moves.step);
            if (moves.step <= static_cast<int>(moves.data.size())) {
                // An empty entry does nothing but still uses up its swipe.
                if (const auto& act = moves.data[moves.step - 1])
                    act();
                return;
            }
            context_.log("call next page");
        }
        turn(TurnWay::next);
    } else if (travel > 0 && gap > PictureBook::pageTurnAvail) {
        turn(TurnWay::prev);
    } else {
        context_.log("pageCurl_main / aniTouch / thisGap : {}", gap);
    }
}

void PageCurlMain::change_pic(int front, int back) {
    if (options_.makePage) {
        build(backBuilt_, layers_.back, back);
        build(frontBuilt_, layers_.front, front);
        return;
    }
    // An empty result leaves the reference to the present picture as it was.
    if (auto made = reUse::reUseItems(context_, backPicture_, backHolder_, "1", back))
        backPicture_ = made;
    if (auto made = reUse::reUseItems(context_, frontPicture_, frontHolder_, "1", front))
        frontPicture_ = made;
    makeUndersidePrint(front);
}

// The sheet that turns is the front page's, so its print is the one that shows through. A page without a picture
// leaves bare paper.
void PageCurlMain::makeUndersidePrint(int page) {
    // The old print's corners are carried over, so the new one lies where it did until the next
    // draw.
    Quad path{};
    if (undersidePrint_) {
        path = undersidePrint_->path;
        undersidePrint_->removeSelf();
    }
    const File picture{fmt::format("images/p{}_pagein.png", page)};
    if (page < 1 || !context_.engine.files.exists(picture)) {
        undersidePrint_ = {};
        return;
    }
    // Same box as underside_, so one set of corner shifts fits both.
    undersidePrint_ = layers_.backFace->add<Image>(picture, Frame{W + W / 2, H / 2, W, H});
    undersidePrint_->effect = pageBackThrough;
    undersidePrint_->path = path;
    undersidePrint_->isVisible = underside_ && underside_->isVisible;
}

// Page 0 shows nothing there, as with the pictures.
void PageCurlMain::build(Ref<Group>& built, const Ref<Group>& layer, int page) {
    if (built)
        built->removeSelf();
    // add puts the group into the layer, and moving it to index 0 keeps the touch area above each
    // newly built page.
    built = layer->add<Group>();
    layer->insertAt(0, built); // below the touch area
    if (page == 0)
        built->isVisible = false;
    else
        options_.makePage(*built, page);
}

void reLoadPage(SharedContext& context, int page) {
    // The number goes to cleanGo as given; unlike in autoTurn, pageGap is not added, so the caller
    // must include it.
    context.navigation.cleanGo(page);
}

} // namespace tolvank
