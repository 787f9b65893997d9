/*
 * Works out SVG drawings: fills in their values, drops the elements that are not to be shown, and
 * puts shared parts in place of the elements that use them. variantsOf parses a file once and
 * expands a copy for each top-level `variant`; expandedDrawing works out one drawing with the
 * values it is given. Both hand a Scope to Expander, which rewrites the tree in place and starts
 * again, with a new Scope, for each part it meets.
 */
#include "press/interface/drawing.h"

#include "press/base/disk.h"
#include "press/base/text.h"
#include "press/interface/values.h"
#include "press/interface/xml.h"

#include <fmt/core.h>

#include <algorithm>

namespace press {

namespace fs = std::filesystem;

namespace {

constexpr int deepestPart = 16;

/// One drawing being worked out, on its own or as a part of another.
struct Scope {
    fs::path file;
    Values values;
    std::string idPrefix; // Keeps the gradients and clips of two parts apart.
    int depth = 0;

    Place placeOf(const xmlNode* node) const { return {file, static_cast<int>(xmlGetLineNo(node))}; }
};

xml::Document loadSvg(const fs::path& file) {
    auto document = xml::parse(readWhole(file), file);
    const auto* root = xml::root(document);
    if (!xml::is(root, "svg") || !root->ns)
        throw Fault({file, root->line}, "a drawing is an <svg> with xmlns=\"http://www.w3.org/2000/svg\"");
    return document;
}

Values valuesOf(const xmlNode* element) {
    Values values;
    for (const auto& [name, value] : xml::attributes(element))
        values.set(name, value);
    return values;
}

// The first `defaults` to name a value wins, but the root's own width and height override them
// all.
Values defaultsOf(const xmlNode* root) {
    Values defaults;
    for (const auto* child : xml::children(root))
        if (xml::is(child, "defaults"))
            defaults.fallBackOn(valuesOf(child));
    for (const auto* side : {"width", "height"})
        if (const auto length = xml::get(root, side))
            defaults.set(side, *length);
    return defaults;
}

// Runs before the element's attributes are filled in, so `if` and `unless` are compared as
// written. With show="night calm", if="dusk night" lets an element stay, and unless="calm" hides
// it all the same.
bool isShown(const xmlNode* element, const Values& values) {
    const auto wanted = xml::get(element, "if");
    return (!wanted || values.shows(*wanted)) && !values.shows(xml::get(element, "unless").value_or(""));
}

// With the prefix "part2-", the id "a" becomes "part2-a", "#a" becomes "#part2-a" and "url(#a)"
// becomes "url(#part2-a)".
std::string withOwnIds(const xml::Attribute& attribute, const std::string& prefix) {
    const auto& [name, value] = attribute;
    if (name == "id")
        return prefix + value;
    if (name.ends_with("href") && value.starts_with('#'))
        return '#' + prefix + value.substr(1);
    return replaced(value, "url(#", "url(#" + prefix);
}

// Left to itself, the font falls back on the Japanese glyph forms.
void markLanguage(xmlNode* text) {
    const auto letters = decoded(xml::text(text));
    const bool korean = std::ranges::any_of(letters, isHangul);
    if (!xml::get(text, "xml:lang") && (korean || std::ranges::any_of(letters, isHan)))
        xml::set(text, "xml:lang", korean ? "ko" : "zh-CN");
}

class Expander {
public:
    explicit Expander(fs::path art) : art_(std::move(art)) {}

    void expandDrawing(xmlNode* root, Scope scope) {
        const auto defaults = defaultsOf(root);
        if (defaults["width"].empty() || defaults["height"].empty())
            throw Fault(scope.placeOf(root), "the drawing needs a width and a height");
        // What the use gave wins over the defaults: a part 100 wide that is used with width="50"
        // comes out 50 wide.
        scope.values.fallBackOn(defaults);
        if (!xml::get(root, "viewBox"))
            xml::set(root, "viewBox", "0 0 ${width} ${height}");
        xml::set(root, "width", "${width}");
        xml::set(root, "height", "${height}");
        expandElement(root, scope);
    }

private:
    void expandElement(xmlNode* element, const Scope& scope) {
        // Ids get their prefix before the values are filled in, so a "url(#a)" passed as a value
        // keeps the prefix of the drawing that passed it.
        for (const auto& attribute : xml::attributes(element))
            xml::set(element, attribute.name,
                     scope.values.fill(withOwnIds(attribute, scope.idPrefix), scope.placeOf(element)));
        for (auto* child : xml::children(element))
            expandNode(child, scope);

        // Has to come last: the letters must be filled in before their language is judged, and
        // insertPart frees `element`.
        if (xml::is(element, "text"))
            markLanguage(element);
        else if (xml::is(element, "part"))
            insertPart(element, scope);
    }

