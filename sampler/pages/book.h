// The sampler's pages of the page curl and the page-turn engine.
#pragma once

#include "combine/pageCurl.h"
#include "engine/animation/sprite.h"
#include "sampler/frame/sampler_screen.h"
#include "tolvankBase/book/pageCurl_main.h"

namespace sampler {

/// Page 4 of a little book, entered from page 3: page 3 still lies over it, lifting its corner. A finger turns it
/// over, or the curling corner turns it by itself when tapped.
class CurlPage : public SamplerScreen {
public:
    CurlPage(Page& shown, PageItems& items);

private:
    void start();
    void turned();

    FlashAniAutoTarget engine_{context};
    /// The book, a little smaller than the screen and cut at its edges.
    Ref<Container> book_ = g_items->add<Container>(wholeScreen);
    Ref<Group> g_curl_;
    Ref<Group> g_bar_;
    Ref<Sprite> corner_;
    Ref<Group> again_;
    combine::pageCurl::Curl curl_;
};

/// A book of a cover and five pages in one scene, turned by a finger.
class BookPage : public SamplerScreen {
public:
    BookPage(Page& shown, PageItems& items);
    ~BookPage() override;

private:
    /// The book, a little smaller than the screen and cut at its edges.
    Ref<Container> book_ = g_items->add<Container>(wholeScreen);
    Ref<Group> g_back_, g_masked_, g_front_, g_face_, g_curl_, g_guide_, g_hint_, g_cover_, g_end_;
    Ref<Text> pageLabel_;
    std::optional<PageCurlMain> turner_;
};

} // namespace sampler
