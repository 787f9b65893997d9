// Named scenes, of which one shows at a time.
#pragma once

#include "engine/display/group.h"
#include "engine/time/scheduler.h"

#include <deque>
#include <map>

namespace engine {

/// Its constructor is its "create".
class Scene {
public:
    enum class Phase { will, did };

    virtual ~Scene() = default;

    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    /// Its view is removed next; the object itself lasts until the current event is over.
    virtual void destroy() {}
};

/// A switch runs: hide "will" of the scene that is left; create of the new one, if it does not exist; its show "will";
/// hide "did"; show "did". What a scene asks for meanwhile is done in order as soon as the switch is through.
class Scenes {
public:
    using Maker = std::function<std::unique_ptr<Scene>(Ref<Group> view)>;

    /// The scenes' views lie in a group that is added to the stage now.
    explicit Scenes(Display& display);

    void define(std::string name, Maker maker);

    /// An unknown name gives a log line and changes nothing.
    void gotoScene(const std::string& name);
    /// The current scene is hidden first. A scene that does not exist needs no removing.
    void removeScene(const std::string& name);
    void removeAll();
    /// Removes every scene, and goes to this one once what they held has been let go: as soon as the event is over,
    /// with no frame painted between. For a scene that needs the memory that those before it held.
    void gotoSceneAlone(const std::string& name);

    /// Null unless it has been created and not removed since.
    Scene* find(const std::string& name) const;
    const std::optional<std::string>& current() const { return current_; }
    /// The other scene that was current just before this one; none if it had been removed by then.
    const std::optional<std::string>& previous() const { return previous_; }

private:
    struct Living {
        std::unique_ptr<Scene> scene;
        Ref<Group> view;
    };

    void inTurn(std::function<void()> request);
    void switchTo(const std::string& name);
    void remove(const std::string& name);
    void removeEvery();

    Display& display_;
    Ref<Group> views_;
    std::map<std::string, Maker> makers_;
    std::map<std::string, Living> living_;
    std::optional<std::string> current_;
    std::optional<std::string> previous_;
    std::deque<std::function<void()>> requests_; // The first is being carried out.
    Timer entering_;
};

} // namespace engine
