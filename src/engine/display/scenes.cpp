/*
 * Creates, shows, hides and removes scenes by requests that run strictly one after another. The
 * public calls put their work into a queue through inTurn(), and switchTo() and remove() do it. A
 * living scene is kept with its view under its name, and current_, when set, is one of those
 * names.
 */
#include "engine/display/scenes.h"

#include "engine/display/display.h"

namespace engine {

using enum Scene::Phase;

Scenes::Scenes(Display& display) : display_(display), views_(display.stage()->add<Group>()) {}

void Scenes::define(std::string name, Maker maker) {
    makers_.insert_or_assign(std::move(name), std::move(maker));
}

void Scenes::gotoScene(const std::string& name) {
    if (makers_.contains(name))
        inTurn([this, name] { switchTo(name); });
    else
        display_.log("there is no scene named {}", name);
}

void Scenes::removeScene(const std::string& name) {
    inTurn([this, name] { remove(name); });
}

void Scenes::removeAll() {
    inTurn([this] { removeEvery(); });
}

void Scenes::gotoSceneAlone(const std::string& name) {
    if (!makers_.contains(name))
        return display_.log("there is no scene named {}", name);
    inTurn([this, name] {
        removeEvery();
        display_.repaintAll(); // The pictures of the last frame go with them.
        // The scenes just removed are only buried, so the switch is left to the scheduler. It then
        // queues like any other request.
        entering_ = display_.scheduler.next([this, name] { inTurn([this, name] { switchTo(name); }); });
    });
}

Scene* Scenes::find(const std::string& name) const {
    const auto found = living_.find(name);
    return found == living_.end() ? nullptr : found->second.scene.get();
}

void Scenes::inTurn(std::function<void()> request) {
    // The running request stays at the front until it returns, so a size above 1 means that a call
    // further up is already working through the queue. Popping it earlier would let a nested
    // request run in the middle of a switch.
    requests_.push_back(std::move(request));
    if (requests_.size() > 1)
        return;
    for (; !requests_.empty(); requests_.pop_front())
        requests_.front()();
}

void Scenes::switchTo(const std::string& name) {
    // This pointer survives the emplace below, since a map does not move its entries, and a
    // removal asked for meanwhile waits in the queue.
    const Living* left = current_ ? &living_.at(*current_) : nullptr;
    if (left)
        left->scene->hide(will);

    if (!living_.contains(name)) {
        const auto view = views_->add<Group>();
        // The maker runs before the entry exists, so find() gives null for a scene that is still
        // being constructed.
        living_.emplace(name, Living{makers_.at(name)(view), view});
    }
    const Living& entered = living_.at(name);
    previous_ = current_ == name ? std::nullopt : current_;
    current_ = name;
    entered.scene->show(will);

    if (left) {
        left->view->isVisible = false;
        display_.touches().clearFocusWithin(left->view);
        left->scene->hide(did);
    }
    // Comes after the old view is hidden: when a scene is entered again from itself, both are the
    // same view, and it must end up visible.
    entered.view->isVisible = true;
    entered.scene->show(did);
}

void Scenes::removeEvery() {
    // The current scene goes first, the others in order of name. The name is copied because
    // remove() clears current_ and erases the key.
    while (!living_.empty())
        remove(std::string(current_.value_or(living_.begin()->first)));
}

void Scenes::remove(const std::string& name) {
    const auto found = living_.find(name);
    if (found == living_.end())
        return;
    auto& [scene, view] = found->second;
    if (current_ == name) {
        scene->hide(will);
        scene->hide(did);
        current_.reset();
    }
    scene->destroy();
    // The graveyard takes the scene before the entry is erased, so a scene that asked for its own
    // removal is not freed while its code is still running.
    display_.graveyard.bury(std::move(scene));
    view->removeSelf();
    living_.erase(found);
}

} // namespace engine
