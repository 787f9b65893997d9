// The little of libxml2 that it takes to rework a drawing.
#pragma once

#include "engine/base/c_pointer.h"
#include "press/base/fault.h"

#include <libxml/tree.h>

#include <optional>
#include <string>
#include <vector>

namespace press::xml {

using Document = engine::CPointer<xmlDoc, xmlFreeDoc>;

struct Attribute {
    std::string name;
    std::string value;
};

Document parse(std::string_view text, const std::filesystem::path& file);
Document copy(const Document& document);
std::string print(const Document& document);
xmlNode* root(const Document& document);

bool is(const xmlNode* node, std::string_view name);
/// As they are now, so that they may be removed on the way.
std::vector<xmlNode*> children(const xmlNode* node);
void remove(xmlNode* node);
/// Puts a copy of a node of any document in the place of another.
void replace(xmlNode* node, xmlNode* by);

/// With their prefixes, as in "xlink:href".
std::vector<Attribute> attributes(const xmlNode* element);
std::optional<std::string> get(const xmlNode* element, std::string_view name);
void set(xmlNode* element, const std::string& name, const std::string& value);

std::string text(const xmlNode* node);
void setText(xmlNode* textNode, const std::string& text);

} // namespace press::xml
