/*
 * Wraps the libxml2 calls that reworking a drawing needs, so that callers deal in std::string and
 * in documents that free themselves. Strings that libxml2 allocates pass through `taken`, which
 * copies and frees them. Nodes belong to their document, so a node's pointer is dead once the
 * document is gone or the node has been removed or replaced.
 */
#include "press/interface/xml.h"

#include <libxml/parser.h>

namespace press::xml {

namespace {

const xmlChar* raw(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

std::string plain(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string taken(xmlChar* text) {
    auto result = plain(text);
    xmlFree(text);
    return result;
}

// The errors that follow the first are mostly its echoes.
void keepFirstError(void* parser, xmlError* error) {
    auto& first = *static_cast<xmlError*>(static_cast<xmlParserCtxt*>(parser)->_private);
    if (!first.message && error->level >= XML_ERR_ERROR)
        xmlCopyError(error, &first);
}

} // namespace

Document parse(std::string_view text, const std::filesystem::path& file) {
    [[maybe_unused]] static const bool readyForThreads = (xmlInitParser(), true);

    xmlError error{};
    const engine::CPointer<xmlError, xmlResetError> errorOwner(&error);
    const engine::CPointer<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    parser->_private = &error;
    parser->sax->serror = keepFirstError;
    // NOCDATA turns CDATA sections into plain text nodes, which expandNode fills in; as nodes of
    // their own kind it would remove them.
    Document document(xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                        XML_PARSE_NONET | XML_PARSE_NOCDATA));
    // libxml2 can report an error, such as an undeclared prefix, and still return a document, so
    // both are looked at.
    if (!document || error.message) {
        const std::string reason = error.message ? error.message : "the drawing is empty";
        throw Fault({file, error.line}, reason.substr(0, reason.find('\n')));
    }
    return document;
}

Document copy(const Document& document) {
    return Document(xmlCopyDoc(document.get(), 1));
}

std::string print(const Document& document) {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document.get(), &text, &size, "UTF-8");
    return taken(text);
}

xmlNode* root(const Document& document) {
    return xmlDocGetRootElement(document.get());
}

bool is(const xmlNode* node, std::string_view name) {
    // The type has to be checked because libxml2 gives its text nodes the name "text", the same as
    // the SVG element.
    return node->type == XML_ELEMENT_NODE && plain(node->name) == name;
}

std::vector<xmlNode*> children(const xmlNode* node) {
    std::vector<xmlNode*> nodes;
    for (auto* child = node->children; child; child = child->next)
        nodes.push_back(child);
    return nodes;
}

void remove(xmlNode* node) {
    xmlUnlinkNode(node);
    xmlFreeNode(node);
}

void replace(xmlNode* node, xmlNode* by) {
    // The copy is made for the target document, and `by` stays with its own. xmlReplaceNode hands
    // back the old node, which is freed, so `node` must not be used afterwards.
    xmlFreeNode(xmlReplaceNode(node, xmlDocCopyNode(by, node->doc, 1)));
}

std::vector<Attribute> attributes(const xmlNode* element) {
    std::vector<Attribute> found;
    for (const auto* attribute = element->properties; attribute; attribute = attribute->next) {
        const auto prefix = attribute->ns ? plain(attribute->ns->prefix) + ":" : "";
        found.push_back(
            {prefix + plain(attribute->name), taken(xmlNodeListGetString(element->doc, attribute->children, 1))});
    }
    return found;
}

std::optional<std::string> get(const xmlNode* element, std::string_view name) {
    for (const auto& attribute : attributes(element))
        if (attribute.name == name)
            return attribute.value;
    return std::nullopt;
}

void set(xmlNode* element, const std::string& name, const std::string& value) {
    // xmlSetProp looks up the namespace of a prefix, so a name such as "xlink:href" from
    // `attributes` changes that same attribute.
    xmlSetProp(element, raw(name), raw(value));
}

std::string text(const xmlNode* node) {
    return taken(xmlNodeGetContent(node));
}

void setText(xmlNode* textNode, const std::string& text) {
    xmlNodeSetContent(textNode, raw(text));
}

} // namespace press::xml