    void expandNode(xmlNode* node, const Scope& scope) {
        if (node->type == XML_TEXT_NODE)
            xml::setText(node, scope.values.fill(xml::text(node), scope.placeOf(node->parent)));
        else if (node->type != XML_ELEMENT_NODE || xml::is(node, "variant") || xml::is(node, "defaults") ||
                 !isShown(node, scope.values))
            xml::remove(node);
        else
            expandElement(node, scope);
    }

    void insertPart(xmlNode* use, const Scope& scope) {
        // The attributes of the use, filled in by now, are all that the part gets; the outer
        // drawing's values do not reach it by themselves.
        const auto values = valuesOf(use);
        const auto file = art_ / values["src"];
        if (!fs::is_regular_file(file))
            throw Fault(scope.placeOf(use), fmt::format("there is no part `{}`", values["src"]));
        // A loop is noticed by its depth alone, so a seventeenth part nested in parts fails as
        // well.
        if (scope.depth == deepestPart)
            throw Fault(scope.placeOf(use), "a part holds itself");

        const auto part = loadSvg(file);
        // The count runs on through the whole drawing, so no two uses share a prefix, nested ones
        // included.
        expandDrawing(xml::root(part), {file, values, fmt::format("part{}-", ++partsUsed_), scope.depth + 1});
        insert(part, use);
    }

    // Only x, y and opacity move onto the part's root; the other attributes act as values. Without
    // the visible overflow, the inner svg element would be cut off at its edges.
    static void insert(const xml::Document& drawing, xmlNode* use) {
        auto* root = xml::root(drawing);
        xml::set(root, "overflow", "visible");
        for (const auto* name : {"x", "y", "opacity"})
            if (const auto value = xml::get(use, name))
                xml::set(root, name, *value);
        xml::replace(use, root);
    }

    fs::path art_;
    int partsUsed_ = 0;
};

fs::path outputName(const std::string& given, const fs::path& folder, const Place& place) {
    // In the folder "icons", "../bell" gives "bell", while "../../bell" keeps a ".." and fails. An
    // empty path fails at has_filename, before begin() is dereferenced.
    auto name = (folder / given).relative_path().lexically_normal();
    if (!name.has_filename() || *name.begin() == ".." || name.extension() == ".png")
        throw Fault(place, "a variant needs a `file` inside the resource folder, without \".png\"");
    return name;
}

} // namespace

std::string expandedDrawing(const fs::path& file, const fs::path& art, const Values& values) {
    const auto drawing = loadSvg(file);
    Expander(art).expandDrawing(xml::root(drawing), {file, values});
    return xml::print(drawing);
}

std::vector<Variant> variantsOf(const fs::path& file, const fs::path& tree) {
    const auto source = loadSvg(file);
    const auto ownName = file.lexically_relative(tree).replace_extension();
    const auto expanded = [&](const Values& values) {
        // Expansion rewrites and removes nodes, so each variant needs a fresh copy, and `source`
        // keeps its `variant` elements for the loop below.
        const auto drawing = xml::copy(source);
        auto* root = xml::root(drawing);
        if (!xml::get(root, "font-family"))
            xml::set(root, "font-family", "Liberation Sans");
        Expander(tree.parent_path()).expandDrawing(root, {file, values});
        return xml::print(drawing);
    };

    std::vector<Variant> variants;
    for (const auto* element : xml::children(xml::root(source))) {
        if (xml::is(element, "variant")) {
            const Place place{file, element->line};
            const auto values = valuesOf(element);
            variants.push_back({outputName(values["file"], ownName.parent_path(), place), expanded(values), place});
        }
    }
    if (variants.empty())
        variants.push_back({ownName, expanded({}), {file}});
    return variants;
}

} // namespace press
