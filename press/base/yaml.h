// YAML read strictly: whatever is not as the caller expects is a Fault that names the file and the line.
#pragma once

#include "press/base/fault.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

namespace press {

/// A node of a document, or the absence of one. Cheap to copy, immutable, and safe to share between threads.
class Yaml {
public:
    Yaml();
    static Yaml load(const std::filesystem::path& file);
    static Yaml parse(const std::string& text, const std::filesystem::path& file);

    /// False for a key that is not there. A key without a value is there, and holds an empty text.
    explicit operator bool() const;
    bool isText() const;
    bool isList() const;
    bool isMap() const;

    /// The key under which it stands in a map.
    const std::string& key() const;
    Place place() const;
    [[noreturn]] void fail(std::string_view reason) const;

    const std::string& text() const;
    int whole() const;
    double number() const;
    bool flag() const;

    /// The items of a list; none if absent. Like `text()` and `entries()`, they live as long as the document.
    std::span<const Yaml> items() const;
    /// The values of a map in the file's order, each with its `key()`; none if absent.
    std::span<const Yaml> entries() const;

    /// The value under a key that may be left out.
    Yaml operator[](std::string_view key) const;
    /// The value under a key that must be there.
    Yaml at(std::string_view key) const;
    void allowOnly(std::initializer_list<std::string_view> keys) const;

private:
    struct Node;
    class Builder;

    explicit Yaml(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    [[noreturn]] void expected(std::string_view what) const;

    std::shared_ptr<const Node> node_;
};

} // namespace press
