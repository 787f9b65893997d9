// Strict reading of the JSON files that describe emitters and skeletons.
#pragma once

#include "engine/io/json.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

struct Limits {
    float least;
    float most;
};

/// A place in a description, which may be empty. Whatever stands there, reading it gives a value within the limits, so
/// a reader goes straight on; the first thing that was wrong is kept as the file's fault.
class Field {
public:
    Field(const Json* value, std::string path, std::string& fault)
        : value_(value), path_(std::move(path)), fault_(&fault) {}

    explicit operator bool() const { return value_ != nullptr; }
    bool isList() const;
    Field operator[](std::string_view key) const;

    void refuse(std::string_view reason) const;
    const Field& required() const;
    /// Refuses all but an object that has no other keys than these.
    void allow(std::initializer_list<std::string_view> keys) const;

    float number(Limits limits, float ifAbsent = 0) const;
    /// A short line of text; empty if absent.
    std::string name() const;
    /// A name that cannot lead out of the folder in which it is looked for.
    std::string fileName() const;
    std::vector<Field> items(std::size_t most) const;
    std::vector<std::pair<std::string, Field>> members(std::size_t most) const;

    /// The value that a table of names and values has for this name; its first if absent.
    template <typename Table>
    auto oneOf(const Table& table) const {
        const auto wanted = name();
        for (const auto& [known, value] : table)
            if (!value_ || known == wanted)
                return value;
        refuse("is not a known name");
        return table.front().second;
    }

private:
    const Json* value_;
    std::string path_;
    std::string* fault_;
};

/// Hands the file's content to `read`. False, after one log line that names the file, if anything is wrong with it.
bool readDescription(const Files& files, const File& file, const Log& log,
                     const std::function<void(const Field&)>& read);

} // namespace engine
