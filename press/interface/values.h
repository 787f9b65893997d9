// The named values that a variant or a use of a part gives to a drawing.
#pragma once

#include "press/base/fault.h"

#include <map>
#include <string>

namespace press {

class Values {
public:
    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    /// Takes over those that it does not have itself.
    void fallBackOn(const Values& others) { values_.insert(others.values_.begin(), others.values_.end()); }

    /// Empty if there is none.
    std::string operator[](const std::string& name) const;
    /// Whether `show` lists any of the words.
    bool shows(std::string_view words) const;

    /// The text with every `${name}` and every sum such as `${width / 2 - 4}` filled in.
    std::string fill(std::string text, const Place& place) const;

private:
    std::string evaluate(std::string_view formula, const Place& place) const;
    double numberOf(const std::string& word, const Place& place) const;

    std::map<std::string, std::string> values_;
};

} // namespace press
