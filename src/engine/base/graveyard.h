// Detach now, destroy later: keeps what was removed in memory until the event being handled is over.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Graveyard {
public:
    ~Graveyard() { clear(); }

    /// Takes a unique_ptr to anything, too.
    void bury(std::shared_ptr<void> thing) { buried_.push_back(std::move(thing)); }

    /// Destroys what was buried, oldest first. Called between events, never from inside one.
    void clear();

private:
    std::vector<std::shared_ptr<void>> buried_;
};

} // namespace engine
