/*
 * Parses a document with yaml-cpp and copies it at once into a tree of constant nodes that know
 * their file, line and key. Callers walk that tree with `[]`, `at`, `items` and `entries`, and
 * turn its leaves into values with `text`, `whole`, `number` and `flag`. A node that does not fit
 * raises a Fault through `fail`, which takes the place from the node itself. Lookups that find
 * nothing give an absent node, so the check can wait until a value is asked for.
 */
#include "press/base/yaml.h"

#include "press/base/disk.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace press {

namespace fs = std::filesystem;

struct Yaml::Node {
    enum class Kind { absent, text, list, map };

    Kind kind = Kind::absent;
    // One path shared by all nodes of a document; null in a node made by the default constructor,
    // whose place then has an empty path.
    std::shared_ptr<const fs::path> file;
    int line = 0;
    std::string key;
    std::string text;
    std::vector<Yaml> children;
};

// yaml-cpp's own nodes change as they are read, so threads cannot share them.
class Yaml::Builder {
public:
    explicit Builder(const fs::path& file) : file_(std::make_shared<fs::path>(file)) {}

    Yaml copy(const YAML::Node& source, const YAML::Mark& mark, std::string key = {}, int depth = 0) const {
        // Marks count lines from 0, people from 1. The kind begins as text, so a null value, which
        // none of the branches below takes, stays an empty text.
        Node node{.kind = Node::Kind::text, .file = file_, .line = mark.line + 1, .key = std::move(key)};
        if (depth > deepest)
            throw Fault({*file_, node.line}, "nested too deeply");
        if (source.IsSequence()) {
            node.kind = Node::Kind::list;
            for (const auto& item : source)
                node.children.push_back(copy(item, item.Mark(), {}, depth + 1));
        } else if (source.IsMap()) {
            node.kind = Node::Kind::map;
            // An entry takes the line of its key, so a fault in a value that begins further down
            // still points at the key.
            for (const auto& entry : source)
                addEntry(node, copy(entry.second, entry.first.Mark(), entry.first.Scalar(), depth + 1));
        } else if (source.IsScalar()) {
            node.text = source.Scalar();
        }
        return Yaml(std::make_shared<Node>(std::move(node)));
    }

private:
    static constexpr int deepest = 32; // An alias can make a node hold itself.

    static void addEntry(Node& map, Yaml entry) {
        if (std::ranges::count(map.children, entry.key(), &Yaml::key) > 0)
            entry.fail(fmt::format("`{}` is given twice", entry.key()));
        map.children.push_back(std::move(entry));
    }

    std::shared_ptr<const fs::path> file_;
};

namespace {

template <typename Number>
std::optional<Number> numberIn(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be the number: "12px" stops early and is refused, as is "3.0" for an
    // int. from_chars also reads "inf" and "nan" as doubles, which isfinite keeps out.
    return error == std::errc{} && end == text.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

Yaml::Yaml() : node_(std::make_shared<Node>()) {}

Yaml Yaml::load(const fs::path& file) {
    return parse(readWhole(file), file);
}

Yaml Yaml::parse(const std::string& text, const fs::path& file) {
    try {
        const auto root = YAML::Load(text);
        return Builder(file).copy(root, root.Mark());
    } catch (const YAML::Exception& error) {
        throw Fault({file, error.mark.line + 1}, error.msg);
    }
}

Yaml::operator bool() const {
    return node_->kind != Node::Kind::absent;
}

bool Yaml::isText() const {
    return node_->kind == Node::Kind::text;
}

bool Yaml::isList() const {
    return node_->kind == Node::Kind::list;
}

bool Yaml::isMap() const {
    return node_->kind == Node::Kind::map;
}

const std::string& Yaml::key() const {
    return node_->key;
}

Place Yaml::place() const {
    return {node_->file ? *node_->file : fs::path{}, node_->line};
}

void Yaml::fail(std::string_view reason) const {
    throw Fault(place(), reason);
}

void Yaml::expected(std::string_view what) const {
    // List items and the root have no key to be named by, so their message relies on the place
    // alone.
    fail(key().empty() ? fmt::format("{} is expected here", what) : fmt::format("`{}` must be {}", key(), what));
}

const std::string& Yaml::text() const {
    if (!isText())
        expected("a text");
    return node_->text;
}

int Yaml::whole() const {
    // No check of the kind is needed: lists, maps and absent nodes hold an empty text, which is no
    // number.
    if (const auto value = numberIn<int>(node_->text))
        return *value;
    expected("a whole number");
}

double Yaml::number() const {
    if (const auto value = numberIn<double>(node_->text))
        return *value;
    expected("a number");
}

bool Yaml::flag() const {
    if (node_->text != "true" && node_->text != "false")
        expected("true or false");
    return node_->text == "true";
}

std::span<const Yaml> Yaml::items() const {
    // An absent node passes and gives its empty children; a key without a value is a text and
    // fails.
    if (*this && !isList())
        expected("a list");
    return node_->children;
}

std::span<const Yaml> Yaml::entries() const {
    if (*this && !isMap())
        expected("a map");
    return node_->children;
}

Yaml Yaml::operator[](std::string_view key) const {
    for (const auto& entry : entries())
        if (entry.key() == key)
            return entry;
    // The absent node keeps the map's place and the key asked for, so `map["x"].whole()` can still
    // say that `x` must be a whole number.
    return Yaml(std::make_shared<Node>(Node{.file = node_->file, .line = node_->line, .key = std::string(key)}));
}

Yaml Yaml::at(std::string_view key) const {
    auto value = (*this)[key];
    if (!value)
        fail(fmt::format("`{}` is missing", key));
    return value;
}

void Yaml::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& entry : entries())
        if (std::ranges::find(keys, entry.key()) == keys.end())
            entry.fail(fmt::format("unknown key `{}`; known here: {}", entry.key(), fmt::join(keys, ", ")));
}

} // namespace press
